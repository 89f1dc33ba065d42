/*
 * Reads a built window back out: which elements are showing, an entry field's base colour, the
 * painted client area, and the outer rectangle in device pixels.
 */
#include "Inspect.h"

#include "desktop/EntryFieldWidget.h"
#include "desktop/FormWidget.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformwindow.h>

namespace Inspect {

QStringList visibleElements(const desktop::FormWidget& form)
{
    QStringList names;
    for (const QObject* child : form.surface()->children()) {
        // isHidden reports the widget's own hidden flag, so an element counts even while its
        // window is not shown.
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isHidden()) {
            names << child->objectName();
        }
    }
    names.sort();
    return names;
}

QColor background(const desktop::EntryFieldWidget& field)
{
    return field.palette().color(QPalette::Base);
}

QImage screenImage(QWidget& window)
{
    // repaint paints at once, so the backing store holds the current look before it is read.
    window.repaint();
    return window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}

QRect outerDevicePixels(const QWidget& window)
{
    const QPlatformWindow* native = window.windowHandle()->handle();
    // The native geometry covers only the client area; adding the frame margins gives the outer
    // rectangle.
    return native->geometry().marginsAdded(native->frameMargins());
}

} // namespace Inspect
