/*
 * Declares the driver that owns the program on the in-memory front end: a front end, an
 * application built on it and a drill built on the application. Scenario calls are passed to these
 * objects.
 */
#pragma once

#include "MemoryFrontEnd.h"
#include "ScenarioDriver.h"

#include "drill/Drill.h"
#include "frame/Application.h"

// The whole program on the in-memory front end, as a scenario drives it.
class MemoryDriver : public ScenarioDriver
{
public:
    MemoryDriver();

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
    // The boxes and the end of the program are read straight from the front end, which records
    // every error box and every quit.
    std::vector<std::string> boxes() override { return m_frontEnd.boxes(); }
    bool ended() override { return m_frontEnd.ended(); }
    std::vector<Utterance> spoken() override;

private:
    // Looks a window up by its design name, aborting the run if it is absent.
    MemoryWindow& window(const std::string& name) const;

    // Members are built in declaration order, so the front end exists before Application takes it
    // and the application before Drill takes it; reordering these three would hand over objects
    // not yet constructed.
    MemoryFrontEnd m_frontEnd;
    Application m_application{m_frontEnd};
    Drill m_drill{m_application};
};
