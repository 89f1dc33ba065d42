/*
 * Presents a LabelWidget as static text whose characters a reader can locate. Every text query
 * works on the label's text with its mnemonic marks removed, so offsets count only the characters
 * shown. Selection and caret calls answer an empty selection and position 0, and they ignore
 * changes. Character boxes assume one line drawn from the label's top-left corner.
 */
#include "desktop/AccessibleLabel.h"

#include "desktop/LabelWidget.h"
#include "desktop/Mnemonic.h"

#include <QFontMetrics>

namespace desktop {

AccessibleLabel::AccessibleLabel(LabelWidget* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

LabelWidget* AccessibleLabel::label() const
{
    return static_cast<LabelWidget*>(widget());
}

QString AccessibleLabel::shownText() const
{
    return Mnemonic::withoutMarks(label()->text());
}

QString AccessibleLabel::text(QAccessible::Text kind) const
{
    // An accessible name set on the label wins. Without one, the shown text, stripped of its
    // marks, names it.
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty()) {
        return shownText();
    }
    return QAccessibleWidget::text(kind);
}

void* AccessibleLabel::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLabel::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleLabel::selectionCount() const
{
    return 0;
}

void AccessibleLabel::addSelection(int, int) {}

void AccessibleLabel::removeSelection(int) {}

void AccessibleLabel::setSelection(int, int, int) {}

int AccessibleLabel::cursorPosition() const
{
    return 0;
}

void AccessibleLabel::setCursorPosition(int) {}

QString AccessibleLabel::text(int startOffset, int endOffset) const
{
    return shownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleLabel::characterCount() const
{
    return static_cast<int>(shownText().size());
}

// The label draws its text from its top-left corner in one line, so a
// character's box follows from the advances of the characters before it.
QRect AccessibleLabel::characterRect(int offset) const
{
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size()) {
        return QRect();
    }
    const QFontMetrics metrics = label()->fontMetrics();
    // For example, offset 2 starts at the advance of the first two characters, say 14, and it is
    // as wide as its own advance.
    const QPoint corner(metrics.horizontalAdvance(shown.left(offset)), 0);
    return QRect(label()->mapToGlobal(corner),
                 QSize(metrics.horizontalAdvance(shown.at(offset)), metrics.height()));
}

int AccessibleLabel::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = label()->mapFromGlobal(point);
    if (!label()->rect().contains(local)) {
        return -1;
    }
    const QString shown = shownText();
    const QFontMetrics metrics = label()->fontMetrics();
    // Walks the prefixes until one reaches past the point's x. With advances of 7 and 14 for one
    // and two characters, x 10 gives index 1.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (local.x() < metrics.horizontalAdvance(shown.left(i + 1))) {
            return static_cast<int>(i);
        }
    }
    // A point to the right of the last character, or any point in an empty label, hits no
    // character.
    return -1;
}

void AccessibleLabel::scrollToSubstring(int, int) {}

QString AccessibleLabel::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

} // namespace desktop
