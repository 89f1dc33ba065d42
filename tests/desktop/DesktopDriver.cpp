/*
 * Carries out a scenario's steps on the Qt front end and reads back what they left. Each input
 * step finds its window by name and its element by object name, hands the input to Child, then
 * calls settle so that later reads see the window system's answers to it. The reading methods
 * query the widgets, the program's boxes, its voice and its quit flag, and change nothing. Input
 * steps that can meet an unknown key or a missing keypad return false instead of pressing
 * anything.
 */
#include "DesktopDriver.h"

#include "Child.h"
#include "EventLoop.h"
#include "Inspect.h"
#include "Program.h"

#include "desktop/KeypadKeyWidget.h"
#include "desktop/KeypadWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <map>

namespace {

// The platform answers the input (activation, focus) with events of its own, and handling those
// may queue more: round trips until one leaves nothing of the window system's behind it.
void settle()
{
    // Each step of the table settles in one round today; the bound only stops activations that
    // would answer each other for ever.
    constexpr int kMostRounds = 16;
    // Each round is one trip through the event loop; the loop ends as soon as a round leaves the
    // window system's queue empty.
    for (int round = 0; round < kMostRounds; ++round) {
        // A failed round trip ends the settling with a warning only; the step that called settle
        // goes on and does not fail by itself.
        if (!EventLoop::roundTrip()) {
            qWarning("The event loop did not come round after a step");
            return;
        }
        // The queue is checked after the round, so at least one round always runs, even when the
        // input queued nothing.
        if (QWindowSystemInterface::windowSystemEventsQueued() == 0) {
            return;
        }
    }
    // Still busy after 16 rounds: the warning is all that marks it, and the step returns as if
    // settled.
    qWarning("The window system was still busy %d rounds after a step", kMostRounds);
}

QString qtText(const std::string& text)
{
    // Decoded as UTF-8, so names and texts with accented letters reach Qt intact.
    return QString::fromStdString(text);
}

} // namespace

DesignedWidget& DesktopDriver::window(const std::string& name) const
{
    // Any other name, an unknown or empty one included, gives Formcen.
    if (name == "Formcan") {
        return m_program.Formcan;
    }
    return m_program.Formcen;
}

QWidget* DesktopDriver::widget(const std::string& window, const std::string& name) const
{
    // Null when no child of that window has the object name.
    return this->window(window).findChild<QWidget*>(qtText(name));
}

void DesktopDriver::click(const std::string& window, const std::string& element)
{
    QWidget* target = widget(window, element);
    // In an entry field the child clicks after the end of the text.
    const bool field = qobject_cast<QLineEdit*>(target) != nullptr;
    Child::click(target, field ? QPoint(target->width() - 4, target->height() / 2) : QPoint());
    settle();
}

void DesktopDriver::type(const std::string& window, const std::string&, const std::string& text)
{
    Child::type(&this->window(window), qtText(text));
    settle();
}

void DesktopDriver::retype(const std::string& window, const std::string& field,
                           const std::string& text)
{
    Child::retype(widget(window, field), qtText(text));
    settle();
}

bool DesktopDriver::press(const std::string& key)
{
    // "Return" is the main key and "Enter" the keypad one, which Qt reports with KeypadModifier;
    // built once, on the first call.
    static const std::map<std::string, std::pair<Qt::Key, Qt::KeyboardModifiers>> kKeys{
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Shift+Tab", {Qt::Key_Tab, Qt::ShiftModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
    };
    std::pair<Qt::Key, Qt::KeyboardModifiers> chord;
    if (const auto found = kKeys.find(key); found != kKeys.end()) {
        chord = found->second;
    } else if (key.size() == 5 && key.rfind("Alt+", 0) == 0 && key[4] >= 'A' && key[4] <= 'Z') {
        chord = {static_cast<Qt::Key>(Qt::Key_A + (key[4] - 'A')), Qt::AltModifier};
    } else {
        // False tells the caller the key name is unknown; nothing is pressed and nothing settles.
        return false;
    }
    // Keys go to the window that is active; when none is, Formcen receives them.
    QWidget* target = QApplication::activeWindow();
    Child::press(target != nullptr ? target : &m_program.Formcen, chord.first, chord.second);
    settle();
    return true;
}

void DesktopDriver::clickCaption(const std::string& window)
{
    // Activating the window stands for a click on its caption.
    Child::activate(&this->window(window));
    settle();
}

