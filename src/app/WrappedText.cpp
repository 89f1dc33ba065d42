#include "app/WrappedText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <QTextOption>

#include <cmath>

WrappedText::WrappedText(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAnywhere);
    m_layout.setTextOption(wrapping);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappedText::naturalWidth() const
{
    // The layout places glyphs at fractional positions: a width rounded
    // down would break the last word onto a line of its own.
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
}

int WrappedText::heightForWidth(int width) const
{
    layOut(width);
    return m_laidOutHeight;
}

QSize WrappedText::sizeHint() const
{
    const int width = naturalWidth();
    return {width, heightForWidth(width)};
}

QSize WrappedText::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void WrappedText::paintEvent(QPaintEvent* event)
{
    layOut(width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The layout skips every line outside the part to be painted.
    m_layout.draw(&painter, QPointF(0, 0), {}, event->rect());
}

void WrappedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_laidOutWidth = -1;
    }
    QLabel::changeEvent(event);
}

// Qt's own choice of "at a blank, else anywhere" looks for a blank up to
// the end of the text for every line, which makes a long text without
// blanks take a time that grows with the square of its length. So each line
// is filled with as much as fits, breaking anywhere, and then ended after
// its last blank when it would otherwise cut a word: every character is
// looked at a bounded number of times.
void WrappedText::layOut(int width) const
{
    if (width == m_laidOutWidth) {
        return;
    }
    const QString shown = text();
    m_layout.setText(shown);
    m_layout.setFont(font());
    qreal height = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        const int start = line.textStart();
        const int end = start + line.textLength();
        if (end < shown.size() && !shown.at(end).isSpace()) {
            for (int last = end - 1; last > start; --last) {
                if (shown.at(last).isSpace()) {
                    line.setNumColumns(last + 1 - start, width);
                    break;
                }
            }
        }
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    m_layout.endLayout();
    m_laidOutWidth = width;
    m_laidOutHeight = static_cast<int>(std::ceil(height));
}
