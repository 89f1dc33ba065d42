/*
 * Runs programs one after another, performing seeded random clicks, keys, typing, pastes and
 * window closes in each and checking the program after every action. run starts a Program and
 * enters its event loop; step, queued by a zero-time timer, performs one action, lets events
 * settle, then either waits for the loop to end after the exercise window closed or calls check
 * and queues the next step. The per-action Turn holds what the action should do, such as end the
 * program or give a computed "VAI" outcome, and what came of it through boxShown and eventFilter.
 * Failures are counted, the first ones printed with the recent actions, and their number returned.
 */
#include "Monkey.h"

#include "Child.h"
#include "Program.h"
#include "ReferenceTextToInteger.h"

#include "desktop/EntryField.h"
#include "desktop/PushButton.h"
#include "desktop/SpeedButton.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Action = Monkey::Action;

// Pairs an action with its share of the rolls; the weights in kActions add up to 1028, so
// ClickElement comes about 400 times in 1028.
struct Weighted
{
    Action action;
    int weight;
};

// How often each action comes, out of the sum of the weights.
// clang-format off
constexpr std::array kActions{
    Weighted{Action::ClickElement, 400},
    Weighted{Action::ClickSpot, 100},
    Weighted{Action::ClickCaption, 40},
    Weighted{Action::Tab, 50},
    Weighted{Action::Backtab, 40},
    Weighted{Action::Arrow, 60},
    Weighted{Action::Enter, 25},
    Weighted{Action::Space, 25},
    Weighted{Action::Escape, 20},
    Weighted{Action::Backspace, 30},
    Weighted{Action::SelectAll, 20},
    Weighted{Action::AltF4, 8},
    Weighted{Action::Type, 150},
    Weighted{Action::Paste, 60},
};
// clang-format on

constexpr auto kActionWeights = [] {
    // Copies the weights in the order of kActions, so the index Dice::weighted returns picks the
    // matching entry of kActions.
    std::array<int, kActions.size()> weights{};
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        weights[i] = kActions[i].weight;
    }
    return weights;
}();

// Clicks favour the buttons that move an exercise on, so that many get as far as "VAI"; the
// operation buttons start it afresh and "ESCI" ends the program, so they come less often.
constexpr int kConfirmWeight = 40;
constexpr int kPushButtonWeight = 6;
constexpr int kOperationWeight = 4;
constexpr int kEntryFieldWeight = 6;
constexpr int kOtherElementWeight = 2;
// Only the exercise's Button1 gets this weight, the one element whose click is expected to end the
// program.
constexpr int kEndButtonWeight = 1;

// Of the texts typed, how many replace the text in the field.
constexpr int kReplacePercent = 40;

// Of the clicks, how many go to the result window while it is showing.
constexpr int kResultWindowPercent = 40;

// Bounds, generous for a sanitized build on a busy machine. An action taking longer than the
// watchdog is stuck in some nested event loop, and the run stops there.
constexpr qint64 kStallMs = 10000;
// How long the event loop has to end by itself once the exercise window closed, before m_endWait
// reports it.
constexpr int kEndWaitMs = 5000;
constexpr int kActivationWaitMs = 2000;
constexpr int kWatchdogMs = 60000;

// How many described actions a failure report lists.
constexpr std::size_t kRecentActions = 12;
// Failures past this many are still counted but no longer printed.
constexpr int kFailuresShown = 20;
constexpr qsizetype kShownCharacters = 40;

const QString kDivisionByZero = QStringLiteral("Division by zero.");
const QString kIntegerOverflow = QStringLiteral("Integer overflow.");

// The box's text when `text` is not an integer: the fuzz targets' reference message, which
// shares no code with the program's conversion, and the full stop the box adds.
QString conversionMessage(const QString& text)
{
    return QString::fromStdString(ReferenceRejection(text.toStdString())) + u'.';
}

