#include "Inspect.h"

#include "app/EntryField.h"
#include "app/Form.h"

#include <QWidget>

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

} // namespace Inspect
