#pragma once

#include "Dice.h"
#include "TextGrammar.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>

class QMessageBox;
class DesignedWidget;
class QWidget;
struct Program;

// Random use of both windows, one action at a time from inside the program's own event loop,
// with the drill's invariants checked after every action. Closing the exercise window ends the
// program: the monkey then checks that the event loop really ended, starts a fresh program and
// goes on, until it has done as many actions as it was asked for.
class Monkey : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        std::uint64_t seed = 0;
        int actions = 0;
        bool verbose = false;
    };

    enum class Action
    {
        ClickElement,
        ClickSpot,
        ClickCaption,
        Tab,
        Backtab,
        Arrow,
        Enter,
        Space,
        Escape,
        Backspace,
        SelectAll,
        AltF4,
        Type,
        Paste,
    };

    explicit Monkey(const Options& options);
    ~Monkey() override;

    // Runs them all and prints the summary; the number of failures found.
    int run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What "VAI" must do with the operands it will read: store a value, or fail with a message.
    struct VaiOutcome
    {
        bool succeeds = false;
        std::int32_t value = 0;
        QString message;
    };

    // What one action did, as far as the checks need to know.
    struct Turn
    {
        int number = 0; // counted over the whole run; 0 before the first action of a program
        QString description;
        bool endsProgram = false;
        bool vaiClicked = false;
        VaiOutcome vai;
        bool resultWindowCame = false; // shown or brought to the top by the program
        int boxes = 0;
        std::optional<QString> boxBeforeResultWindow;
    };

    void startProgram();
    void scheduleStep();
    void step();
    void perform(Action action);
    void clickOnWindow(bool onElement);
    void clickCaption();
    void pressKey(int key, Qt::KeyboardModifiers modifiers, const QString& name);
    void closeActiveWindow();
    void typeText();
    void pasteText();
    void check(std::int32_t expectedBefore);
    void boxShown(QMessageBox& box);
    void programEnded(int status);
    void watchdogFired();

    DesignedWidget* chooseWindow();
    QPoint pointOnElement(DesignedWidget& window);
    QPoint anySpot(const DesignedWidget& window);
    bool endsByKey(int key, Qt::KeyboardModifiers modifiers) const;
    VaiOutcome expectedVai() const;
    bool programClosed() const;
    void fail(const QString& what);
    void describe(const QString& description);

    Options m_options;
    Dice m_dice;
    TextGrammar m_grammar;
    std::unique_ptr<Program> m_program;
    Turn m_turn;

    int m_done = 0;
    int m_failures = 0;
    int m_programs = 0;
    bool m_ending = false;
    bool m_stopping = false;
    QElapsedTimer m_sinceScheduled;
    QTimer m_endWait;
    QTimer m_watchdog;
    std::deque<QString> m_recent;
    std::map<QString, int> m_counts;
};
