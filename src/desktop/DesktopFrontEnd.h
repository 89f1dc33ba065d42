#pragma once

#include "app/ActivationTracker.h"

#include <QObject>
#include <QString>
#include <QTranslator>

#include <string_view>
#include <vector>

class Form;

// The program's frame: its title and icon, the windows it owns, the one
// error box, and the rules by which windows become active.
class Application : public QObject
{
    Q_OBJECT

public:
    Application();
    ~Application() override;

    // Derived from the executable's file name, as the desktop names programs.
    const QString& title() const { return m_title; }

    // The first window registered is the main window: closing it ends the program.
    void registerForm(Form& form);
    void unregisterForm(Form& form);
    Form* mainForm() const { return m_forms.empty() ? nullptr : m_forms.front(); }
    const std::vector<Form*>& forms() const { return m_forms; }

    // Shows a window, brings it to the top and makes it active; its
    // activation handler has run when this returns.
    void showForm(Form& form);

    // Hides a window that is not the main one; the main window becomes
    // active again with the focus where it was.
    void hideForm(Form& form);

    // The one place a failure reaches the user: a modal box with the message.
    void reportFailure(std::string_view message);

    int exec();
    void quit();

    ActivationTracker& activation() { return m_activation; }

private:
    QString m_title;
    QTranslator m_toolkitTexts;
    std::vector<Form*> m_forms;
    ActivationTracker m_activation;
};
