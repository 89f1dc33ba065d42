// The floor for any Qt Widgets program on this machine: one 702 x 375 window
// with a label, an entry field and two push buttons, Qt's defaults for
// everything else, and the event loop. The start-up benchmark measures the
// drill against it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

constexpr QSize kWindowSize{702, 375};
constexpr QRect kLabelPlace{48, 200, 256, 16};
constexpr QRect kFieldPlace{496, 128, 57, 37};
constexpr QRect kFirstButtonPlace{456, 312, 75, 25};
constexpr QRect kSecondButtonPlace{368, 312, 75, 25};

} // namespace

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.resize(kWindowSize);

    auto* label = new QLabel(QStringLiteral("Calcolo a mente"), &window);
    label->setGeometry(kLabelPlace);
    auto* field = new QLineEdit(&window);
    field->setGeometry(kFieldPlace);
    auto* first = new QPushButton(QStringLiteral("ESCI"), &window);
    first->setGeometry(kFirstButtonPlace);
    auto* second = new QPushButton(QStringLiteral("Cancella"), &window);
    second->setGeometry(kSecondButtonPlace);

    // Placed and activated as the drill places and activates its main window,
    // so both start the same way on an X server without a window manager.
    const QRect screen = window.screen()->geometry();
    window.move(screen.center() - QPoint(kWindowSize.width() / 2, kWindowSize.height() / 2));
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
