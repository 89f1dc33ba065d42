#include "app/Application.h"

#include "app/AccessibleFactory.h"
#include "app/ApplicationTitle.h"
#include "app/Artwork.h"
#include "app/ClassicStyle.h"
#include "app/ErrorBox.h"
#include "app/Form.h"
#include "app/Platform.h"
#include "app/Theme.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QStyleFactory>

#include <algorithm>

namespace {

constexpr const char* kClassicStyle = "Windows";
constexpr const char* kIcon = ":/icons/calcolo-mentale-32.png";
// The installed desktop entry's id (packaging/), which desktops match windows by.
constexpr const char* kDesktopFileName = "org.example.CalcoloMentale";
// Qt's own catalogue of its words in Italian, from the system's Qt.
constexpr const char* kToolkitTexts = "qtbase_it";

} // namespace

Application::Application()
    : m_title(ApplicationTitle::fromExecutablePath(Platform::executablePath())), m_activation(*this)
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

Application::~Application() = default;

void Application::registerForm(Form& form)
{
    m_forms.push_back(&form);
}

void Application::unregisterForm(Form& form)
{
    m_activation.formGone(form);
    m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &form), m_forms.end());
}

void Application::showForm(Form& form)
{
    m_activation.showByProgram(form);
}

void Application::hideForm(Form& form)
{
    m_activation.hiddenByProgram(form);
    form.hide();
    if (Form* main = mainForm(); main != nullptr && main != &form && main->isVisible()) {
        main->activateWindow();
    }
}

void Application::reportFailure(std::string_view message)
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const QPointer<QWidget> restore = m_activation.windowToRestore();
    // The box belongs to the window the child was using, and stays above it.
    QWidget* owner = restore;
    if (owner == nullptr || !owner->isVisible()) {
        owner = mainForm();
    }
    if (owner != nullptr && !owner->isVisible()) {
        owner = nullptr;
    }
    ErrorBox::report(m_title, message, owner);
    if (restore != nullptr && restore->isVisible()) {
        restore->activateWindow();
    }
}

int Application::exec()
{
    return QApplication::exec();
}

void Application::quit()
{
    QApplication::quit();
}
