// When a window's activation handler runs, decided by the rules alone: each
// row is what the program and the platform report, one step a line, with the
// decision expected after "->". Only the result window has an activation
// handler; the exercise window has none.
//
// The platform's reports are late and in its own order: a window the
// program shows is reported active a moment later, after the program has
// run its handler; a window manager activates a clicked window before the
// press reaches it, other platforms after; the error box is a window that is
// not the program's. The rows follow the orders the front ends really report.
//
// Steps:
//   show W                 the program shows W and runs its handler itself
//   hide W                 the program hides W
//   activate W -> D        the platform reports W active (W "box": the error box)
//   press W -> D           a mouse button goes down on W while W is not active
//   input W                a key, or a press while W is active, goes to W
//   leave                  another program takes the focus, or the program is minimised
//   return W -> D          the program comes back: the platform reports W active
//   box over W -> D        a failure's box opens while W is the active window
// Decisions:
//   runs, quiet            W's activation handler runs now, or not
//   activates and runs     the press makes W active, and its handler runs before the press acts
//   activates              the press makes W active, no handler runs
//   goes on                the press decides nothing: the platform activates W as it does
//   restores W             once the box closes the activation goes back to W ("nothing": none)

#include "frame/ActivationRules.h"

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QTest>

// The rules know windows by identity and call none of them: here a window
// is a plain object with an address, and the rules are built without the
// frame, whose real windows would need a front end.
class Form
{
};

class ActivationRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void decisions_data();
    void decisions();
};

void ActivationRulesTest::decisions_data()
{
    QTest::addColumn<QString>("steps");

    // Every row but the first starts as the program does: the exercise
    // window shown centred, then reported active by the platform.

    QTest::addRow("the focus enters the result window from no window") << R"(
        activate Formcan -> runs
    )";

    QTest::addRow("VAI: the late activation of the window the program showed runs nothing more")
        << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        activate Formcan -> quiet
    )";

    QTest::addRow(
        "VAI again while the result window is open: each show judges once, by the program")
        << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        press Formcen -> goes on
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
    )";

    QTest::addRow("a press from the exercise window onto the result window's button judges first")
        << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        press Formcen -> goes on
        activate Formcen -> quiet
        press Formcan -> activates and runs
        activate Formcan -> quiet
        hide Formcan
        activate Formcen -> quiet
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
    )";

    QTest::addRow("the window manager activates the result window before the press arrives") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        activate Formcen -> quiet
        input Formcen
        activate Formcan -> runs
        input Formcan
        activate Formcan -> quiet
    )";

    QTest::addRow("activation refused, the child types on: a later activation is the child's")
        << R"(
        activate Formcen -> quiet
        show Formcan
        input Formcen
        activate Formcan -> runs
    )";

    QTest::addRow("activation refused, the exercise window reported active instead") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcen -> quiet
        activate Formcan -> runs
    )";

    QTest::addRow(
        "activation refused: a press on the shown window is a move from the exercise window")
        << R"(
        activate Formcen -> quiet
        show Formcan
        press Formcan -> activates and runs
        activate Formcan -> quiet
    )";

    QTest::addRow("a failing VAI: the box gives the activation back to the exercise window") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        press Formcen -> goes on
        activate Formcen -> quiet
        box over Formcen -> restores Formcen
        activate box -> quiet
        activate Formcen -> quiet
        press Formcan -> activates and runs
    )";

    QTest::addRow("the verdict shown by VAI fails: back from the box, no second verdict") << R"(
        activate Formcen -> quiet
        show Formcan
        box over Formcen -> restores Formcan
        activate box -> quiet
        activate Formcan -> quiet
    )";

    QTest::addRow("the verdict shown by VAI fails, the box's own activation not reported") << R"(
        activate Formcen -> quiet
        show Formcan
        box over Formcen -> restores Formcan
        activate Formcan -> quiet
    )";

    QTest::addRow("the verdict fails on a press onto the result window: back from the box, quiet")
        << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        press Formcen -> goes on
        activate Formcen -> quiet
        press Formcan -> activates and runs
        box over Formcen -> restores Formcan
        activate box -> quiet
        activate Formcan -> quiet
        activate Formcan -> quiet
    )";

    QTest::addRow("after a box, the next move from the exercise window judges again") << R"(
        activate Formcen -> quiet
        show Formcan
        box over Formcen -> restores Formcan
        activate box -> quiet
        activate Formcan -> quiet
        activate Formcen -> quiet
        activate Formcan -> runs
    )";

    QTest::addRow("a window hidden before its activation arrives is not given it after a box")
        << R"(
        activate Formcen -> quiet
        show Formcan
        hide Formcan
        box over Formcen -> restores Formcen
    )";

    QTest::addRow("another program takes the focus from the result window and gives it back") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        leave
        return Formcan -> quiet
        input Formcan
        activate Formcan -> quiet
    )";

    QTest::addRow("back from another program by a press on the result window: no verdict") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        leave
        press Formcan -> activates
        return Formcan -> quiet
    )";

    QTest::addRow("back on the exercise window, then a press onto the result window judges") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        leave
        return Formcen -> quiet
        press Formcan -> activates and runs
    )";

    QTest::addRow("from another program straight onto the result window: no verdict") << R"(
        activate Formcen -> quiet
        show Formcan
        activate Formcan -> quiet
        press Formcen -> goes on
        activate Formcen -> quiet
        leave
        return Formcan -> quiet
        activate Formcen -> quiet
        activate Formcan -> runs
    )";

    QTest::addRow("another program takes the focus before the shown window's activation arrives")
        << R"(
        activate Formcen -> quiet
        show Formcan
        leave
        return Formcan -> quiet
    )";
}

