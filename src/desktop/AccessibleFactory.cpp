#include "desktop/AccessibleFactory.h"

#include "desktop/AccessibleEntryField.h"
#include "desktop/AccessibleForm.h"
#include "desktop/AccessibleLabel.h"
#include "desktop/AccessibleSpeedButton.h"
#include "desktop/EntryField.h"
#include "desktop/FormWidget.h"
#include "desktop/Label.h"
#include "desktop/PictureBox.h"
#include "desktop/SpeedButton.h"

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
// enters it; a frame only names itself and the focused element.
QAccessible::Role windowRole(WindowRole role)
{
    switch (role) {
    case WindowRole::Frame:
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
    if (auto* label = asKind<Label>(className, object)) {
        return new AccessibleLabel(label);
    }
    if (auto* button = asKind<SpeedButton>(className, object)) {
        return new AccessibleSpeedButton(button);
    }
    if (auto* field = asKind<EntryField>(className, object)) {
        return new AccessibleEntryField(field);
    }
    if (auto* picture = asKind<PictureBox>(className, object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (auto* window = asKind<FormWidget>(className, object)) {
        return new AccessibleForm(window, windowRole(window->design().role));
    }
    return nullptr;
}

} // namespace desktop
