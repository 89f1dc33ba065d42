#pragma once

#include <QAbstractButton>

// A raised button face that clicks on release inside after a press on it,
// and never takes the keyboard focus: clicking it leaves the focus (and the
// selection of an entry field) where it was. Its access key clicks it too.
class SpeedButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
