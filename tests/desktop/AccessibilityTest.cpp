// Both windows as a screen reader or a switch device meets them, through
// Qt's accessibility interface: every element with its role and Italian
// name, the verdict announced when it changes, and the speed buttons
// pressed without mouse or keyboard.

#include "Child.h"
#include "EventLoop.h"
#include "Program.h"

#include "desktop/AccessibleUpdates.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/LabelWidget.h"
#include "desktop/PushButtonWidget.h"
#include "desktop/SpeedButtonWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace {

// One element as assistive technology should present it, after the road of
// 5 + 7 = 12 through "VAI": its role, name, description and access key.
struct Presented
{
    const char* window;
    const char* element; // the window's own name: the window itself
    QAccessible::Role role;
    const char* name;
    bool shown;
    bool focusable;
    const char* description = "";
    const char* accessKey = "";
};

// clang-format off
constexpr std::array kAfterTheRoad{
    Presented{"Formcen", "Formcen", QAccessible::Window, "Calcolo mentale", true, false},
    Presented{"Formcen", "Label7", QAccessible::StaticText, "+", true, false},
    Presented{"Formcen", "Label11", QAccessible::StaticText, "_______", true, false},
    Presented{"Formcen", "SpeedButton1", QAccessible::Button, "Addizione", true, false, "+", "Alt+A"},
    Presented{"Formcen", "SpeedButton2", QAccessible::Button, "Sottrazione", true, false, "-", "Alt+S"},
    Presented{"Formcen", "SpeedButton3", QAccessible::Button, "Moltiplicazione", true, false, "x", "Alt+M"},
    Presented{"Formcen", "SpeedButton4", QAccessible::Button, "Divisione", true, false, ":", "Alt+D"},
    Presented{"Formcen", "Label1", QAccessible::StaticText, "Addizione", true, false},
    Presented{"Formcen", "Label2", QAccessible::StaticText, "Sottrazione", true, false},
    Presented{"Formcen", "Label3", QAccessible::StaticText, "Moltiplicazione", true, false},
    Presented{"Formcen", "Label4", QAccessible::StaticText, "Divisione", true, false},
    Presented{"Formcen", "Image1", QAccessible::Graphic, "disegno di un paesaggio di campagna", true, false},
    Presented{"Formcen", "Labdi", QAccessible::StaticText, "Calcolo a mente per la scuola primaria", true, false},
    Presented{"Formcen", "Label5", QAccessible::StaticText, "sai dirmi il risultato della seguente addizione?", true, false},
    Presented{"Formcen", "Label6", QAccessible::StaticText, "inserire il primo addendo:", true, false},
    Presented{"Formcen", "Label8", QAccessible::StaticText, "inserire il secondo addendo", true, false},
    Presented{"Formcen", "Label9", QAccessible::StaticText, "=", true, false},
    Presented{"Formcen", "SpeedButton5", QAccessible::Button, "conferma il primo operando", false, false, "", "Alt+O"},
    Presented{"Formcen", "SpeedButton6", QAccessible::Button, "conferma il secondo operando", false, false, "", "Alt+O"},
    Presented{"Formcen", "SpeedButton7", QAccessible::Button, "VAI", true, false, "verifica il risultato", "Alt+V"},
    Presented{"Formcen", "Label10", QAccessible::StaticText, "qual è il risultato?", true, false},
    Presented{"Formcen", "Image2", QAccessible::Graphic, "disegno di una bambina sorridente", true, false},
    Presented{"Formcen", "Edit1", QAccessible::EditableText, "inserire il primo addendo:", true, true},
    Presented{"Formcen", "Edit2", QAccessible::EditableText, "inserire il secondo addendo", true, true},
    Presented{"Formcen", "Edit3", QAccessible::EditableText, "qual è il risultato?", true, true},
    Presented{"Formcen", "Button1", QAccessible::Button, "ESCI", true, true},
    Presented{"Formcen", "Button2", QAccessible::Button, "Cancella", true, true},
    Presented{"Formcan", "Formcan", QAccessible::AlertMessage, "Risultato", true, false},
    Presented{"Formcan", "Label1", QAccessible::StaticText, "BRAVISSIMO", true, false},
    Presented{"Formcan", "Label2", QAccessible::StaticText, "12", true, false},
    Presented{"Formcan", "Label3", QAccessible::StaticText, "è il risultato giusto !", true, false},
    Presented{"Formcan", "Label4", QAccessible::StaticText, "Label4", false, false},
    Presented{"Formcan", "Image1", QAccessible::Graphic, "disegno di una bambina sorridente", true, false},
    // Qt's own push button tells Enter while it is the one Enter presses.
    Presented{"Formcan", "Button1", QAccessible::Button, "ESCI", true, true, "", "Invio"},
};
// clang-format on

// What the accessibility layer told assistive technology, kept as plain data
// since the events themselves live only while they are sent.
// A window's activation as the platform reports it is kept in the same
// list, in turn with the accessibility events, so their order shows.
struct Announcement
{
    QObject* object = nullptr;
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString removed = {};
    QString inserted = {};
    // A change of a window's activity: the role and the activity the bridge
    // reads as it passes the change on, or the platform's activation.
    bool activity = false;
    QAccessible::Role role = QAccessible::NoRole;
    bool active = false;
    bool platformActivation = false;
};

