#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

class QWidget;

namespace desktop {
class EntryFieldWidget;
class FormWidget;
} // namespace desktop

// Reading a window the way a child sees it.
namespace Inspect {

// The names of the elements that are showing, sorted.
QStringList visibleElements(const desktop::FormWidget& form);

QColor background(const desktop::EntryFieldWidget& field);

// What the screen shows of a window's client area, in device pixels: the
// window's backing store, repainted first.
QImage screenImage(QWidget& window);

// The window's outer rectangle, frame included, in the screen's device pixels.
QRect outerDevicePixels(const QWidget& window);

} // namespace Inspect
