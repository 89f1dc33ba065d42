#pragma once

#include <QAbstractButton>
#include <QKeySequence>

namespace desktop {

// A raised button face that clicks on release inside after a press on it,
// and never takes the keyboard focus: clicking it leaves the focus (and the
// selection of an entry field) where it was. Its access key clicks it too.
// Not a QToolButton: that one draws the style's flat face; this one the classic raised one.
class SpeedButtonWidget : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SpeedButtonWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The key that clicks it while it shows in the active window; its
    // window presses it (see FormWidget), this only tells assistive technology.
    void setAccessKey(const QKeySequence& key) { m_accessKey = key; }
    QKeySequence accessKey() const { return m_accessKey; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QKeySequence m_accessKey;
};

} // namespace desktop