QList<Announcement> g_announcements;

void record(QAccessibleEvent* event)
{
    Announcement announcement{event->object(), event->type()};
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        announcement.removed = update->textRemoved();
        announcement.inserted = update->textInserted();
    }
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) {
        QAccessibleInterface* told = event->accessibleInterface();
        announcement.activity = true;
        announcement.role = told->role();
        announcement.active = told->state().active;
    }
    g_announcements.append(announcement);
}

// The desktop's bridge reports a window active when the platform's
// activation reaches the window; the test notes it at that moment.
class PlatformActivations : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && event->spontaneous() &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            Announcement activation{watched};
            activation.activity = true;
            activation.active = true;
            activation.platformActivation = true;
            g_announcements.append(activation);
        }
        return false;
    }
};

PlatformActivations g_platformActivations;

QList<Announcement> announcementsFor(const QObject* object)
{
    QList<Announcement> found;
    for (const Announcement& announcement : g_announcements) {
        if (announcement.object == object) {
            found.append(announcement);
        }
    }
    return found;
}

bool has(const QList<Announcement>& announcements, QAccessible::Event type)
{
    return std::any_of(announcements.begin(), announcements.end(),
                       [type](const Announcement& a) { return a.type == type; });
}

// Whether the element told anything of its text or caret.
bool toldOfText(const QObject* element)
{
    const QList<Announcement> told = announcementsFor(element);
    return std::any_of(told.begin(), told.end(), [](const Announcement& a) {
        return a.type == QAccessible::TextCaretMoved || a.type == QAccessible::TextUpdated ||
               a.type == QAccessible::TextInserted || a.type == QAccessible::TextRemoved;
    });
}

// Each announcement as a line of text, by the element's name.
QStringList described(const QList<Announcement>& announcements)
{
    QStringList lines;
    const QMetaEnum events = QMetaEnum::fromType<QAccessible::Event>();
    for (const Announcement& a : announcements) {
        const QString what = a.platformActivation ? QStringLiteral("activated")
                                                  : QString::fromLatin1(events.valueToKey(a.type));
        lines << QStringLiteral("%1 %2 -'%3' +'%4' %5")
                     .arg(a.object != nullptr ? a.object->objectName() : QStringLiteral("?"), what,
                          a.removed, a.inserted,
                          a.activity ? QStringLiteral("active=%1").arg(a.active) : QString())
                     .trimmed();
    }
    return lines;
}

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object)
{
    return accessible(object)->text(QAccessible::Name);
}

// Every interface under the window, as a reader walks down from it; each
// child must lead back up to the interface it was reached from.
void walk(QAccessibleInterface* node, QHash<QString, QAccessibleInterface*>& found,
          const QObject* surface)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        QVERIFY2(child != nullptr && child->isValid(), "every child index leads to an element");
        QAccessibleInterface* parent = child->parent();
        QVERIFY2(parent != nullptr && parent->object() == node->object(),
                 "every element leads back to its parent");
        if (child->object() != nullptr && child->object()->parent() == surface) {
            found.insert(child->object()->objectName(), child);
        }
        walk(child, found, surface);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyElementHasItsRoleAndName_data();
    void everyElementHasItsRoleAndName();
    void theTreesHoldEveryElementOfBothWindows();
    void labelsAreNamedAsTheyAreDrawn_data();
    void labelsAreNamedAsTheyAreDrawn();

    void theVerdictIsAnnounced_data();
    void theVerdictIsAnnounced();

    void aWholeExerciseByPressActionsAndTyping();
    void aPressThatFailsShowsOneErrorBox();
    void onlyAButtonTheMouseCouldClickIsPressed();

    void entryFieldsAreNamedByTheirPrompts_data();
    void entryFieldsAreNamedByTheirPrompts();
    void aFieldIsReadWhole_data();
    void aFieldIsReadWhole();
    void aHiddenFieldTellsNothingOfItsText();
    void aSecondFrontEndChangesNothingOfWhatIsTold();
    void anEarlierFrontEndEndingLeavesTheProgramsUpdatesAlone();
    void aVerdictGivenAgainWhileActiveIsAnnouncedAgain();
    void everyWindowIsToldInactiveJustBeforeItsActivation_data();
    void everyWindowIsToldInactiveJustBeforeItsActivation();

    void theWholeDrillWithTheKeyboardAlone_data();
    void theWholeDrillWithTheKeyboardAlone();
    void anAccessKeyActsOnlyWhileItsButtonShows_data();
    void anAccessKeyActsOnlyWhileItsButtonShows();
    void noAccessKeyActsBehindTheErrorBox();

private:
    DesignedWidget& window(const QString& name);
    void press(desktop::SpeedButtonWidget* button);
    void pressAccessKey(Qt::Key key);
    QList<QStringList> toldAtTheStartOfADrill(bool secondFrontEnd);

    std::unique_ptr<Program> m_program;
};

