// The element kinds and the keyboard rules of a window, on a throwaway window.

#include "Child.h"
#include "Sandbox.h"
#include "TestDesktop.h"

#include "frame/EntryField.h"

#include "TestDesktop.h"
#include "desktop/ClientArea.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PictureBoxWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QApplication>
#include <QFontInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Each test gets a fresh shell and sandbox window from init, so focus, text and click counts never
// carry over from one test to the next.
class ElementsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labelSizesItselfToItsText_data();
    void labelSizesItselfToItsText();
    void labelUnderlinesTheCharacterAfterAnAmpersand();
    void labelKeepsItsCornerWhenItsTextChanges();

    void entryFieldHeightFollowsTheFont();
    void givingTheFocusSelectsTheWholeTextOnlyWhenItComesFromElsewhere();
    void tabSelectsTheWholeTextAndAMouseClickPlacesTheCaret();
    void hidingTheFocusedFieldLeavesTheFocusWithTheWindow();
    void selectionIsHiddenWhileTheWindowIsInactive();

    void speedButtonClicksWithoutTakingTheFocus();
    void speedButtonClicksOnlyOnReleaseInside();
    void speedButtonDoubleClickIsTwoClicks();

    void pushButtonKeys_data();
    void pushButtonKeys();
    void arrowsOnAPushButtonMoveTheFocus_data();
    void arrowsOnAPushButtonMoveTheFocus();
    void enterInAnEntryFieldRunsNothing();
    void tabCyclesThroughVisibleFieldsAndButtons();

    void scrollBarsShowExactlyWhileAnElementReachesBeyondTheEdge();
    void pictureBoxDrawsAtNaturalSizeFromTheCorner();

private:
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<Sandbox> m_sandbox;
    // Points into the front end's widget for the sandbox; owned there, not here.
    SandboxWidget* m_window = nullptr;
};

void ElementsTest::init()
{
    m_shell = std::make_unique<Shell>();
    // The sandbox is built on the shell's application, so the shell has to exist first.
    m_sandbox = std::make_unique<Sandbox>(m_shell->application);
    m_window = &m_shell->frontEnd.widgetOf<SandboxWidget>(*m_sandbox);
    m_shell->application.showMainWindow(*m_sandbox);
    // Focus and activation tests need the window active from the start; a failed wait fails init
    // and skips the test.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void ElementsTest::cleanup()
{
    m_window = nullptr;
    // The sandbox goes before the shell it was built on, the reverse of init.
    m_sandbox.reset();
    m_shell.reset();
}

void ElementsTest::labelSizesItselfToItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");

    QTest::addRow("plain") << "Addizione"
                           << "Addizione";
    // An empty label is measured as one blank, so it keeps the height of a line and the width of a
    // space.
    QTest::addRow("empty measures as a blank") << ""
                                               << " ";
    QTest::addRow("ampersand is not drawn") << "&x"
                                            << "x";
    // A doubled ampersand is drawn as one, and no character is underlined.
    QTest::addRow("double ampersand draws one") << "a&&b"
                                                << "a&b";
    QTest::addRow("long answer") << "-2147483648"
                                 << "-2147483648";
}

void ElementsTest::labelSizesItselfToItsText()
{
    QFETCH(QString, text);
    QFETCH(QString, drawn);

    m_window->Note->setText(text);

    const QFontMetrics metrics(m_window->Note->font());
    // Measured on the text as drawn, not as set: "&x" must be as wide as "x".
    QCOMPARE(m_window->Note->size(), metrics.size(Qt::TextSingleLine, drawn));
    QCOMPARE(m_window->Note->height(), metrics.height());
}

void ElementsTest::labelUnderlinesTheCharacterAfterAnAmpersand()
{
    m_window->Note->setText(QStringLiteral("x"));
    const QImage plain = m_window->Note->grab().toImage();
    m_window->Note->setText(QStringLiteral("&x"));
    const QImage underlined = m_window->Note->grab().toImage();

    // The ampersand is not drawn, so the two pictures are the same size and only the underline can
    // tell them apart.
    QCOMPARE(underlined.size(), plain.size());
    QVERIFY2(underlined != plain, "the character after '&' is drawn underlined");
}

void ElementsTest::labelKeepsItsCornerWhenItsTextChanges()
{
    const QPoint corner = m_window->Note->pos();
    m_window->Note->setText(QStringLiteral("a much longer text than before"));
    // The label grows to the right and down; its top-left corner stays put.
    QCOMPARE(m_window->Note->pos(), corner);
}

