#include "desktop/ClassicStyle.h"

#include "desktop/Bevel.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace desktop {

namespace {

constexpr int kShortOfEdge = 1;

} // namespace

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
            // The classic style draws this frame one pixel short of the
            // button's right and bottom edges; kept so, pixel for pixel.
            Bevel::frame(*painter, option->rect.adjusted(0, 0, -kShortOfEdge, -kShortOfEdge),
                         option->palette.shadow().color());
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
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
        Bevel::frame(painter, option.rect, option.palette.dark().color());
        return true;
    }
    if (option.state & (State_Raised | State_Sunken)) {
        Bevel::button(painter, option.rect, option.palette, down, face);
        return true;
    }
    return false;
}

} // namespace desktop