// Qt sends accessibility events only while assistive technology listens;
// the test listens in its place, as a screen reader's bridge would.
void AccessibilityTest::initTestCase()
{
    QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(bridge != nullptr);
    QAccessible::installUpdateHandler(&record);
    qApp->installEventFilter(&g_platformActivations);
    bridge->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    m_program = std::make_unique<Program>();
    g_announcements.clear();
}

void AccessibilityTest::cleanup()
{
    m_program.reset();
}

DesignedWidget& AccessibilityTest::window(const QString& name)
{
    if (name == m_program->Formcan.objectName()) {
        return m_program->Formcan;
    }
    return m_program->Formcen;
}

// As assistive technology does it: find the press action among the
// button's actions and ask for it; the click follows from the event loop.
void AccessibilityTest::press(desktop::SpeedButtonWidget* button)
{
    QAccessibleActionInterface* actions = accessible(button)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicks.count(), 1);
}

void AccessibilityTest::everyElementHasItsRoleAndName_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("focusable");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("accessKey");

    for (const Presented& row : kAfterTheRoad) {
        QTest::addRow("%s %s", row.window, row.element)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.element)
            << static_cast<int>(row.role) << QString::fromUtf8(row.name) << row.shown
            << row.focusable << QString::fromUtf8(row.description)
            << QString::fromLatin1(row.accessKey);
    }
}

void AccessibilityTest::everyElementHasItsRoleAndName()
{
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, shown);
    QFETCH(bool, focusable);
    QFETCH(QString, description);
    QFETCH(QString, accessKey);

    m_program->exercise("SpeedButton1", "5", "7", "12");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());

    DesignedWidget& form = this->window(window);
    QAccessibleInterface* root = accessible(&form);
    QAccessibleInterface* found = root;
    if (element != window) {
        QHash<QString, QAccessibleInterface*> elements;
        walk(root, elements, form.surface());
        if (QTest::currentTestFailed()) {
            return;
        }
        found = elements.value(element);
        QVERIFY2(found != nullptr, "the element is reachable from its window");
    }
    QCOMPARE(static_cast<int>(found->role()), role);
    QCOMPARE(found->text(QAccessible::Name), name);
    QCOMPARE(!found->state().invisible, shown);
    QCOMPARE(bool(found->state().focusable), focusable);
    QCOMPARE(found->text(QAccessible::Description), description);
    // The access key as a reader asks for it: with the element, and with its press.
    QCOMPARE(found->text(QAccessible::Accelerator), accessKey);
    if (role == QAccessible::Button && !focusable) {
        QAccessibleActionInterface* actions = found->actionInterface();
        QVERIFY(actions != nullptr);
        const QStringList keys =
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(keys, QStringList{accessKey});
    }
}

void AccessibilityTest::theTreesHoldEveryElementOfBothWindows()
{
    for (DesignedWidget* form : {static_cast<DesignedWidget*>(&m_program->Formcen),
                                 static_cast<DesignedWidget*>(&m_program->Formcan)}) {
        QHash<QString, QAccessibleInterface*> elements;
        walk(accessible(form), elements, form->surface());
        if (QTest::currentTestFailed()) {
            return;
        }
        QStringList walked = elements.keys();
        walked.sort();

        QStringList designed;
        for (const ElementDesign& row : form->design().elements) {
            designed << QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        }
        designed.sort();
        QCOMPARE(walked, designed);

        QStringList tabled;
        for (const Presented& row : kAfterTheRoad) {
            if (form->objectName() == QLatin1String(row.window) &&
                form->objectName() != QLatin1String(row.element)) {
                tabled << QString::fromLatin1(row.element);
            }
        }
        tabled.sort();
        QCOMPARE(tabled, designed);
    }
}

void AccessibilityTest::labelsAreNamedAsTheyAreDrawn_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("spoken");

    QTest::addRow("plain") << "12"
                           << "12";
    QTest::addRow("a mark is not read") << "1&2"
                                        << "12";
    QTest::addRow("two marks are both dropped") << "&1&2"
                                                << "12";
    QTest::addRow("a doubled mark is one ampersand") << "1&&2"
                                                     << "1&2";
    QTest::addRow("a mark at the end is dropped") << "12&"
                                                  << "12";
    QTest::addRow("blanks are kept") << "  12"
                                     << "  12";
}

// The result window shows the answer as typed, so the child can put marks
// into a label; the reader says what the label draws.
void AccessibilityTest::labelsAreNamedAsTheyAreDrawn()
{
    QFETCH(QString, answer);
    QFETCH(QString, spoken);

    m_program->exercise("SpeedButton1", "5", "7", answer);
    QTRY_VERIFY(m_program->Formcan.Label2->isVisible());
    QCOMPARE(m_program->Formcan.Label2->text(), answer);

    QAccessibleInterface* label = accessible(m_program->Formcan.Label2);
    QCOMPARE(label->text(QAccessible::Name), spoken);
    QAccessibleTextInterface* text = label->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), spoken);
}