// A text as a log line can show it: control characters escaped, long texts cut.
QString shown(const QString& text)
{
    // A text holding a, a tab and b shows as "a\tb"; other control characters show as \x with two
    // lowercase hexadecimal digits, and a text over 40 characters shows its first 40 followed by
    // its full length.
    QString visible;
    for (const QChar character : text.left(kShownCharacters)) {
        if (character == u'\t') {
            visible += QStringLiteral("\\t");
        } else if (character == u'\n') {
            visible += QStringLiteral("\\n");
        } else if (character.unicode() < 0x20) {
            visible += QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QChar(u'0'));
        } else {
            visible += character;
        }
    }
    QString quoted = u'"' + visible + u'"';
    if (text.size() > kShownCharacters) {
        quoted += QStringLiteral("... (%1 characters)").arg(text.size());
    }
    return quoted;
}

QString nameOf(const QWidget* widget)
{
    if (widget == nullptr) {
        return QStringLiteral("no window");
    }
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

void print(const QString& line)
{
    // Flushed at once so every line is out before a later abort or the watchdog's _Exit, which
    // flushes nothing.
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

} // namespace

Monkey::Monkey(const Options& options) : m_options(options), m_dice(options.seed), m_grammar(m_dice)
{
    m_endWait.setSingleShot(true);
    m_endWait.setInterval(kEndWaitMs);
    // On timeout the program's loop is ended with status 1; clearing m_ending and setting
    // m_stopping makes programEnded return early, so the stuck end counts as one failure only.
    connect(&m_endWait, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("closing the exercise window did not end the event loop"));
        m_ending = false;
        m_stopping = true; // this program is left behind; the next one starts afresh
        QApplication::exit(1);
    });
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(kWatchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, &Monkey::watchdogFired);
}

Monkey::~Monkey() = default;

