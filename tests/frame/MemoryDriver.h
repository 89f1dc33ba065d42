#pragma once

#include "MemoryFrontEnd.h"
#include "ScenarioDriver.h"

#include "exercise/ExerciseView.h"
#include "exercise/TFormcen.h"
#include "frame/Application.h"
#include "result/TFormcan.h"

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
    ElementState element(const std::string& window, const std::string& name) override;
    Focus focus() override;
    std::string activeWindow() override;
    bool windowShown(const std::string& window) override;
    std::vector<std::string> boxes() override { return m_frontEnd.boxes(); }
    bool ended() override { return m_frontEnd.ended(); }

private:
    MemoryWindow& window(const std::string& name) const;

    MemoryFrontEnd m_frontEnd;
    Application m_application{m_frontEnd};
    ExerciseView m_exercise;
    TFormcan m_formcan{m_application, m_exercise};
    TFormcen m_formcen{m_application, m_exercise, m_formcan};
};
