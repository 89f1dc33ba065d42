// The order the page's windows lie in, kept by the window stack alone (it is toolkit-free). Each
// row raises and removes windows of a stage that holds A, B and C in that order of their nodes,
// as the page does (a press, the program raising one, a window gone), and writes each layer the
// stack gives into the window, as the page writes a z-index. Then it reads the order the page
// draws them in, from the bottom: by layer, a window never given one counting as 0 (below 1, the
// least a z-index of the stack may be), and windows of one layer in the order of their nodes.
// Steps:
//   raise W            the stack gives W a layer that puts it on top
//   raise W -> same    W lies on top already: no new layer, nothing to write
//   remove W           W is gone from the stage
#include "web/WindowStack.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>

class WindowStackTest : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

void WindowStackTest::order_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("drawn"); // from the bottom, the windows still on the stage

    QTest::addRow("one raised comes above those never raised") << "raise A"
                                                               << "B C A";
    QTest::addRow("raised again while on top") << "raise A; raise A -> same"
                                               << "B C A";
    QTest::addRow("the last raised lies on top") << "raise A; raise B"
                                                 << "C A B";
    QTest::addRow("raised back above the other") << "raise A; raise B; raise A"
                                                 << "C B A";
    QTest::addRow("the bottom one raised over two") << "raise C; raise B; raise A; raise C"
                                                    << "B A C";
    QTest::addRow("the top one gone: the one below is on top")
        << "raise A; raise B; remove B; raise A -> same"
        << "C A";
    QTest::addRow("one below gone: the top stays on top")
        << "raise A; raise B; remove A; raise B -> same"
        << "C B";
    QTest::addRow("one never raised gone") << "raise A; remove B; raise A -> same"
                                           << "C A";
    QTest::addRow("the top one gone, another raised") << "raise A; raise B; remove B; raise C"
                                                      << "A C";
}

void WindowStackTest::order()
{
    QFETCH(QString, steps);
    QFETCH(QString, drawn);

    // The windows are known to the stack by address alone.
    const std::array<char, 3> windows{'A', 'B', 'C'};
    auto window = [&windows](const QString& name) {
        return &windows[static_cast<std::size_t>(name.at(0).toLatin1() - 'A')];
    };
    QStringList onStage{"A", "B", "C"};
    std::map<QString, int> layers;

    WindowStack stack;
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = step.simplified().split(' ');
        const QString& name = words.at(1);
        if (words.at(0) == "remove") {
            stack.remove(window(name));
            onStage.removeAll(name);
            continue;
        }
        const std::optional<int> layer = stack.raise(window(name));
        if (words.endsWith("same")) {
            QVERIFY2(!layer.has_value(),
                     qPrintable(step + ": a new layer " + QString::number(layer.value_or(0))));
        } else {
            QVERIFY2(layer.has_value(), qPrintable(step + ": no new layer"));
            layers[name] = *layer;
        }
    }

    std::stable_sort(onStage.begin(), onStage.end(),
                     [&layers](const QString& one, const QString& other) {
                         return layers[one] < layers[other];
                     });
    QCOMPARE(onStage.join(' '), drawn);
}

QTEST_APPLESS_MAIN(WindowStackTest)
#include "WindowStackTest.moc"
