/*
 * Sends mouse and keyboard input to the top-level window's QWindow handle, never to the widget
 * itself, so the widget is reached the way the window system would reach it. Widget positions are
 * first mapped into that window's coordinates by inWindow. retype builds on click and type.
 */
#include "Child.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace Child {

namespace {

// A null point means the widget's centre; an explicit (0, 0) is also null in Qt, so it lands on
// the centre too.
QPoint inWindow(QWidget* element, QPoint at)
{
    const QPoint local = at.isNull() ? element->rect().center() : at;
    return element->mapTo(element->window(), local);
}

} // namespace

void click(QWidget* element, QPoint at)
{
    // The click goes to the window handle at the mapped point, so whatever widget lies there in
    // the window receives it.
    QTest::mouseClick(element->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      inWindow(element, at));
}

void activate(QWidget* window)
{
    window->activateWindow();
    // Waits only for activation; failing to get it leaves a warning, not a failed test.
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("%s did not become active", qPrintable(window->objectName()));
    }
}

void leaveAndComeBackTo(QWidget* window)
{
    // Both calls deliver synchronously, so the deactivation is handled before the window is
    // activated again.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        nullptr);
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), Qt::ActiveWindowFocusReason);
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("%s did not become active again", qPrintable(window->objectName()));
    }
}

void retype(QWidget* field, const QString& text)
{
    // The click gives the field focus, so Ctrl+A then selects its whole text and Backspace deletes
    // it before the new text is typed.
    click(field);
    QTest::keyClick(field->window()->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field->window()->windowHandle(), Qt::Key_Backspace);
    type(field->window(), text);
}

void doubleClick(QWidget* element)
{
    // Press, release, press, release: the second press arrives as a double click.
    QTest::mouseDClick(element->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       inWindow(element, {}));
}

void type(QWidget* window, const QString& text)
{
    for (const QChar character : text) {
        // ASCII characters go through keyClick as a char, which yields a key code; any other
        // character is sent as text with Qt::Key_unknown.
        if (character.unicode() < 0x80) {
            QTest::keyClick(window->windowHandle(), static_cast<char>(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        }
    }
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    // The int key is cast straight to Qt::Key, so it must be a Qt key code.
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

} // namespace Child
