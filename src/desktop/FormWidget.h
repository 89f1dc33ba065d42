#pragma once

#include "frame/Design.h"
#include "frame/Element.h"

#include <QWidget>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class Form;

namespace desktop {

class ClientArea;

// A window as Qt Widgets draws it, built from its design at start-up. Its
// elements are children of a scrolling client area; its close box and its
// outer size follow the desktop the windows were drawn for.
class FormWidget : public QWidget
{
    Q_OBJECT

public:
    FormWidget(Form& form, const FormDesign& design);
    ~FormWidget() override;

    Form& form() const { return m_form; }

    // The element the design names, as the handlers reach it; null if none.
    Element* element(std::string_view name) const;

    // Start-up: centred on the screen, active, first element in tab order focused.
    void showAsMainWindow();
    void placeOnMonitorOf(const QWidget& other);

    // Tells assistive technology that the window became active anew, for an
    // activation handler run while it already was active: a screen reader
    // reads it out again (the alert's texts), then its focused element.
    void presentAgain();

    QWidget* surface() const;
    const FormDesign& design() const { return m_design; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements();
    bool pressAccessKey(const QKeyEvent& key);
    // The widget drawing the element the design names.
    template <class Widget> Widget* widget(std::string_view name) const
    {
        return findChild<Widget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    void fitOuterSizeToFrame();
    void reportAboutToActivate();

    Form& m_form;
    const FormDesign& m_design;
    ClientArea* m_clientArea = nullptr;
    std::vector<std::pair<std::string_view, std::unique_ptr<Element>>> m_elements;
    bool m_watchingFrame = false;
    bool m_outerSizeFitted = false;
};

} // namespace desktop