void AccessibilityTest::theVerdictIsAnnounced_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("earlierAnswer"); // judged first, if any
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("remainder"); // empty: no remainder line

    QTest::addRow("right") << "SpeedButton1"
                           << "5"
                           << "7"
                           << ""
                           << "12"
                           << "BRAVISSIMO"
                           << "è il risultato giusto !"
                           << "";
    QTest::addRow("wrong") << "SpeedButton1"
                           << "5"
                           << "7"
                           << ""
                           << "13"
                           << "ATTENZIONE"
                           << "non è corretto!"
                           << "";
    QTest::addRow("right after wrong") << "SpeedButton1"
                                       << "5"
                                       << "7"
                                       << "13"
                                       << "12"
                                       << "BRAVISSIMO"
                                       << "è il risultato giusto !"
                                       << "";
    QTest::addRow("wrong after right") << "SpeedButton1"
                                       << "5"
                                       << "7"
                                       << "12"
                                       << "13"
                                       << "ATTENZIONE"
                                       << "non è corretto!"
                                       << "";
    QTest::addRow("division with remainder") << "SpeedButton4"
                                             << "7"
                                             << "2"
                                             << ""
                                             << "3"
                                             << "BRAVISSIMO"
                                             << "è il risultato giusto !"
                                             << "ed il resto è: 1";
}

void AccessibilityTest::theVerdictIsAnnounced()
{
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, earlierAnswer);
    QFETCH(QString, answer);
    QFETCH(QString, headline);
    QFETCH(QString, sentence);
    QFETCH(QString, remainder);

    FormcanWidget& result = m_program->Formcan;
    QString earlierHeadline;
    if (earlierAnswer.isEmpty()) {
        m_program->exercise(operation, first, second, answer);
    } else {
        m_program->exercise(operation, first, second, earlierAnswer);
        QTRY_VERIFY(result.isActiveWindow());
        earlierHeadline = result.Label1->text();
        Child::press(&result, Qt::Key_Return);
        QTRY_VERIFY(m_program->Formcen.isActiveWindow());
        g_announcements.clear();
        Child::retype(m_program->Formcen.Edit3, answer);
        Child::click(m_program->Formcen.SpeedButton7);
    }
    QTRY_VERIFY(result.isActiveWindow());

    const QList<std::pair<desktop::LabelWidget*, QString>> told{
        {result.Label1, headline}, {result.Label3, sentence}, {result.Label4, remainder}};
    for (const auto& [label, text] : told) {
        const QList<Announcement> heard = announcementsFor(label);
        if (text.isEmpty()) {
            QVERIFY2(!has(heard, QAccessible::TextUpdated) && !label->isVisible(),
                     "no remainder line is announced");
            continue;
        }
        QCOMPARE(nameOf(label), text);
        QVERIFY2(has(heard, QAccessible::NameChanged), qPrintable(text));
        QVERIFY2(has(heard, QAccessible::ObjectShow), qPrintable(text));
        const auto update = std::find_if(heard.begin(), heard.end(), [](const Announcement& a) {
            return a.type == QAccessible::TextUpdated;
        });
        QVERIFY2(update != heard.end(), qPrintable(text));
        QCOMPARE(update->inserted, text);
    }
    if (!earlierAnswer.isEmpty()) {
        const QList<Announcement> heard = announcementsFor(result.Label1);
        const auto update = std::find_if(heard.begin(), heard.end(), [](const Announcement& a) {
            return a.type == QAccessible::TextUpdated;
        });
        QVERIFY(update != heard.end());
        QCOMPARE(update->removed, earlierHeadline);
    }
}

