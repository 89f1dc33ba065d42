#include "desktop/AccessibleFactory.h"

#include "desktop/AccessibleEntryField.h"
#include "desktop/AccessibleForm.h"
#include "desktop/AccessibleLabel.h"
#include "desktop/AccessibleSpeedButton.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/FormWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace desktop {

namespace {

// Qt asks once for each class from the object's own up to QObject; each
// kind is answered at its own class, so a subclass of it is presented alike.
template <class Kind> Kind* asKind(const QString& className, QObject* object)
{
    if (className != QLatin1StringView(Kind::staticMetaObject.className())) {
        return nullptr;
    }
    return qobject_cast<Kind*>(object);
}

// An alert is read out whole, labels in their order, each time the focus
// enters it; an ordinary window only names itself and the focused element.
QAccessible::Role windowRole(WindowRole role)
{
    switch (role) {
    case WindowRole::Standard:
        return QAccessible::Window;
    case WindowRole::Alert:
        return QAccessible::AlertMessage;
    }
    return QAccessible::Window;
}

} // namespace

void AccessibleFactory::install()
{
    QAccessible::installFactory(&AccessibleFactory::create);
}

QAccessibleInterface* AccessibleFactory::create(const QString& className, QObject* object)
{
    if (auto* label = asKind<LabelWidget>(className, object)) {
        return new AccessibleLabel(label);
    }
    if (auto* button = asKind<SpeedButtonWidget>(className, object)) {
        return new AccessibleSpeedButton(button);
    }
    if (auto* field = asKind<EntryFieldWidget>(className, object)) {
        return new AccessibleEntryField(field);
    }
    if (auto* picture = asKind<PictureBoxWidget>(className, object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (auto* window = asKind<FormWidget>(className, object)) {
        return new AccessibleForm(window, windowRole(window->design().role));
    }
    return nullptr;
}

} // namespace desktop