void ActivationRulesTest::decisions()
{
    QFETCH(QString, steps);
    const Form formcen;
    const Form formcan;
    const auto nameOf = [&](const Form* form) {
        return QString(form == &formcen ? "Formcen" : form == &formcan ? "Formcan" : "nothing");
    };

    // EVENT [WINDOW] [-> DECISION]
    static const QRegularExpression stepSyntax(
        R"(^(show|hide|activate|press|input|leave|return|box over)(?: (Formcen|Formcan|box))?)"
        R"((?: -> (.+))?$)");
    ActivationRules rules;
    for (const QString& line : steps.split('\n')) {
        const QString step = line.trimmed();
        if (step.isEmpty()) {
            continue;
        }
        const QRegularExpressionMatch parts = stepSyntax.match(step);
        const QString event = parts.captured(1);
        const QString window = parts.captured(2);
        const Form* form = window == "Formcen"   ? &formcen
                           : window == "Formcan" ? &formcan
                                                 : nullptr;
        const bool needsOwnWindow = event == "show" || event == "hide" || event == "press";
        QVERIFY2(parts.hasMatch() && window.isEmpty() == (event == "leave") &&
                     (form != nullptr || !needsOwnWindow),
                 qPrintable("unreadable step: " + step));
        const bool hasHandler = form == &formcan;

        QString decided;
        if (event == "show") {
            rules.shownByProgram(*form);
        } else if (event == "hide") {
            rules.hiddenByProgram(*form);
        } else if (event == "activate" || event == "return") {
            decided = rules.activated(form, hasHandler) ? "runs" : "quiet";
        } else if (event == "press") {
            // As the frame reports a press on a window that is not active:
            // input reached the window, then the press is decided.
            rules.userActsIn(form);
            const ActivationRules::Press press = rules.pressedInactive(*form, hasHandler);
            decided = press.activate ? (press.runHandler ? "activates and runs" : "activates")
                                     : (press.runHandler ? "runs, not active" : "goes on");
        } else if (event == "input") {
            rules.userActsIn(form);
        } else if (event == "leave") {
            rules.leftApplication();
        } else if (event == "box over") {
            decided = "restores " + nameOf(rules.windowToRestore(form));
        }
        QVERIFY2(decided == parts.captured(3),
                 qPrintable(step + ": decided " + (decided.isEmpty() ? "nothing" : decided)));
    }
}

QTEST_APPLESS_MAIN(ActivationRulesTest)
#include "ActivationRulesTest.moc"