// Each program gets its own event loop through frontEnd.exec, which returns when step or a timer
// calls QApplication::exit or the program ends itself; programs follow one another until m_done
// reaches the number of actions asked for, and the failure count is the return value, so zero
// means no failure.
int Monkey::run()
{
    print(QStringLiteral("seed=%1 actions=%2").arg(m_options.seed).arg(m_options.actions));
    while (m_done < m_options.actions) {
        startProgram();
        scheduleStep();
        const int status = m_program->shell.frontEnd.exec();
        programEnded(status);
        // The program is destroyed before the next one starts, so the leak check below sees
        // whatever all of them left.
        m_program.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    // Every program has been destroyed by now: what they left behind counts among the
    // failures, so the last line tells the whole story. The sanitizer looks again at exit.
    if (__lsan_do_recoverable_leak_check() != 0) {
        fail(QStringLiteral("LeakSanitizer found leaks (the report is above)"));
    }
#endif
    QStringList counts;
    for (const auto& [what, count] : m_counts) {
        counts << QStringLiteral("%1=%2").arg(what).arg(count);
    }
    print(QStringLiteral("programs=%1 %2").arg(m_programs).arg(counts.join(u' ')));
    print(QStringLiteral("actions=%1 failures=%2").arg(m_done).arg(m_failures));
    return m_failures;
}

void Monkey::startProgram()
{
    // m_turn.number is zero here, so a failure found at start is reported "at the start".
    m_turn = Turn{};
    m_program = std::make_unique<Program>();
    ++m_programs;
    m_ending = false;
    m_stopping = false;
    // Both hooks go in before the first action is queued.
    m_program->boxes.whileShown([this](QMessageBox& box) { boxShown(box); });
    m_program->Formcan.installEventFilter(this);
    if (!m_program->Formcen.isActiveWindow()) {
        fail(QStringLiteral("the exercise window is not active at start"));
    }
}

void Monkey::scheduleStep()
{
    m_sinceScheduled.start();
    // The zero-time timer runs step only after the events already queued, and m_sinceScheduled
    // tells how long that took.
    QTimer::singleShot(0, this, &Monkey::step);
}

void Monkey::step()
{
    if (const qint64 waited = m_sinceScheduled.elapsed(); waited > kStallMs) {
        fail(QStringLiteral("the event loop took %1 ms to come back for the next action")
                 .arg(waited));
    }
    if (m_done >= m_options.actions) {
        // Setting m_stopping tells programEnded that this exit is the monkey's own and not the
        // program's end.
        m_stopping = true;
        QApplication::exit(0);
        return;
    }
    m_turn = Turn{};
    m_turn.number = m_done + 1;
    m_program->boxes.clear();
    // Saved so check can tell whether ExpectedResult changed without a successful "VAI".
    const std::int32_t expectedBefore = m_program->Formcen.state().ExpectedResult;

    // The watchdog spans the action and the events it sets off; if the action blocks in a nested
    // event loop, the timer still fires from inside it.
    m_watchdog.start();
    perform(kActions[m_dice.weighted(kActionWeights)].action);
    ++m_done;
    // Whatever the window system answers (activation, focus) arrives before the checks.
    QCoreApplication::processEvents();
    m_watchdog.stop();

    // A closed program gets no check; step queues no further action, and run goes on once the
    // program's loop returns.
    if (programClosed()) {
        if (!m_turn.endsProgram) {
            fail(QStringLiteral("the exercise window closed, though nothing closed it"));
        }
        // The event loop must now end by itself; if it does not, m_endWait says so.
        m_ending = true;
        m_endWait.start();
        return;
    }
    if (m_turn.endsProgram) {
        fail(QStringLiteral("the exercise window is still open after an action that closes it"));
    }
    check(expectedBefore);
    scheduleStep();
}

void Monkey::perform(Action action)
{
    switch (action) {
    case Action::ClickElement:
        clickOnWindow(true);
        break;
    case Action::ClickSpot:
        clickOnWindow(false);
        break;
    case Action::ClickCaption:
        clickCaption();
        break;
    case Action::Tab:
        pressKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab"));
        break;
    case Action::Backtab:
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("Shift+Tab"));
        break;
    case Action::Arrow: {
        static constexpr std::array<std::pair<Qt::Key, const char*>, 4> kArrows{
            {{Qt::Key_Left, "Left"},
             {Qt::Key_Right, "Right"},
             {Qt::Key_Up, "Up"},
             {Qt::Key_Down, "Down"}}};
        const auto& [key, name] = m_dice.pick(kArrows);
        pressKey(key, Qt::NoModifier, QString::fromLatin1(name));
        break;
    }
    case Action::Enter:
        // Mostly a plain Enter; now and then the keypad's, or one with Shift or Ctrl held,
        // which presses no button.
        switch (m_dice.below(6)) {
        case 0:
            pressKey(Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("keypad Enter"));
            break;
        case 1:
            pressKey(Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("Shift+Enter"));
            break;
        case 2:
            pressKey(Qt::Key_Return, Qt::ControlModifier, QStringLiteral("Ctrl+Enter"));
            break;
        default:
            pressKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("Enter"));
            break;
        }
        break;
    case Action::Space:
        pressKey(Qt::Key_Space, Qt::NoModifier, QStringLiteral("Space"));
        break;
    case Action::Escape:
        pressKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape"));
        break;
    case Action::Backspace:
        pressKey(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("Backspace"));
        break;
    case Action::SelectAll:
        pressKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("Ctrl+A"));
        break;
    case Action::AltF4:
        closeActiveWindow();
        break;
    case Action::Type:
        typeText();
        break;
    case Action::Paste:
        pasteText();
        break;
    }
}

DesignedWidget* Monkey::chooseWindow()
{
    // The result window is chosen only while it is visible, and then in about 40 cases of 100.
    if (m_program->Formcan.isVisible() && m_dice.chance(kResultWindowPercent)) {
        return &m_program->Formcan;
    }
    return &m_program->Formcen;
}

