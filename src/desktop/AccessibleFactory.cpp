#include "desktop/AccessibleFactory.h"

#include "desktop/AccessibleLabel.h"
#include "desktop/AccessibleSpeedButton.h"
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
    if (auto* picture = asKind<PictureBox>(className, object)) {
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (auto* window = asKind<FormWidget>(className, object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

} // namespace desktop
