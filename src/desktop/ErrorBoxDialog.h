#pragma once

#include <QMessageBox>
#include <QString>

#include <string_view>

class QScrollArea;

namespace desktop {

class WrappedText;

// The modal box that shows a failure: the program's title, a stop icon, the
// message and a single OK. It is a dialog of the window that was active:
// above it, without a task-bar entry or buttons of its own to minimise or
// maximise it. However long the message, the box stays inside the screen's
// free area: the message wraps, and scrolls inside the box past the screen,
// with OK always in sight and focused.
class ErrorBoxDialog : public QMessageBox
{
    Q_OBJECT

public:
    // Shows the box over `owner` (or over no window) until OK is pressed.
    static void report(const QString& title, std::string_view message, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ErrorBoxDialog(const QString& title, const QString& message, QWidget* owner);

    void fitToScreen();

    QScrollArea* m_scroller = nullptr;
    WrappedText* m_message = nullptr;
};

} // namespace desktop
