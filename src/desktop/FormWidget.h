#pragma once

#include "frame/Design.h"
#include "frame/Element.h"

#include <QWidget>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class Form;
class WindowEvents;

namespace desktop {

class ClientArea;

// A window as Qt Widgets draws it, built from its design at start-up. Its
// elements are children of a scrolling client area; its close box and its
// outer size, border included, follow the desktop the windows were drawn for.
class FormWidget : public QWidget
{
    Q_OBJECT

public:
    // Reports what the child does to `window` through `events`.
    FormWidget(WindowEvents& events, Form& form, const FormDesign& design);
    ~FormWidget() override;

    // The element the design names, as the handlers reach it; null if none.
    Element* element(std::string_view name) const;
    // The element whose widget has the keyboard focus in this window, or null.
    Element* focusedElement() const;

    // Tells assistive technology that the window became active anew, for an
    // activation handler run while it already was active: a screen reader
    // reads it out again (the alert's texts), then its focused element.
    void presentAgain();

    QWidget* surface() const;
    const FormDesign& design() const { return m_design; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildElements();
    void reportClicks(QWidget& element, std::size_t index);
    bool pressAccessKey(const QKeyEvent& key);
    // The widget drawing the element the design names.
    template <class Widget> Widget* widget(std::string_view name) const
    {
        return findChild<Widget*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    void fitOuterSizeToBorder();
    void reportAboutToActivate();

    WindowEvents& m_events;
    Form& m_form;
    const FormDesign& m_design;
    ClientArea* m_clientArea = nullptr;
    // By their place in the design.
    std::vector<QWidget*> m_widgets;
    std::vector<std::unique_ptr<Element>> m_elements;
    bool m_watchingWindowHandle = false;
    bool m_outerSizeFitted = false;
};

} // namespace desktop
