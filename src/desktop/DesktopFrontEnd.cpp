#include "desktop/DesktopFrontEnd.h"

#include "desktop/AccessibleFactory.h"
#include "desktop/Artwork.h"
#include "desktop/ClassicStyle.h"
#include "desktop/DesignText.h"
#include "desktop/ErrorBox.h"
#include "desktop/FormView.h"
#include "desktop/FormWidget.h"
#include "desktop/Platform.h"
#include "desktop/Theme.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QWidget>

namespace desktop {

namespace {

constexpr const char* kClassicStyle = "Windows";
constexpr const char* kIcon = ":/icons/calcolo-mentale-32.png";
// The installed desktop entry's id (packaging/), which desktops match windows by.
constexpr const char* kDesktopFileName = "org.example.CalcoloMentale";
// Qt's own catalogue of its words in Italian, from the system's Qt.
constexpr const char* kToolkitTexts = "qtbase_it";

} // namespace

DesktopFrontEnd::DesktopFrontEnd()
{
    if (QStyle* classic = QStyleFactory::create(QString::fromLatin1(kClassicStyle))) {
        QApplication::setStyle(new ClassicStyle(classic));
    }
    QApplication::setPalette(Theme::desktopPalette());
    QApplication::setWindowIcon(QIcon(Artwork::picture(QString::fromLatin1(kIcon))));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // The few words Qt itself puts on the screen (an entry field's context
    // menu, a scroll bar's menu, the error box's button) are Italian like
    // every other text, whatever the locale: the drill is Italian, not the
    // machine. Without the catalogue they stay in Qt's English.
    if (m_toolkitTexts.load(QString::fromLatin1(kToolkitTexts),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_toolkitTexts);
    }
    AccessibleFactory::install();
    // The program ends with its main window, not with its last visible one.
    QApplication::setQuitOnLastWindowClosed(false);
}

DesktopFrontEnd::~DesktopFrontEnd() = default;

std::unique_ptr<WindowView> DesktopFrontEnd::createWindow(Form& form, const FormDesign& design)
{
    return std::make_unique<FormView>(form, design);
}

void DesktopFrontEnd::showBox(std::string_view title, std::string_view message,
                              const WindowView* owner)
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    // The box belongs to the window the child was using, and stays above it.
    QWidget* parent = owner != nullptr ? &static_cast<const FormView*>(owner)->widget() : nullptr;
    ErrorBox::report(designText(title), message, parent);
}

int DesktopFrontEnd::exec()
{
    return QApplication::exec();
}

void DesktopFrontEnd::quit()
{
    QApplication::quit();
}

std::string DesktopFrontEnd::executablePath() const
{
    return pathText(Platform::executablePath());
}

std::string DesktopFrontEnd::pathText(const QByteArray& nativePath)
{
    return frameText(QFile::decodeName(nativePath));
}

std::string DesktopFrontEnd::lowerCase(std::string_view text) const
{
    return frameText(designText(text).toLower());
}

} // namespace desktop
