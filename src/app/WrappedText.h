#pragma once

#include <QLabel>
#include <QTextLayout>

// Plain text in lines as wide as the widget: broken at blanks, and anywhere
// inside a word wider than a line (a long run of digits), never cut off. It
// is a label to assistive technology, named by its whole text. The text is
// laid out once for each width, and only the lines in sight are painted.
class WrappedText : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedText(const QString& text, QWidget* parent = nullptr);

    // The width of the text on one line, without any break.
    int naturalWidth() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut(int width) const;

    mutable QTextLayout m_layout;
    mutable int m_laidOutWidth = -1;
    mutable int m_laidOutHeight = 0;
};
