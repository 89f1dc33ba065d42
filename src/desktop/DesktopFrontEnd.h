#pragma once

#include "desktop/AccessibleUpdates.h"
#include "frame/FrontEnd.h"

#include <QTranslator>

namespace desktop {

// The program drawn with Qt Widgets: the classic style and colours, the
// icon, Qt's own words in Italian, assistive technology, and the windows and
// the box the frame asks for.
class DesktopFrontEnd : public FrontEnd
{
public:
    DesktopFrontEnd();
    ~DesktopFrontEnd() override;

    std::unique_ptr<WindowView> createWindow(Form& form, const FormDesign& design) override;
    void showBox(std::string_view title, std::string_view message,
                 const WindowView* owner) override;
    void quit() override;
    std::string executablePath() const override;
    std::string lowerCase(std::string_view text) const override;

    int exec();

    // A path in the system's bytes as the frame takes it: UTF-8, with what
    // the file-name encoding cannot decode as U+FFFD.
    static std::string pathText(const QByteArray& nativePath);

private:
    QTranslator m_toolkitTexts;
    AccessibleUpdates m_accessibleUpdates;
};

} // namespace desktop
