#include "Child.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Child {

namespace {

QPoint inWindow(QWidget* element, QPoint at)
{
    const QPoint local = at.isNull() ? element->rect().center() : at;
    return element->mapTo(element->window(), local);
}

} // namespace

void click(QWidget* element, QPoint at)
{
    QTest::mouseClick(element->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(element, at));
}

void doubleClick(QWidget* element)
{
    // Press, release, press, release: the second press arrives as a double click.
    QTest::mouseDClick(element->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow(element, {}));
}

void type(QWidget* window, const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(window->windowHandle(), static_cast<char>(character.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(key), modifiers);
}

} // namespace Child
