// The words Qt itself puts on the screen are Italian like the program's own,
// whatever the locale the program starts in: this test runs once under each
// of LANG=C, en_US.UTF-8 and it_IT.UTF-8 (see CMakeLists.txt).

#include "Program.h"

#include "desktop/EntryFieldWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// What a menu offers, as the child reads it: each entry's words with their
// mnemonic, without the shortcut shown beside them.
QStringList entries(const QMenu& menu)
{
    QStringList words;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            words << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return words;
}

} // namespace

class ToolkitTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void entryFieldMenu();
    void scrollBarMenu_data();
    void scrollBarMenu();
    void errorBoxButton();
};

void ToolkitTextsTest::entryFieldMenu()
{
    Program program;
    auto* answer = program.Formcen.element<desktop::EntryFieldWidget>("Edit3");
    const std::unique_ptr<QMenu> menu(answer->createStandardContextMenu());
    QCOMPARE(entries(*menu), QStringList({"Ann&ulla", "&Rifai", "&Taglia", "&Copia", "&Incolla",
                                          "Elimina", "Seleziona tutto"}));
}

void ToolkitTextsTest::scrollBarMenu_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QStringList>("words");

    QTest::addRow("horizontal") << Qt::Horizontal
                                << QStringList({"Scorri qui", "Margine sinistro", "Margine destro",
                                                "Pagina a sinistra", "Pagina a destra",
                                                "Scorri a sinistra", "Scorri a destra"});
    QTest::addRow("vertical") << Qt::Vertical
                              << QStringList({"Scorri qui", "Cima", "Fondo", "Pagina su",
                                              "Pagina giù", "Scorri in alto", "Scorri in basso"});
}

// A window shows scroll bars while an element overflows it, and a right
// click on one opens Qt's menu of scrolling moves.
void ToolkitTextsTest::scrollBarMenu()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QStringList, words);

    Program program;
    auto* area = program.Formcen.findChild<QScrollArea*>();
    QVERIFY(area != nullptr);
    QScrollBar* bar =
        orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = entries(*menu);
            menu->close();
        }
    });
    const QPoint inside = bar->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, bar->mapToGlobal(inside));
    QApplication::sendEvent(bar, &click);
    QCOMPARE(shown, words);
}

// "OK" is the same word in both languages; the test keeps it so.
void ToolkitTextsTest::errorBoxButton()
{
    Program program;
    QStringList buttons;
    program.boxes.whileShown([&buttons](QMessageBox& box) {
        for (const QAbstractButton* button : box.buttons()) {
            buttons << button->text();
        }
    });
    program.application.reportFailure("Division by zero");
    QCOMPARE(program.boxes.seen().size(), 1);
    QCOMPARE(buttons, QStringList({"OK"}));
}

QTEST_MAIN(ToolkitTextsTest)
#include "ToolkitTextsTest.moc"
