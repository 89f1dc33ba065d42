#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace desktop {

// One line of text on a filled rectangle, sized to its text. It never takes
// the focus. A "&" underlines the character after it and "&&" draws one "&",
// as captions on this desktop always have.
// Not a QLabel: that one wraps, takes its size from a layout and underlines only with a buddy.
class LabelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LabelWidget(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // The element this label names for a screen reader (an entry field
    // beside its prompt): its accessible name follows this label's text.
    void setBuddy(QWidget* buddy);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitToText();
    void announceTextChange(const QString& before);
    void nameBuddy();

    QString m_text;
    QPointer<QWidget> m_buddy;
    bool m_fitPending = false;
};

} // namespace desktop
