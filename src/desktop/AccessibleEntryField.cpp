/*
 * Presents an EntryFieldWidget as editable text and keeps no state of its own: each query reads
 * the field's text, caret and selection as they stand when asked, and every edit from assistive
 * technology passes through replaceText. Only selection index 0 exists, and other indexes report
 * or change nothing.
 */
#include "desktop/AccessibleEntryField.h"

#include "desktop/EntryFieldWidget.h"

#include <QFontMetrics>

namespace desktop {

AccessibleEntryField::AccessibleEntryField(EntryFieldWidget* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

EntryFieldWidget* AccessibleEntryField::field() const
{
    // The widget is the one the constructor received, always an EntryFieldWidget, so the unchecked
    // cast holds.
    return static_cast<EntryFieldWidget*>(widget());
}

QString AccessibleEntryField::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value) {
        return field()->text();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleEntryField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Text stays selectable even in a read-only field; only the editable flag follows the
    // read-only setting.
    state.editable = !field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* AccessibleEntryField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleEntryField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int AccessibleEntryField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleEntryField::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleEntryField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void AccessibleEntryField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        // The field takes a start and a length, so a start of 2 and an end of 5 select 3
        // characters.
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int AccessibleEntryField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleEntryField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString AccessibleEntryField::text(int startOffset, int endOffset) const
{
    // Offsets form a half-open range, so 2 to 5 gives the characters at 2, 3 and 4.
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleEntryField::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

// The field scrolls its text sideways; the caret's place, which the field
// tells input methods, fixes where every other character stands.
QRect AccessibleEntryField::characterRect(int offset) const
{
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size()) {
        // An offset past the last character, which is any offset in an empty field, has no box.
        return QRect();
    }
    const QFontMetrics metrics = field()->fontMetrics();
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's x already includes the advance of the text before the cursor, so adding the
    // difference of advances places any other character. For example, a caret at 40, an advance of
    // 7 before offset 1 and 21 before cursor 3 give a left of 26.
    const int left = caret.left() + metrics.horizontalAdvance(text.left(offset)) -
                     metrics.horizontalAdvance(text.left(field()->cursorPosition()));
    return QRect(field()->mapToGlobal(QPoint(left, caret.top())),
                 QSize(metrics.horizontalAdvance(text.at(offset)), caret.height()));
}

int AccessibleEntryField::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local)) {
        // A point outside the field's rectangle gives -1, never the nearest offset.
        return -1;
    }
    return field()->cursorPositionAt(local);
}

void AccessibleEntryField::scrollToSubstring(int startIndex, int)
{
    field()->setCursorPosition(startIndex);
}

QString AccessibleEntryField::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void AccessibleEntryField::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleEntryField::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

// As typing would: the field's own editing, so its undo and its signals follow.
void AccessibleEntryField::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (field()->isReadOnly()) {
        return;
    }
    // Selecting the range first makes insert replace it; with start equal to end, as insertText
    // passes, nothing is selected and the text goes in at that place.
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->insert(text);
}

} // namespace desktop