// Weighs the direct children of the window's surface that are shown and partly visible, picks one,
// and takes a random point of its visible bounding rectangle, mapped to the window's coordinates;
// with no such child it falls back to anySpot.
QPoint Monkey::pointOnElement(DesignedWidget& window)
{
    std::vector<QWidget*> elements;
    std::vector<int> weights;
    for (QObject* child : window.surface()->children()) {
        auto* element = qobject_cast<QWidget*>(child);
        if (element == nullptr || element->isHidden() || element->visibleRegion().isEmpty()) {
            continue;
        }
        const FormcenWidget& exercise = m_program->Formcen;
        int weight = kOtherElementWeight;
        // Button1 and the three confirmation buttons are tested before the type tests, so they get
        // their own weights rather than the general ones for their kind.
        if (element == exercise.Button1) {
            weight = kEndButtonWeight;
        } else if (element == exercise.SpeedButton5 || element == exercise.SpeedButton6 ||
                   element == exercise.SpeedButton7) {
            weight = kConfirmWeight;
        } else if (qobject_cast<QPushButton*>(element) != nullptr) {
            weight = kPushButtonWeight;
        } else if (qobject_cast<desktop::SpeedButton*>(element) != nullptr) {
            weight = kOperationWeight;
        } else if (qobject_cast<QLineEdit*>(element) != nullptr) {
            weight = kEntryFieldWeight;
        }
        elements.push_back(element);
        weights.push_back(weight);
    }
    if (elements.empty()) {
        return anySpot(window);
    }
    QWidget* element = elements[m_dice.weighted(weights)];
    const QRect visible = element->visibleRegion().boundingRect();
    // between includes both ends and QRect's right and bottom are the last pixels inside, so the
    // point always falls within the rectangle.
    const QPoint inside(m_dice.between(visible.left(), visible.right()),
                        m_dice.between(visible.top(), visible.bottom()));
    return element->mapTo(&window, inside);
}

QPoint Monkey::anySpot(const DesignedWidget& window)
{
    // Any pixel of the window, which may land on no element at all.
    return {m_dice.below(window.width()), m_dice.below(window.height())};
}

void Monkey::clickOnWindow(bool onElement)
{
    DesignedWidget* window = chooseWindow();
    if (window == &m_program->Formcan && !window->isActiveWindow()) {
        ++m_counts[QStringLiteral("result-window-clicked-from-outside")];
    }
    const QPoint at = onElement ? pointOnElement(*window) : anySpot(*window);
    // The mouse goes to the deepest visible widget under it, as this finds.
    const QWidget* target = window->childAt(at);
    const FormcenWidget& exercise = m_program->Formcen;
    // The expectations are set from the widget under the point before the click, as the click
    // itself can move focus, hide widgets or close the program.
    m_turn.endsProgram = target == exercise.Button1;
    m_turn.vaiClicked = target == exercise.SpeedButton7;
    if (m_turn.vaiClicked) {
        // Worked out before the click because "VAI" reads the fields and may change the state the
        // expectation rests on.
        m_turn.vai = expectedVai();
    }
    describe(QStringLiteral("click %1 at %2,%3 (%4)")
                 .arg(nameOf(window))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(nameOf(target)));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // The window manager activates a window clicked on; the offscreen platform has none.
    QCoreApplication::processEvents();
    if (!programClosed() && window->isVisible() && !window->isActiveWindow()) {
        window->activateWindow();
    }
}

void Monkey::clickCaption()
{
    DesignedWidget* window = chooseWindow();
    describe(QStringLiteral("click the caption of %1").arg(nameOf(window)));
    // An active window stays as it is; otherwise it is activated and given up to 2000 ms to become
    // active.
    if (window->isActiveWindow()) {
        return;
    }
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, kActivationWaitMs)) {
        fail(QStringLiteral("%1 did not become active when its caption was clicked")
                 .arg(nameOf(window)));
    }
}

void Monkey::pressKey(int key, Qt::KeyboardModifiers modifiers, const QString& name)
{
    QWidget* active = QApplication::activeWindow();
    describe(QStringLiteral("%1 in %2 on %3")
                 .arg(name, nameOf(active), nameOf(QApplication::focusWidget())));
    if (active == nullptr) {
        return; // no window of the program has the keyboard
    }
    // Decided before the key goes in, while the focus still shows which button the key would
    // press.
    m_turn.endsProgram = endsByKey(key, modifiers);
    Child::press(active, key, modifiers);
}

// The key ends the program only when the exercise window is active and Button1 has the focus.
// Space always presses it; Return and Enter press it unless Shift, Ctrl or Alt is held, so keypad
// Enter gives true and Shift+Enter false.
bool Monkey::endsByKey(int key, Qt::KeyboardModifiers modifiers) const
{
    const FormcenWidget& exercise = m_program->Formcen;
    if (QApplication::activeWindow() != &exercise ||
        QApplication::focusWidget() != exercise.Button1) {
        return false;
    }
    constexpr Qt::KeyboardModifiers kChords =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    switch (key) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !(modifiers & kChords);
    default:
        return false;
    }
}