// Switch access: the operation, both confirmations and "VAI" are pressed
// through the accessibility interface, the numbers typed.
void AccessibilityTest::aWholeExerciseByPressActionsAndTyping()
{
    FormcenWidget& formcen = m_program->Formcen;
    FormcanWidget& result = m_program->Formcan;

    press(formcen.SpeedButton1);
    QTRY_VERIFY(formcen.Edit1->hasFocus());
    Child::type(&formcen, "5");
    press(formcen.SpeedButton5);
    QTRY_VERIFY(formcen.Edit2->hasFocus());
    Child::type(&formcen, "7");
    press(formcen.SpeedButton6);
    QTRY_VERIFY(formcen.Edit3->hasFocus());
    Child::type(&formcen, "12");
    QCOMPARE(accessible(formcen.Edit3)->text(QAccessible::Value), QStringLiteral("12"));
    press(formcen.SpeedButton7);

    QTRY_VERIFY(result.isActiveWindow());
    QCOMPARE(formcen.state().ExpectedResult, 12);
    QCOMPARE(nameOf(result.Label1), QStringLiteral("BRAVISSIMO"));
    QCOMPARE(nameOf(result.Label2), QStringLiteral("12"));
    QCOMPARE(nameOf(result.Button1), QStringLiteral("ESCI"));
    QVERIFY(m_program->boxes.seen().isEmpty());

    // The result window's button is a push button: assistive technology
    // presses it too, and it hides the window as a click does.
    accessible(result.Button1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(result.isHidden());
    QTRY_VERIFY(formcen.isActiveWindow());
}

// A press is a click: its failure stops at the window's guard, once.
void AccessibilityTest::aPressThatFailsShowsOneErrorBox()
{
    FormcenWidget& formcen = m_program->Formcen;

    press(formcen.SpeedButton4);
    Child::type(&formcen, "5");
    press(formcen.SpeedButton5);
    Child::type(&formcen, "0");
    press(formcen.SpeedButton6);
    Child::type(&formcen, "1");
    press(formcen.SpeedButton7);

    QTRY_COMPARE(m_program->boxes.texts(), QStringList{"Division by zero."});
    QVERIFY(m_program->Formcan.isHidden());
    QVERIFY(formcen.isVisible());

    press(formcen.SpeedButton1);
    QCOMPARE(formcen.state().OperationSign, QStringLiteral("+"));
    QCOMPARE(m_program->boxes.seen().size(), 1);
}

// Only what the mouse could click now: not a hidden button, and nothing
// while the error box holds the program.
void AccessibilityTest::onlyAButtonTheMouseCouldClickIsPressed()
{
    FormcenWidget& formcen = m_program->Formcen;
    const QString press = QAccessibleActionInterface::pressAction();

    QSignalSpy blockedClicks(formcen.SpeedButton1, &QAbstractButton::clicked);
    m_program->boxes.whileShown([&](QMessageBox&) {
        accessible(formcen.SpeedButton1)->actionInterface()->doAction(press);
    });
    m_program->exercise("SpeedButton4", "5", "0", "1");
    QTRY_COMPARE(m_program->boxes.seen().size(), 1);

    QVERIFY(formcen.SpeedButton5->isHidden());
    QSignalSpy hiddenClicks(formcen.SpeedButton5, &QAbstractButton::clicked);
    accessible(formcen.SpeedButton5)->actionInterface()->doAction(press);

    // A press that is taken clicks a tenth of a second later: one taken now
    // clicks after any that were taken before.
    this->press(formcen.SpeedButton7);
    QTRY_COMPARE(m_program->boxes.seen().size(), 2);
    QCOMPARE(blockedClicks.count(), 0);
    QCOMPARE(hiddenClicks.count(), 0);
    QCOMPARE(formcen.state().OperationSign, QStringLiteral(":"));
}

// As a child without a mouse does it: Alt and the letter, to whichever
// window is active.
void AccessibilityTest::pressAccessKey(Qt::Key key)
{
    QWidget* active = QApplication::activeWindow();
    QVERIFY(active != nullptr);
    Child::press(active, key, Qt::AltModifier);
}

void AccessibilityTest::entryFieldsAreNamedByTheirPrompts_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("firstPrompt");
    QTest::addColumn<QString>("secondPrompt");

    QTest::addRow("addition") << "SpeedButton1"
                              << "inserire il primo addendo:"
                              << "inserire il secondo addendo";
    QTest::addRow("subtraction") << "SpeedButton2"
                                 << "inserire il minuendo:"
                                 << "inserire il sottraendo";
    QTest::addRow("multiplication") << "SpeedButton3"
                                    << "inserire il primo fattore:"
                                    << "inserire il secondo fattore";
    QTest::addRow("division") << "SpeedButton4"
                              << "inserire il dividendo:"
                              << "inserire il divisore";
}

// A reader names each field by the question beside it, and is told when the
// question changes with the operation.
void AccessibilityTest::entryFieldsAreNamedByTheirPrompts()
{
    QFETCH(QString, operation);
    QFETCH(QString, firstPrompt);
    QFETCH(QString, secondPrompt);

    FormcenWidget& formcen = m_program->Formcen;
    // Another operation first, so that every prompt changes.
    const QString other = operation == "SpeedButton1" ? "SpeedButton4" : "SpeedButton1";
    m_program->exercise(other, "1", "1", "1");
    QTRY_VERIFY(m_program->Formcan.isActiveWindow());
    Child::press(&m_program->Formcan, Qt::Key_Return);
    QTRY_VERIFY(formcen.isActiveWindow());
    g_announcements.clear();

    Child::click(formcen.element<desktop::SpeedButtonWidget>(operation.toStdString()));
    QCOMPARE(nameOf(formcen.Edit1), firstPrompt);
    QVERIFY(has(announcementsFor(formcen.Edit1), QAccessible::NameChanged));
    Child::click(formcen.SpeedButton5);
    QCOMPARE(nameOf(formcen.Edit2), secondPrompt);
    QVERIFY(has(announcementsFor(formcen.Edit2), QAccessible::NameChanged));
    Child::click(formcen.SpeedButton6);
    QCOMPARE(nameOf(formcen.Edit3), QStringLiteral("qual è il risultato?"));
}

void AccessibilityTest::aFieldIsReadWhole_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("offset");

    QTest::addRow("two digits, at the last") << "12" << 1;
    QTest::addRow("letters, at the last") << "abc" << 2;
    QTest::addRow("a sign and blanks, at the first") << " -3 " << 0;
}

// A reader speaks a line run by run of its text attributes, asking at the
// caret's character: every run must hold the whole text, or the reader
// says only part of the answer.
void AccessibilityTest::aFieldIsReadWhole()
{
    QFETCH(QString, answer);
    QFETCH(int, offset);

    FormcenWidget& formcen = m_program->Formcen;
    Child::click(formcen.SpeedButton1);
    Child::click(formcen.SpeedButton5);
    Child::click(formcen.SpeedButton6);
    Child::type(&formcen, answer);

    QAccessibleTextInterface* text = accessible(formcen.Edit3)->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), answer.size());
    int start = -1;
    int end = -1;
    text->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, answer.size());
    QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), answer);
    QCOMPARE(text->cursorPosition(), answer.size());
    QCOMPARE(accessible(formcen.Edit3)->text(QAccessible::Value), answer);
}

