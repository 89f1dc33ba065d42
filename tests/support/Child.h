#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// What a child does with mouse and keyboard, through the window system's
// own path (the window, not the widget), so modality and activation apply.
namespace Child {

void click(QWidget* element, QPoint at = {});
void doubleClick(QWidget* element);
void type(QWidget* window, const QString& text);
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace Child