void ElementsTest::entryFieldHeightFollowsTheFont()
{
    const QFontInfo face(m_window->First->font());
    QCOMPARE(face.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(face.pixelSize(), 13);
    // The field's height is its font's line height plus 8, so it changes with the face.
    QCOMPARE(m_window->First->height(), QFontMetrics(m_window->First->font()).height() + 8);
    QCOMPARE(m_window->First->width(), 80);
}

void ElementsTest::givingTheFocusSelectsTheWholeTextOnlyWhenItComesFromElsewhere()
{
    m_window->Push->setFocus();
    // The focus comes from Push, so the whole text "123" is selected.
    m_window->First->giveFocus();
    QVERIFY(m_window->First->hasFocus());
    QCOMPARE(m_window->First->selectedText(), QStringLiteral("123"));

    m_window->First->setCursorPosition(1);
    // The field already has the focus, so the caret set at 1 stays and nothing is selected.
    m_window->First->giveFocus();
    QVERIFY2(!m_window->First->hasSelectedText(),
             "a field that already has the focus keeps its caret");
}

void ElementsTest::tabSelectsTheWholeTextAndAMouseClickPlacesTheCaret()
{
    m_window->First->giveFocus();
    // Tab from First lands on Second and selects its whole text, "456".
    Child::press(m_window, Qt::Key_Tab);
    QVERIFY(m_window->Second->hasFocus());
    QCOMPARE(m_window->Second->selectedText(), QStringLiteral("456"));

    // Clicked 4 pixels from the right end: the caret goes after the third character, position 3,
    // with no selection.
    Child::click(m_window->First,
                 QPoint(m_window->First->width() - 4, m_window->First->height() / 2));
    QVERIFY(m_window->First->hasFocus());
    QVERIFY(!m_window->First->hasSelectedText());
    QCOMPARE(m_window->First->cursorPosition(), 3);
}

void ElementsTest::hidingTheFocusedFieldLeavesTheFocusWithTheWindow()
{
    m_window->Second->giveFocus();
    m_window->Second->hide();

    // No element keeps the focus, yet the window stays active; the next Tab then starts from the
    // top of the tab order.
    QCOMPARE(m_window->focusWidget(), nullptr);
    QVERIFY(m_window->isActiveWindow());

    Child::press(m_window, Qt::Key_Tab);
    QVERIFY2(m_window->First->hasFocus(),
             "Tab from the window starts at the first element in tab order");
}

void ElementsTest::selectionIsHiddenWhileTheWindowIsInactive()
{
    const QPalette colours = m_window->First->palette();
    // Inactive highlight equals the active background and inactive highlighted text equals the
    // active text, so a selection is drawn as plain text while the window is inactive.
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight),
             colours.color(QPalette::Active, QPalette::Base));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::HighlightedText),
             colours.color(QPalette::Active, QPalette::Text));

    // As a handler sets it, through the frame's entry field.
    m_sandbox->element<EntryField>("First")->setColour(clSilver);
    QCOMPARE(m_window->First->palette().color(QPalette::Inactive, QPalette::Highlight),
             QColor(192, 192, 192));
}

void ElementsTest::speedButtonClicksWithoutTakingTheFocus()
{
    m_window->Second->giveFocus();
    // The click counts once, the focus stays on Second and its selection of "456" survives.
    Child::click(m_window->Speed);

    QCOMPARE(m_sandbox->clicks, 1);
    QVERIFY(m_window->Second->hasFocus());
    QCOMPARE(m_window->Second->selectedText(), QStringLiteral("456"));
}

void ElementsTest::speedButtonClicksOnlyOnReleaseInside()
{
    QWindow* window = m_window->windowHandle();
    const QPoint inside = m_window->Speed->mapTo(m_window, m_window->Speed->rect().center());
    // 30 pixels above and to the left of the button's corner, in the window's coordinates, since
    // the events go to the window.
    const QPoint outside = m_window->Speed->mapTo(m_window, QPoint(-30, -30));

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
    QVERIFY(m_window->Speed->isDown());
    QTest::mouseMove(window, outside);
    QVERIFY2(!m_window->Speed->isDown(), "moving off pops the button up");
    // Pressed inside but released outside: no click.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, outside);
    QCOMPARE(m_sandbox->clicks, 0);

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseMove(window, outside);
    QTest::mouseMove(window, inside);
    QVERIFY2(m_window->Speed->isDown(), "moving back presses it again");
    // Dragged out and back in, then released inside: exactly one click.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(m_sandbox->clicks, 1);

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, outside);
    // Pressed outside and released inside: the count stays at 1.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inside);
    QCOMPARE(m_sandbox->clicks, 1);
}

void ElementsTest::speedButtonDoubleClickIsTwoClicks()
{
    // Each half of the double click counts, giving 2.
    Child::doubleClick(m_window->Speed);
    QCOMPARE(m_sandbox->clicks, 2);
}

