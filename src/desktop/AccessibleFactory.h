#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace desktop {
// Tells Qt's accessibility layer how to present the program's own element
// kinds and windows; push buttons keep Qt's own presentation. Entry fields
// have their own, since Qt's splits a field's text into empty runs of
// attributes, and a screen reader then says only part of it.
class AccessibleFactory
{
public:
    // Once per program, before the first window is built; repeating it is harmless.
    static void install();

    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace desktop
