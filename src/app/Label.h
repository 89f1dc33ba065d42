#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// One line of text on a filled rectangle, sized to its text. It never takes
// the focus. A "&" underlines the character after it and "&&" draws one "&",
// as captions on this desktop always have.
class Label : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Label(QWidget* parent = nullptr);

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