void Monkey::closeActiveWindow()
{
    QWidget* active = QApplication::activeWindow();
    describe(QStringLiteral("Alt+F4 on %1").arg(nameOf(active)));
    if (active == nullptr) {
        return;
    }
    // Only closing the exercise window ends the program; Alt+F4 on the result window is expected
    // to leave it running.
    m_turn.endsProgram = active == &m_program->Formcen;
    // The window manager takes Alt+F4 for itself and asks the window to close.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        active->windowHandle());
}

void Monkey::typeText()
{
    // Often the child replaces what is there rather than adding to it.
    const bool replace = m_dice.chance(kReplacePercent);
    const QString text = m_grammar.typed();
    describe(QStringLiteral("%1 %2 in %3 on %4")
                 .arg(replace ? QStringLiteral("Ctrl+A, type") : QStringLiteral("type"),
                      shown(text), nameOf(QApplication::activeWindow()),
                      nameOf(QApplication::focusWidget())));
    // The Ctrl+A goes in only when a window is active; with none, the characters below are dropped
    // as well.
    if (replace && QApplication::activeWindow() != nullptr) {
        Child::press(QApplication::activeWindow(), Qt::Key_A, Qt::ControlModifier);
    }
    // Key by key, each to the window active at that moment: a blank on a focused button
    // presses it, and that can hide a window or end the program halfway through the text.
    for (const QChar character : text) {
        QWidget* active = QApplication::activeWindow();
        if (active == nullptr) {
            continue;
        }
        // Tested before the blank goes in, since typing it may move the focus or close the
        // program.
        if (character == u' ' && endsByKey(Qt::Key_Space, Qt::NoModifier)) {
            m_turn.endsProgram = true;
        }
        Child::type(active, QString(character));
        // Once the program has closed, the rest of the text is not typed.
        if (programClosed()) {
            return;
        }
    }
}

void Monkey::pasteText()
{
    const QString text = m_grammar.pasted();
    QWidget* active = QApplication::activeWindow();
    describe(QStringLiteral("paste %1 in %2 on %3")
                 .arg(shown(text), nameOf(active), nameOf(QApplication::focusWidget())));
    if (active == nullptr) {
        return;
    }
    // The clipboard is set only when a window can take the Ctrl+V.
    QGuiApplication::clipboard()->setText(text);
    Child::press(active, Qt::Key_V, Qt::ControlModifier);
}

// Worked out with the fuzz targets' reference reading of the operands, never with the program's
// conversion, which would agree with its own faults.
Monkey::VaiOutcome Monkey::expectedVai() const
{
    const FormcenWidget& exercise = m_program->Formcen;
    const QString& sign = exercise.state().OperationSign;
    // Only "+", "-", "x" and ":" count as operations.
    if (sign != u"+" && sign != u"-" && sign != u"x" && sign != u":") {
        // No operation chosen: "VAI" reads nothing and judges what it judged before.
        return {true, exercise.state().ExpectedResult, {}};
    }
    // Read in the order "VAI" reads them, so a failure names the same text.
    const std::optional<std::int32_t> first =
        ReferenceTextToInteger(exercise.Edit1->text().toStdString());
    if (!first) {
        return {false, 0, conversionMessage(exercise.Edit1->text())};
    }
    const std::optional<std::int32_t> second =
        ReferenceTextToInteger(exercise.Edit2->text().toStdString());
    if (!second) {
        return {false, 0, conversionMessage(exercise.Edit2->text())};
    }
    // 64 bits hold any sum, difference or product of two 32-bit operands, so the range test below
    // sees the exact value: 2147483647 "+" 1 gives 2147483648 and an overflow box, and -2147483648
    // ":" -1 does the same.
    std::int64_t exact = 0;
    if (sign == u"+") {
        exact = std::int64_t{*first} + *second;
    } else if (sign == u"-") {
        exact = std::int64_t{*first} - *second;
    } else if (sign == u"x") {
        exact = std::int64_t{*first} * *second;
    } else if (*second == 0) {
        return {false, 0, kDivisionByZero};
    } else {
        exact = std::int64_t{*first} / *second;
    }
    if (exact < std::numeric_limits<std::int32_t>::min() ||
        exact > std::numeric_limits<std::int32_t>::max()) {
        return {false, 0, kIntegerOverflow};
    }
    return {true, static_cast<std::int32_t>(exact), {}};
}

