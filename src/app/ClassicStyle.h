#pragma once

#include <QProxyStyle>

// The classic desktop style, with the 3-D edges of push buttons drawn in
// window pixels like the program's own elements, so on a dense screen a
// push button's edge scales with it instead of thinning to device pixels.
class ClassicStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ClassicStyle(QStyle* classic);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    static bool drawButtonPanel(const QStyleOption& option, QPainter& painter);
};
