#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace desktop {
// Tells Qt's accessibility layer how to present the program's own element
// kinds and windows; the kinds built on Qt's controls (entry fields, push
// buttons) keep Qt's own presentation.
class AccessibleFactory
{
public:
    // Once per program, before the first window is built; repeating it is harmless.
    static void install();

    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace desktop
