#pragma once

#include <QAbstractButton>

namespace desktop {

// A raised button face that clicks on release inside after a press on it,
// and never takes the keyboard focus: clicking it leaves the focus (and the
// selection of an entry field) where it was.
// Not a QToolButton: that one draws the style's flat face; this one the classic raised one.
class SpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace desktop
