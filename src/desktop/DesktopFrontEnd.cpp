#include "desktop/DesktopFrontEnd.h"

#include "desktop/AccessibleFactory.h"
#include "desktop/ActivationEvents.h"
#include "desktop/Artwork.h"
#include "desktop/ClassicStyle.h"
#include "desktop/DesignText.h"
#include "desktop/DesktopWindow.h"
#include "desktop/ErrorBoxDialog.h"
#include "desktop/FormWidget.h"
#include "desktop/KeypadWindow.h"
#include "desktop/Platform.h"
#include "desktop/ScreenReaderStatus.h"
#include "desktop/SpeechVoice.h"
#include "desktop/Theme.h"
#include "frame/OnOffChoice.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace desktop {

namespace {

constexpr const char* kClassicStyle = "Windows";
constexpr const char* kIcon = ":/icons/calcolo-mentale-32.png";
// The installed desktop entry's id (packaging/), which desktops match windows by.
constexpr const char* kDesktopFileName = "org.example.CalcoloMentale";
// Qt's own catalogue of its words in Italian, from the system's Qt.
constexpr const char* kToolkitTexts = "qtbase_it";

} // namespace

DesktopFrontEnd::DesktopFrontEnd(bool withKeypad) : m_withKeypad(withKeypad)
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

void DesktopFrontEnd::connect(WindowEvents& events)
{
    m_events = &events;
    m_activation = std::make_unique<ActivationEvents>(
        events, [this](const QObject* qtWindow) { return windowOf(qtWindow); });
}

std::unique_ptr<ToolkitWindow> DesktopFrontEnd::createWindow(Form& form, const FormDesign& design)
{
    return windowDrawnBy(form, std::make_unique<FormWidget>(events(), form, design));
}

std::unique_ptr<ToolkitWindow> DesktopFrontEnd::windowDrawnBy(Form& form,
                                                              std::unique_ptr<FormWidget> widget)
{
    m_windows.emplace_back(&form, widget.get());
    return std::make_unique<DesktopWindow>(std::move(widget), [this, &form] { windowGone(form); });
}

void DesktopFrontEnd::showErrorBox(std::string_view title, std::string_view message,
                                   const Form* owner, std::function<void()> answered)
{
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    // The box belongs to the window the child was using, and stays above it.
    QWidget* parent = owner != nullptr ? widget(*owner) : nullptr;
    ErrorBoxDialog::report(designText(title), message, parent);
    answered();
}

void DesktopFrontEnd::placeKeypad(const KeypadRoom& room)
{
    if (!m_withKeypad) {
        return;
    }
    if (m_keypad == nullptr) {
        m_keypad = std::make_unique<KeypadWindow>(events());
    }
    m_keypad->place(room);
}

FormWidget* DesktopFrontEnd::widget(const Form& form) const
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(),
                                    [&form](const auto& each) { return each.first == &form; });
    return found != m_windows.end() ? found->second : nullptr;
}

Form* DesktopFrontEnd::windowOf(const QObject* qtWindow) const
{
    const auto found =
        std::find_if(m_windows.begin(), m_windows.end(), [qtWindow](const auto& each) {
            return each.second == qtWindow || each.second->windowHandle() == qtWindow;
        });
    return found != m_windows.end() ? found->first : nullptr;
}

void DesktopFrontEnd::windowGone(const Form& form)
{
    std::erase_if(m_windows, [&form](const auto& each) { return each.first == &form; });
}

int DesktopFrontEnd::exec()
{
    return QApplication::exec();
}

void DesktopFrontEnd::chooseVoice(const OnOffChoice& choice)
{
    if (!choice.isOn() || m_speech) {
        return;
    }
    m_speech = std::make_unique<SpeechVoice>();
    m_screenReader = std::make_unique<ScreenReaderStatus>();
    speakWith(*m_speech);
}

bool DesktopFrontEnd::screenReaderRuns() const
{
    return m_screenReader && m_screenReader->on();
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