// Choosing the first operation clears the hidden fields, whose design text
// differs, before the first shows and takes the focus. A screen reader that
// handled the clearing after the focus had moved would take the caret's move
// for the focus arriving and never say the field's name; a hidden field
// therefore tells nothing of its text, and a shown one tells all.
void AccessibilityTest::aHiddenFieldTellsNothingOfItsText()
{
    FormcenWidget& formcen = m_program->Formcen;
    const std::array fields{formcen.Edit1, formcen.Edit2, formcen.Edit3};
    QVERIFY(std::none_of(fields.begin(), fields.end(),
                         [](desktop::EntryFieldWidget* field) { return field->isVisible(); }));
    const QString designText = formcen.Edit1->text();
    g_announcements.clear();

    Child::click(formcen.SpeedButton1);

    QCOMPARE_NE(formcen.Edit1->text(), designText);
    QVERIFY(std::none_of(fields.begin(), fields.end(), toldOfText));
    QVERIFY(has(announcementsFor(formcen.Edit1), QAccessible::Focus));

    Child::type(&formcen, "5");
    QCOMPARE(formcen.Edit1->text(), QStringLiteral("5"));
    QVERIFY(toldOfText(formcen.Edit1));
}

// A second front end while the first lives (a test's, say) must neither
// lose the updates nor pass them round in a circle, nor keep them from the
// first once it ends: each step tells the same, in the same order, with
// and without it.
void AccessibilityTest::aSecondFrontEndChangesNothingOfWhatIsTold()
{
    const QList<QStringList> alone = toldAtTheStartOfADrill(false);
    QCOMPARE(alone.size(), 2);
    QVERIFY(alone[0].contains(QStringLiteral("Edit1 Focus -'' +''")));
    QVERIFY(!alone[1].isEmpty());
    const QList<QStringList> withSecond = toldAtTheStartOfADrill(true);
    QCOMPARE(withSecond.size(), 2);
    QCOMPARE(withSecond[0], alone[0]);
    QCOMPARE(withSecond[1], alone[1]);
}

// Front ends may end in any order: one that started before the program's
// and ends while the program lives leaves the program's updates as they were,
// and the updates come back to the listener when the last one ends.
void AccessibilityTest::anEarlierFrontEndEndingLeavesTheProgramsUpdatesAlone()
{
    m_program.reset();
    auto earlier = std::make_unique<desktop::AccessibleUpdates>();
    m_program = std::make_unique<Program>();
    earlier.reset();
    FormcenWidget& formcen = m_program->Formcen;
    const std::array fields{formcen.Edit1, formcen.Edit2, formcen.Edit3};
    g_announcements.clear();

    Child::click(formcen.SpeedButton1);

    QVERIFY(std::none_of(fields.begin(), fields.end(), toldOfText));
    QVERIFY(has(announcementsFor(formcen.Edit1), QAccessible::Focus));

    m_program.reset();
    QVERIFY(QAccessible::installUpdateHandler(&record) == &record);
}

// What a freshly started program tells as it takes "+" (the first list),
// then a first operand (the second), each announcement as a line of text by
// the element's name; a second front end lives from the start to the
// operand if asked for.
QList<QStringList> AccessibilityTest::toldAtTheStartOfADrill(bool secondFrontEnd)
{
    // The program before ends first: front ends end in the order opposite to their start.
    m_program.reset();
    m_program = std::make_unique<Program>();
    auto second = secondFrontEnd ? std::make_unique<desktop::AccessibleUpdates>() : nullptr;
    FormcenWidget& formcen = m_program->Formcen;
    QList<QStringList> told;
    const auto tellsOf = [&told](const std::function<void()>& step) {
        g_announcements.clear();
        step();
        if (EventLoop::roundTrip()) {
            told << described(g_announcements);
        }
    };
    if (!EventLoop::roundTrip()) {
        return {};
    }
    tellsOf([&formcen] { Child::click(formcen.SpeedButton1); });
    second.reset();
    tellsOf([&formcen] { Child::type(&formcen, "5"); });
    return told;
}

// Pressing "VAI" from assistive technology while the result window is
// active judges again without any activation; the window is reported active
// anew and its button focused again, so a reader reads the verdict out.
void AccessibilityTest::aVerdictGivenAgainWhileActiveIsAnnouncedAgain()
{
    FormcenWidget& formcen = m_program->Formcen;
    FormcanWidget& result = m_program->Formcan;
    m_program->exercise("SpeedButton1", "5", "7", "13");
    QTRY_VERIFY(result.isActiveWindow());
    g_announcements.clear();

    press(formcen.SpeedButton7);
    QTRY_VERIFY(has(announcementsFor(result.Button1), QAccessible::Focus));
    QCOMPARE(result.Label1->text(), QStringLiteral("ATTENZIONE"));
    QVERIFY(result.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), result.Button1);
    const QList<Announcement> told = announcementsFor(&result);
    QCOMPARE(
        std::count_if(told.begin(), told.end(),
                      [](const Announcement& a) { return a.type == QAccessible::StateChanged; }),
        2);
    QCOMPARE(accessible(&result)->role(), QAccessible::AlertMessage);
}