void DesktopDriver::closeBox(const std::string& window)
{
    // close() sends the window its close event, as the close box does.
    this->window(window).close();
    settle();
}

void DesktopDriver::leaveAndReturn(const std::string& window)
{
    Child::leaveAndComeBackTo(&this->window(window));
    settle();
}

// A click on the keypad window's key, found by the name a screen reader hears.
bool DesktopDriver::tapKeypad(const std::string& key)
{
    // Null while no keypad window is shown.
    const desktop::KeypadWindow* keypad = m_program.shell.frontEnd.keypad();
    if (keypad == nullptr) {
        qWarning("No keypad window shows");
        return false;
    }
    const QList<desktop::KeypadKeyWidget*> keys = keypad->findChildren<desktop::KeypadKeyWidget*>();
    // Matched on the accessible name, not the drawn text; the first key with that name wins.
    const auto found = std::find_if(keys.begin(), keys.end(), [&key](const QWidget* each) {
        return each->accessibleName() == qtText(key);
    });
    if (found == keys.end()) {
        return false;
    }
    Child::click(*found);
    settle();
    return true;
}

ScenarioDriver::ElementState DesktopDriver::element(const std::string& window,
                                                    const std::string& name)
{
    const QWidget* target = widget(window, name);
    if (target == nullptr) {
        // An empty state for a name that no element of the window has.
        return {};
    }
    // isHidden is true only for an element hidden itself, so one inside a closed window still
    // counts as shown.
    ElementState state{true, !target->isHidden(), {}, {}, {}, {}};
    if (const auto* field = qobject_cast<const QLineEdit*>(target)) {
        state.text = field->text().toStdString();
        // QColor::name gives the background as "#rrggbb".
        state.colour = Inspect::background(static_cast<const desktop::EntryFieldWidget&>(*field))
                           .name()
                           .toStdString();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(target)) {
        state.text = button->text().toStdString();
    } else if (const auto* label = qobject_cast<const desktop::LabelWidget*>(target)) {
        state.text = label->text().toStdString();
        // As drawn: what the label tells assistive technology it shows, and the character Qt
        // underlines as its access key.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(const_cast<desktop::LabelWidget*>(label));
        state.drawn = accessible->text(QAccessible::Name).toStdString();
        // For "&Somma" the mnemonic is Alt+S, whose key alone prints as "S" and is lowered to "s";
        // text with no single ampersand leaves the field empty.
        const QKeySequence mnemonic = QKeySequence::mnemonic(label->text());
        if (!mnemonic.isEmpty()) {
            state.underlined = QKeySequence(mnemonic[0].key()).toString().toLower().toStdString();
        }
    }
    return state;
}

ScenarioDriver::Focus DesktopDriver::focus()
{
    const std::string active = activeWindow();
    if (active.empty()) {
        return {};
    }
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        // An active window with no focused element reports an empty name and no selection.
        return {active, {}, false};
    }
    const auto* field = qobject_cast<const QLineEdit*>(focused);
    // Selected only when the whole text is: a partial selection, or an empty field, counts as not
    // selected.
    const bool selected =
        field != nullptr && field->hasSelectedText() && field->selectedText() == field->text();
    return {active, focused->objectName().toStdString(), selected};
}

std::string DesktopDriver::activeWindow()
{
    const QWidget* active = QApplication::activeWindow();
    // Any other window, the keypad or a message box among them, reports no active window.
    if (active == &m_program.Formcen || active == &m_program.Formcan) {
        return active->objectName().toStdString();
    }
    return {};
}

bool DesktopDriver::windowShown(const std::string& window)
{
    return this->window(window).isVisible();
}

std::vector<std::string> DesktopDriver::boxes()
{
    std::vector<std::string> texts;
    // Keeps the box texts in the order the program's box list gives them.
    for (const QString& text : m_program.boxes.texts()) {
        texts.push_back(text.toStdString());
    }
    return texts;
}

bool DesktopDriver::ended()
{
    return m_program.shell.frontEnd.quitRequested;
}

std::vector<ScenarioDriver::Utterance> DesktopDriver::spoken()
{
    std::vector<Utterance> said;
    // Copies each utterance's text and language, in the order they were said.
    for (const MemoryVoice::Utterance& each : m_program.shell.frontEnd.heard().said()) {
        said.push_back({each.text, each.language});
    }
    return said;
}