void ElementsTest::pushButtonKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::addRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::addRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    // Return with Shift, Ctrl or Alt does not click, nor does Escape.
    QTest::addRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << 0;
    QTest::addRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0;
    QTest::addRow("Alt+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << 0;
    QTest::addRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
}

void ElementsTest::pushButtonKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    // The focus arrives as by Tab, as it would from the keyboard.
    m_window->Push->setFocus(Qt::TabFocusReason);
    Child::press(m_window, key, modifiers);
    QCOMPARE(m_sandbox->clicks, clicks);
}

void ElementsTest::arrowsOnAPushButtonMoveTheFocus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");

    // Right and Down go on to the next element in tab order, Left and Up back to the one before;
    // none of them clicks.
    QTest::addRow("Right") << int(Qt::Key_Right) << "Throwing";
    QTest::addRow("Down") << int(Qt::Key_Down) << "Throwing";
    QTest::addRow("Left") << int(Qt::Key_Left) << "Second";
    QTest::addRow("Up") << int(Qt::Key_Up) << "Second";
}

void ElementsTest::arrowsOnAPushButtonMoveTheFocus()
{
    QFETCH(int, key);
    QFETCH(QString, focused);

    m_window->Push->setFocus(Qt::TabFocusReason);
    Child::press(m_window, key);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(m_sandbox->clicks, 0);
}

void ElementsTest::enterInAnEntryFieldRunsNothing()
{
    m_window->First->giveFocus();
    // None of these keys clicks, moves the focus or changes the text.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down}) {
        Child::press(m_window, key);
    }
    QCOMPARE(m_sandbox->clicks, 0);
    QVERIFY(m_window->First->hasFocus());
    QCOMPARE(m_window->First->text(), QStringLiteral("123"));
}

void ElementsTest::tabCyclesThroughVisibleFieldsAndButtons()
{
    // Presses the key the given number of times and records the name of the focused element after
    // each press.
    const auto visit = [this](Qt::Key key, int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            Child::press(m_window, key);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    m_window->First->giveFocus();
    // First, Second, Push, Throwing, then round to First; Hidden is skipped while hidden, and
    // Backtab walks the same ring backwards.
    QCOMPARE(visit(Qt::Key_Tab, 4), QStringList({"Second", "Push", "Throwing", "First"}));
    QCOMPARE(visit(Qt::Key_Backtab, 4), QStringList({"Throwing", "Push", "Second", "First"}));

    m_window->Hidden->show();
    // Once shown, Hidden takes its place between Second and Push.
    QCOMPARE(visit(Qt::Key_Tab, 3), QStringList({"Second", "Hidden", "Push"}));
}

void ElementsTest::scrollBarsShowExactlyWhileAnElementReachesBeyondTheEdge()
{
    auto* area = m_window->findChild<desktop::ClientArea*>();
    QVERIFY(area != nullptr);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());

    m_window->Wide->setText(QString(80, QLatin1Char('W')));
    // Scroll bars may appear only after the layout pass, hence the wait; 80 W's reach past the
    // right edge only, so no vertical bar.
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QVERIFY(!area->verticalScrollBar()->isVisible());

    m_window->Wide->setText(QStringLiteral("x"));
    // Back to "x", nothing reaches past the edge and the bar goes.
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());

    m_window->Far->show();
    // Showing Far alone brings the vertical bar; hiding it takes the bar away again.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    m_window->Far->hide();
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
}

void ElementsTest::pictureBoxDrawsAtNaturalSizeFromTheCorner()
{
    const QImage picture = m_window->Framed->picture().toImage();
    // The picture's natural size, smaller than the 100 by 130 box.
    QCOMPARE(picture.size(), QSize(86, 117));

    const QImage framed = m_window->Framed->grab().toImage();
    QCOMPARE(framed.size(), QSize(100, 130));
    // The picture is drawn unscaled from the top-left corner; right of it and below it the box
    // shows its silver background.
    QCOMPARE(framed.pixelColor(40, 40), picture.pixelColor(40, 40));
    QCOMPARE(framed.pixelColor(95, 10), QColor(192, 192, 192));
    QCOMPARE(framed.pixelColor(10, 125), QColor(192, 192, 192));

    const QImage cropped = m_window->Cropped->grab().toImage();
    QCOMPARE(cropped.size(), QSize(30, 30));
    // The 30 by 30 box shows only the picture's top-left part: its corner pixel (29, 29) is the
    // picture's own.
    QCOMPARE(cropped.pixelColor(29, 29), picture.pixelColor(29, 29));
}

QTEST_MAIN(ElementsTest)
#include "ElementsTest.moc"
