#include "Inspect.h"

#include "app/EntryField.h"
#include "app/Form.h"

#include <QBackingStore>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformwindow.h>

namespace Inspect {

QStringList visibleElements(const Form& form)
{
    QStringList names;
    for (const QObject* child : form.surface()->children()) {
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isHidden()) {
            names << child->objectName();
        }
    }
    names.sort();
    return names;
}

QColor background(const EntryField& field)
{
    return field.palette().color(QPalette::Base);
}

QImage screenImage(QWidget& window)
{
    window.repaint();
    return window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}

QRect outerDevicePixels(const QWidget& window)
{
    const QPlatformWindow* native = window.windowHandle()->handle();
    return native->geometry().marginsAdded(native->frameMargins());
}

} // namespace Inspect