void AccessibilityTest::everyWindowIsToldInactiveJustBeforeItsActivation_data()
{
    QTest::addColumn<QString>("activated");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("role");

    QTest::addRow("the result window shown by VAI") << "shown"
                                                    << "Formcan" << int(QAccessible::AlertMessage);
    QTest::addRow("the result window clicked again") << "clicked"
                                                     << "Formcan" << int(QAccessible::AlertMessage);
    QTest::addRow("the exercise window activated again") << "exercise"
                                                         << "Formcen" << int(QAccessible::Window);
}

// A screen reader that handles a mouse press late may already have taken the
// window the press activated for the active one, without a word, and then
// ignores the window's activation: the child hears only the focused button.
// A report that the window is inactive, passed on just before the activation,
// makes it read the window out. The bridge passes such a report on only for
// a frame: each window, alert or not, must read as a frame while it is told.
void AccessibilityTest::everyWindowIsToldInactiveJustBeforeItsActivation()
{
    QFETCH(QString, activated);
    QFETCH(QString, window);
    QFETCH(int, role);

    FormcenWidget& formcen = m_program->Formcen;
    FormcanWidget& result = m_program->Formcan;
    g_announcements.clear();
    m_program->exercise("SpeedButton1", "5", "7", "13");
    QTRY_VERIFY(result.isActiveWindow());
    if (activated == "clicked") {
        Child::activate(&formcen);
        g_announcements.clear();
        Child::click(result.surface(), QPoint(500, 20));
    } else if (activated == "exercise") {
        g_announcements.clear();
        Child::activate(&formcen);
    }
    DesignedWidget& activatedWindow = this->window(window);
    QTRY_VERIFY(activatedWindow.isActiveWindow());

    QList<Announcement> told;
    for (const Announcement& announcement : announcementsFor(&activatedWindow)) {
        if (announcement.activity) {
            told.append(announcement);
        }
    }
    const auto activation = std::find_if(
        told.begin(), told.end(), [](const Announcement& a) { return a.platformActivation; });
    QVERIFY(activation != told.end());
    QVERIFY2(std::any_of(
                 told.begin(), activation,
                 [](const Announcement& a) { return a.role == QAccessible::Window && !a.active; }),
             "told inactive, as a frame, before the activation");
    QCOMPARE(int(accessible(&activatedWindow)->role()), role);
    QVERIFY(accessible(&activatedWindow)->state().active);
}

void AccessibilityTest::theWholeDrillWithTheKeyboardAlone_data()
{
    QTest::addColumn<int>("operation"); // the letter with Alt
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("remainder"); // empty: no remainder line
    QTest::addColumn<QString>("leave");     // how the result window is left

    QTest::addRow("addition, right, left with Enter") << int(Qt::Key_A) << "5"
                                                      << "7"
                                                      << "12"
                                                      << "BRAVISSIMO"
                                                      << "è il risultato giusto !"
                                                      << ""
                                                      << "Enter";
    QTest::addRow("subtraction, wrong, left with Space") << int(Qt::Key_S) << "9"
                                                         << "4"
                                                         << "6"
                                                         << "ATTENZIONE"
                                                         << "non è corretto!"
                                                         << ""
                                                         << "Space";
    QTest::addRow("multiplication, right, closed as by Alt+F4") << int(Qt::Key_M) << "6"
                                                                << "7"
                                                                << "42"
                                                                << "BRAVISSIMO"
                                                                << "è il risultato giusto !"
                                                                << ""
                                                                << "close";
    QTest::addRow("division with a remainder, left with Enter") << int(Qt::Key_D) << "7"
                                                                << "2"
                                                                << "3"
                                                                << "BRAVISSIMO"
                                                                << "è il risultato giusto !"
                                                                << "ed il resto è: 1"
                                                                << "Enter";
}

