#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// What a child does with mouse and keyboard, through the window system's
// own path (the window, not the widget), so modality and activation apply.
namespace Child {

void click(QWidget* element, QPoint at = {});

// What the window manager does when the child clicks a window's caption.
void activate(QWidget* window);

// Another program takes the focus, then gives it back to this window.
void leaveAndComeBackTo(QWidget* window);

// Clicks into an entry field and replaces its whole text, as with Ctrl+A.
void retype(QWidget* field, const QString& text);
void doubleClick(QWidget* element);
void type(QWidget* window, const QString& text);
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace Child
