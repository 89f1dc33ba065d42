#include "desktop/KeypadWindow.h"

#include "desktop/Bevel.h"
#include "desktop/KeypadKeyWidget.h"
#include "frame/Keypad.h"
#include "frame/WindowEvents.h"
#include "frame/WindowPlacement.h"

#include <QPainter>

#include <cstddef>
#include <span>

namespace desktop {

namespace {

// What the window manager, and a screen reader, call the keypad's window.
constexpr const char* kTitle = "Tastierino";

// A palette beside the windows, not one of them: no title bar to drag it away from the exercise
// window it follows, no close box to lose it by, and never the focus, so a key typed on the
// keyboard and a key of the keypad both go to the exercise window's field.
constexpr Qt::WindowFlags kFlags =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;

} // namespace

KeypadWindow::KeypadWindow(WindowEvents& events) : QWidget(nullptr, kFlags), m_events(events)
{
    setWindowTitle(QString::fromLatin1(kTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    const std::span<const KeypadKey> keys = Keypad::keys();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        auto* key = new KeypadKeyWidget(keys[index], this);
        connect(key, &KeypadKeyWidget::clicked, this,
                [this, index] { m_events.keypadKeyPressed(index); });
        m_keys.push_back(key);
    }
}

KeypadWindow::~KeypadWindow() = default;

void KeypadWindow::place(const KeypadRoom& room)
{
    const int pitch = room.keySize + room.gap;
    for (std::size_t index = 0; index < m_keys.size(); ++index) {
        const int column = static_cast<int>(index) % Keypad::kColumns;
        const int row = static_cast<int>(index) / Keypad::kColumns;
        m_keys[index]->setKeySize(room.keySize);
        m_keys[index]->move(room.gap + column * pitch, room.gap + row * pitch);
    }
    // Without a border, the window's inside is its whole area.
    setFixedSize(room.area.width, room.area.height);
    move(room.area.left, room.area.top);
    if (!isVisible()) {
        show();
    }
}

// The keys stand on a raised panel, as a classic tool palette's do.
void KeypadWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Bevel::button(painter, rect(), palette(), false, palette().brush(QPalette::Button));
}

} // namespace desktop
