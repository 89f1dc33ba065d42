#pragma once

#include <QScrollArea>

namespace desktop {

// The client area of a window: the elements sit on it at fixed places, and
// it shows a scroll bar for a direction exactly while some visible element
// reaches beyond that edge.
class ClientArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    // The surface the elements are children of.
    QWidget* surface() const { return widget(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitSurfaceToElements();
};

} // namespace desktop
