#pragma once

#include <QWidget>

namespace desktop {

// The part of every element the handlers reach that any Qt widget can do:
// the interface of the frame's element kind, carried out on the widget.
template <class Kind> class WidgetElement : public Kind
{
public:
    explicit WidgetElement(QWidget& widget) : m_widget(widget) {}

    void setVisible(bool visible) override { m_widget.setVisible(visible); }

    QWidget& widget() const { return m_widget; }

private:
    QWidget& m_widget;
};

} // namespace desktop