// Every step by the keyboard: the access keys do what the clicks do, the
// focus goes where the clicks put it, never to a speed button, and the
// child leaves the result window for the answer with nothing selected, so
// the next key edits the answer rather than replacing it.
void AccessibilityTest::theWholeDrillWithTheKeyboardAlone()
{
    QFETCH(int, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, answer);
    QFETCH(QString, headline);
    QFETCH(QString, sentence);
    QFETCH(QString, remainder);
    QFETCH(QString, leave);

    FormcenWidget& formcen = m_program->Formcen;
    FormcanWidget& result = m_program->Formcan;

    pressAccessKey(static_cast<Qt::Key>(operation));
    QCOMPARE(QApplication::focusWidget(), formcen.Edit1);
    QCOMPARE(formcen.Edit1->selectedText(), QStringLiteral("0"));
    Child::type(&formcen, first);
    pressAccessKey(Qt::Key_O);
    QCOMPARE(QApplication::focusWidget(), formcen.Edit2);
    QVERIFY(formcen.SpeedButton5->isHidden());
    Child::type(&formcen, second);
    pressAccessKey(Qt::Key_O);
    QCOMPARE(QApplication::focusWidget(), formcen.Edit3);
    QVERIFY(formcen.SpeedButton6->isHidden());
    Child::type(&formcen, answer);
    pressAccessKey(Qt::Key_V);

    QTRY_VERIFY(result.isActiveWindow());
    QCOMPARE(formcen.Edit1->text(), first);
    QCOMPARE(formcen.Edit2->text(), second);
    QCOMPARE(result.Label1->text(), headline);
    QCOMPARE(result.Label2->text(), answer);
    QCOMPARE(result.Label3->text(), sentence);
    QCOMPARE(result.Label4->isVisible(), !remainder.isEmpty());
    if (!remainder.isEmpty()) {
        QCOMPARE(result.Label4->text(), remainder);
    }
    QCOMPARE(QApplication::focusWidget(), result.Button1);

    if (leave == "Enter") {
        Child::press(&result, Qt::Key_Return);
    } else if (leave == "Space") {
        Child::press(&result, Qt::Key_Space);
    } else {
        result.windowHandle()->close();
    }
    QTRY_VERIFY(formcen.isActiveWindow());
    QVERIFY(result.isHidden());
    QCOMPARE(QApplication::focusWidget(), formcen.Edit3);
    QVERIFY(!formcen.Edit3->hasSelectedText());
    Child::type(&formcen, "0");
    QCOMPARE(formcen.Edit3->text(), answer + "0");
    QVERIFY(m_program->boxes.seen().isEmpty());
}

void AccessibilityTest::anAccessKeyActsOnlyWhileItsButtonShows_data()
{
    QTest::addColumn<QList<int>>("before"); // access keys pressed first
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("focused"); // the design name of the focused element
    QTest::addColumn<bool>("judged");

    const QList<int> none;
    const QList<int> firstOperand{Qt::Key_A};
    const QList<int> answer{Qt::Key_A, Qt::Key_O, Qt::Key_O};
    const QList<int> verdict{Qt::Key_A, Qt::Key_O, Qt::Key_O, Qt::Key_V};

    QTest::addRow("OK at the start") << none << int(Qt::Key_O) << ""
                                     << "Button1" << false;
    QTest::addRow("VAI at the start") << none << int(Qt::Key_V) << ""
                                      << "Button1" << false;
    QTest::addRow("VAI with the first operand asked") << firstOperand << int(Qt::Key_V) << "+"
                                                      << "Edit1" << false;
    QTest::addRow("OK with the answer asked") << answer << int(Qt::Key_O) << "+"
                                              << "Edit3" << false;
    QTest::addRow("a letter no button has") << firstOperand << int(Qt::Key_X) << "+"
                                            << "Edit1" << false;
    QTest::addRow("an operation in the result window") << verdict << int(Qt::Key_D) << "+"
                                                       << "Button1" << true;
    QTest::addRow("VAI in the result window") << verdict << int(Qt::Key_V) << "+"
                                              << "Button1" << true;
}

// A key whose button does not show, or whose window is not the active one,
// does nothing at all: no handler, no focus moved.
void AccessibilityTest::anAccessKeyActsOnlyWhileItsButtonShows()
{
    QFETCH(QList<int>, before);
    QFETCH(int, key);
    QFETCH(QString, sign);
    QFETCH(QString, focused);
    QFETCH(bool, judged);

    FormcenWidget& formcen = m_program->Formcen;
    FormcanWidget& result = m_program->Formcan;
    for (int earlier : before) {
        pressAccessKey(static_cast<Qt::Key>(earlier));
    }
    if (judged) {
        QTRY_VERIFY(result.isActiveWindow());
    }
    QWidget* const window = QApplication::activeWindow();
    const QString headline = result.Label1->text();
    // An answer that a verdict run again would judge wrong (0 was right).
    formcen.Edit3->setText(QStringLiteral("4"));

    pressAccessKey(static_cast<Qt::Key>(key));
    QVERIFY(EventLoop::roundTrip());

    QCOMPARE(QApplication::activeWindow(), window);
    QCOMPARE(formcen.state().OperationSign, sign);
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(result.isVisible(), judged);
    QCOMPARE(result.Label1->text(), headline);
    QVERIFY(m_program->boxes.seen().isEmpty());
}

// While the error box holds the program, the exercise window's keys wait:
// the box is the active window.
void AccessibilityTest::noAccessKeyActsBehindTheErrorBox()
{
    FormcenWidget& formcen = m_program->Formcen;
    m_program->boxes.whileShown([&](QMessageBox&) {
        Child::press(&formcen, Qt::Key_A, Qt::AltModifier);
        Child::press(&formcen, Qt::Key_V, Qt::AltModifier);
    });
    m_program->exercise("SpeedButton4", "5", "0", "1");
    QTRY_COMPARE(m_program->boxes.seen().size(), 1);
    QVERIFY(EventLoop::roundTrip());
    QCOMPARE(formcen.state().OperationSign, QStringLiteral(":"));
    QCOMPARE(m_program->boxes.seen().size(), 1);
    QVERIFY(formcen.SpeedButton7->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