bool Monkey::eventFilter(QObject* watched, QEvent* event)
{
    // Only the show-window operation shows the result window or brings it to the top.
    if (m_program != nullptr && watched == &m_program->Formcan &&
        (event->type() == QEvent::Show || event->type() == QEvent::ZOrderChange)) {
        m_turn.resultWindowCame = true;
    }
    // Returning false lets the result window handle every event as usual.
    return false;
}

void Monkey::boxShown(QMessageBox& box)
{
    ++m_turn.boxes;
    const QString text = box.text();
    // Only the first box before the result window is kept; it is the one "VAI" fails with.
    if (!m_turn.resultWindowCame && !m_turn.boxBeforeResultWindow) {
        m_turn.boxBeforeResultWindow = text;
    }
    // A box from anything but "VAI", or one after the result window came, is counted as the
    // verdict's failure.
    if (!m_turn.vaiClicked || m_turn.resultWindowCame) {
        ++m_counts[QStringLiteral("verdict-failed")];
    }
    const FormcenWidget& exercise = m_program->Formcen;
    if (text == kDivisionByZero) {
        ++m_counts[QStringLiteral("box-division-by-zero")];
    } else if (text == kIntegerOverflow) {
        ++m_counts[QStringLiteral("box-overflow")];
    } else if (text == conversionMessage(exercise.Edit1->text()) ||
               text == conversionMessage(exercise.Edit2->text()) ||
               text == conversionMessage(exercise.Edit3->text())) {
        ++m_counts[QStringLiteral("box-not-an-integer")];
    } else {
        fail(QStringLiteral("an error box says %1").arg(shown(text)));
    }
    if (box.windowTitle() != QString::fromStdString(m_program->application.title())) {
        fail(QStringLiteral("an error box is captioned %1").arg(shown(box.windowTitle())));
    }
    if (box.icon() != QMessageBox::Critical) {
        fail(QStringLiteral("an error box has no stop icon"));
    }
}

