/*
 * Declares the scenario driver for the whole program on the Qt front end (offscreen), which turns
 * each step a scenario names into input along the window system's path, as the child gives it, and
 * answers the scenario's questions about elements, focus, windows, boxes, speech and whether the
 * program ended.
 */
#pragma once

#include "ScenarioDriver.h"

struct Program;
class QWidget;
class DesignedWidget;

// The whole program on the Qt front end (offscreen), as a scenario drives
// it: input through the window system's path, as the child gives it.
class DesktopDriver : public ScenarioDriver
{
public:
    // Holds the program by reference: the caller owns it and must keep it alive for as long as the
    // driver is used.
    explicit DesktopDriver(Program& program) : m_program(program) {}

    void click(const std::string& window, const std::string& element) override;
    void type(const std::string& window, const std::string& field,
              const std::string& text) override;
    void retype(const std::string& window, const std::string& field,
                const std::string& text) override;
    bool press(const std::string& key) override;
    void clickCaption(const std::string& window) override;
    void closeBox(const std::string& window) override;
    void leaveAndReturn(const std::string& window) override;
    bool tapKeypad(const std::string& key) override;
    ElementState element(const std::string& window, const std::string& name) override;
    Focus focus() override;
    std::string activeWindow() override;
    bool windowShown(const std::string& window) override;
    std::vector<std::string> boxes() override;
    bool ended() override;
    std::vector<Utterance> spoken() override;

private:
    DesignedWidget& window(const std::string& name) const;
    QWidget* widget(const std::string& window, const std::string& name) const;

    // Not owned; every step and every read goes through this program's two windows and its shell.
    Program& m_program;
};
