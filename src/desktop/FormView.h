#pragma once

#include "frame/WindowView.h"

#include <memory>

class Form;
struct FormDesign;

namespace desktop {

class FormWidget;

// A window of the frame as a top-level Qt widget: carries out what the
// frame decides and answers what Qt knows of it.
class FormView : public WindowView
{
public:
    FormView(Form& form, const FormDesign& design);
    // Around a widget built already (a test's, with its elements at hand).
    explicit FormView(std::unique_ptr<FormWidget> widget);
    ~FormView() override;

    FormWidget& widget() const { return *m_widget; }

    Element* element(std::string_view name) override;
    void showCentred() override;
    void moveOntoMonitorOf(const WindowView& other) override;
    void show() override;
    void raise() override;
    void activate() override;
    void hide() override;
    void presentAgain() override;
    void close() override;
    bool isVisible() const override;
    bool isActive() const override;

private:
    std::unique_ptr<FormWidget> m_widget;
};

} // namespace desktop
