#include "desktop/ClassicStyle.h"

#include "desktop/Bevel.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace desktop {

ClassicStyle::ClassicStyle(QStyle* classic) : QProxyStyle(classic) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        if (option != nullptr && painter != nullptr && drawButtonPanel(*option, *painter)) {
            return;
        }
        break;
    case PE_FrameDefaultButton:
        if (option != nullptr && painter != nullptr) {
            // Around the focused button, on the outermost ring of its rectangle.
            Bevel::outline(*painter, option->rect, option->palette.shadow().color());
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonBevel && button != nullptr &&
        !(button->features & QStyleOptionButton::DefaultButton)) {
        // The classic style keeps the outermost ring of every button that
        // may take the outline of the focused one free for it, so a button
        // without the focus would show its face one pixel short of its
        // rectangle on every side. On the desktop only the focused button
        // gives that ring to its outline; any other face fills the rectangle.
        QStyleOptionButton whole = *button;
        whole.features &= ~QStyleOptionButton::AutoDefaultButton;
        QProxyStyle::drawControl(element, &whole, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The raised and pressed faces of a push button that is no toggle; any
// other button panel is left to the classic style as it is.
bool ClassicStyle::drawButtonPanel(const QStyleOption& option, QPainter& painter)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    if (button == nullptr || (option.state & State_On)) {
        return false;
    }
    const QBrush face = option.palette.brush(QPalette::Button);
    const bool down = option.state & State_Sunken;
    if (down && (button->features & QStyleOptionButton::DefaultButton)) {
        painter.fillRect(option.rect, face);
        Bevel::outline(painter, option.rect, option.palette.dark().color());
        return true;
    }
    if (option.state & (State_Raised | State_Sunken)) {
        Bevel::button(painter, option.rect, option.palette, down, face);
        return true;
    }
    return false;
}

} // namespace desktop