void Monkey::check(std::int32_t expectedBefore)
{
    const FormcenWidget& exercise = m_program->Formcen;

    // The program still runs: its windows are there and nothing modal is left open.
    if (!exercise.isVisible() || exercise.windowHandle() == nullptr) {
        fail(QStringLiteral("the exercise window is gone"));
    }
    // A left-over modal or popup window is closed after the failure, so it does not stay open into
    // the next action.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        fail(QStringLiteral("%1 is still open").arg(nameOf(modal)));
        modal->close();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        fail(QStringLiteral("the popup %1 is open").arg(nameOf(popup)));
        popup->close();
    }

    // At most one of the three confirmation buttons may be showing at a time.
    int confirmations = 0;
    for (const desktop::SpeedButton* button :
         {exercise.SpeedButton5, exercise.SpeedButton6, exercise.SpeedButton7}) {
        confirmations += button->isHidden() ? 0 : 1;
    }
    if (confirmations > 1) {
        fail(QStringLiteral("%1 of the two \"OK\" and \"VAI\" are showing").arg(confirmations));
    }

    if (m_turn.boxes > 1) {
        fail(QStringLiteral("one action brought %1 error boxes").arg(m_turn.boxes));
    }

    // "VAI" fails before it shows the result window; a box that comes after is the verdict's.
    const std::int32_t expectedAfter = exercise.state().ExpectedResult;
    // A box before the result window means "VAI" failed; the result window without such a box
    // means it succeeded.
    const bool vaiFailed = m_turn.vaiClicked && m_turn.boxBeforeResultWindow.has_value();
    const bool vaiSucceeded = m_turn.vaiClicked && !vaiFailed && m_turn.resultWindowCame;
    if (m_turn.vaiClicked) {
        ++m_counts[vaiSucceeded ? QStringLiteral("vai-ok") : QStringLiteral("vai-failed")];
        if (!vaiFailed && !m_turn.resultWindowCame) {
            fail(QStringLiteral("\"VAI\" neither showed the result window nor failed"));
        }
        // The outcome is compared first; only when it matches are the failure message or the
        // stored value compared, so one fault yields one failure.
        if (vaiSucceeded != m_turn.vai.succeeds) {
            fail(QStringLiteral("\"VAI\" %1 with %2 %3 %4")
                     .arg(vaiSucceeded ? QStringLiteral("succeeded") : QStringLiteral("failed"),
                          shown(exercise.Edit1->text()), exercise.state().OperationSign,
                          shown(exercise.Edit2->text())));
        } else if (vaiFailed && *m_turn.boxBeforeResultWindow != m_turn.vai.message) {
            fail(QStringLiteral("\"VAI\" failed with %1 instead of %2")
                     .arg(shown(*m_turn.boxBeforeResultWindow), shown(m_turn.vai.message)));
        } else if (vaiSucceeded && expectedAfter != m_turn.vai.value) {
            fail(QStringLiteral("\"VAI\" stored %1 instead of %2")
                     .arg(expectedAfter)
                     .arg(m_turn.vai.value));
        }
    }
    // Only a successful "VAI" may change ExpectedResult; any other action, a failed "VAI"
    // included, must leave it as before.
    if (!vaiSucceeded && expectedAfter != expectedBefore) {
        fail(QStringLiteral("ExpectedResult went from %1 to %2 without a successful \"VAI\"")
                 .arg(expectedBefore)
                 .arg(expectedAfter));
    }
}

void Monkey::programEnded(int status)
{
    // Stopped first, since the loop has ended and the end-wait report no longer applies.
    m_endWait.stop();
    if (m_stopping) {
        return;
    }
    ++m_counts[QStringLiteral("program-ends")];
    // m_ending is set only once step has seen the exercise window close, so an end without it came
    // while that window was open.
    if (!m_ending) {
        fail(QStringLiteral("the event loop ended with the exercise window open"));
    } else if (status != 0) {
        fail(QStringLiteral("the program ended with status %1").arg(status));
    }
}

void Monkey::watchdogFired()
{
    QWidget* modal = QApplication::activeModalWidget();
    fail(QStringLiteral("the action has not finished after %1 s; the active modal window: %2")
             .arg(kWatchdogMs / 1000)
             .arg(nameOf(modal)));
    print(QStringLiteral("actions=%1 failures=%2").arg(m_done).arg(m_failures));
    // The process ends at once, skipping destructors and atexit handlers, because the stuck nested
    // loop cannot be unwound; print has already flushed the totals.
    std::_Exit(EXIT_FAILURE);
}

bool Monkey::programClosed() const
{
    // A hidden exercise window counts as a closed program.
    return m_program->Formcen.isHidden();
}

void Monkey::fail(const QString& what)
{
    ++m_failures;
    if (m_failures > kFailuresShown) {
        return;
    }
    const QString when = m_turn.number > 0 ? QStringLiteral("at action %1").arg(m_turn.number)
                                           : QStringLiteral("at the start");
    print(QStringLiteral("FAILURE %1 of program %2: %3").arg(when).arg(m_programs).arg(what));
    print(QStringLiteral("  the last actions, the failing one last:"));
    // describe has already added the current action, so it is the last line listed.
    for (const QString& action : m_recent) {
        print(QStringLiteral("    ") + action);
    }
}

void Monkey::describe(const QString& description)
{
    // Each line carries the turn number, and m_recent keeps only the last kRecentActions of them.
    m_turn.description = QStringLiteral("%1: %2").arg(m_turn.number).arg(description);
    m_recent.push_back(m_turn.description);
    if (m_recent.size() > kRecentActions) {
        m_recent.pop_front();
    }
    if (m_options.verbose) {
        print(m_turn.description);
    }
}
