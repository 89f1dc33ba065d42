#pragma once

#include <QPixmap>
#include <QWidget>

namespace desktop {

// A picture at its natural size from the box's top-left corner, clipped to
// the box; what the picture does not cover shows the window's colour.
// Not a QLabel with a pixmap: that one centres or scales it instead of clipping it.
class PictureBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace desktop
