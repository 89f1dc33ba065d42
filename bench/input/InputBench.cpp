// Huge input, measured from inside the program: a long text pasted into an
// entry field, then "VAI", until the error box or the verdict has been painted.
// Usage: input_bench operand-digits|operand-mixed|answer [CHARACTERS]
// Prints one line of figures; run it through run.sh, one process per case, so
// that the peak resident memory is that of the case alone.

#include "desktop/DesktopFrontEnd.h"
#include "desktop/EntryFieldWidget.h"
#include "desktop/FormWidget.h"
#include "desktop/LabelWidget.h"
#include "drill/Drill.h"
#include "frame/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <time.h>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Default text length when no CHARACTERS argument is given: 1048576 characters.
constexpr qsizetype kMebibyte = 1024 * 1024;
// After the result has been painted, the process's processor time over this many milliseconds is
// read, to show whether work goes on once the result is on screen.
constexpr int kBusyAfterMs = 3000;
// Upper bound for waitFor: a condition still false after two minutes counts as a failure, and main
// returns 1.
constexpr int kPatienceMs = 120000;

// main picks the case by name, and any name other than "answer" or "operand-mixed" selects
// OperandDigits.
enum class Case
{
    OperandDigits, // every character a digit: the conversion fails only at the end
    OperandMixed,  // letters, digits and blanks: the message wraps at its blanks
    Answer,        // zeros then 7: a valid answer to 3 + 4, judged right
};

// Processor time of the whole process, all threads together, in milliseconds; for example tv_sec 2
// and tv_nsec 500000000 give 2500.
double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The high-water mark of this process's resident memory in KiB, so it never goes down between
// readings; stol skips the blanks after "VmHWM:" and stops at " kB". Gives -1 when no such line is
// read.
long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

QString longText(Case which, qsizetype length)
{
    QString text;
    text.reserve(length);
    if (which == Case::Answer) {
        // Zeros and then a single 7, so the text's value is 7; a length of 4 gives "0007".
        text.fill(QLatin1Char('0'), length - 1);
        text.append(QLatin1Char('7'));
        return text;
    }
    if (which == Case::OperandDigits) {
        // Digits cycle 0 to 9, so a length of 12 gives "012345678901".
        for (qsizetype i = 0; i < length; ++i) {
            text.append(QLatin1Char(static_cast<char>('0' + i % 10)));
        }
        return text;
    }
    static const QString words[] = {QStringLiteral("abc "), QStringLiteral("12345 "),
                                    QStringLiteral("ventitre "), QStringLiteral("x9 ")};
    // Whole words are appended until the length is reached, then the end is cut, so the last word
    // may be partial; a length of 6 gives "abc 12".
    for (qsizetype i = 0; text.size() < length; ++i) {
        text.append(words[i % 4]);
    }
    text.truncate(length);
    return text;
}

// Runs the event loop until `done` says so; the time at which it first did.
// `done` is asked after every event of the watched kind reaching any widget
// of the watched window, once the event has been handled (a zero timer).
class PaintWatch : public QObject
{
public:
    // Installed on the application, the filter sees events for every object, not only for the
    // watched widgets.
    explicit PaintWatch(std::function<bool(QWidget&)> isWatched) : m_isWatched(std::move(isWatched))
    {
        qApp->installEventFilter(this);
    }

    bool painted() const { return m_painted; }
    std::chrono::steady_clock::time_point at() const { return m_at; }
    // Called once, from the zero timer, after painted() has become true.
    std::function<void()> whenPainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // m_armed lets only the first matching paint schedule the timer, and later paints are
        // ignored. Because the timer runs once the paint event has been handled, at() is taken
        // after the drawing and not when the paint was queued.
        if (!m_painted && !m_armed && event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_isWatched(*static_cast<QWidget*>(watched))) {
            m_armed = true;
            QTimer::singleShot(0, this, [this] {
                m_at = std::chrono::steady_clock::now();
                m_painted = true;
                if (whenPainted) {
                    whenPainted();
                }
            });
        }
        // Never consumes the event, so the watched widgets paint as usual.
        return false;
    }

private:
    std::function<bool(QWidget&)> m_isWatched;
    bool m_armed = false;
    bool m_painted = false;
    std::chrono::steady_clock::time_point m_at;
};

void click(QWidget* element)
{
    // Presses at the element's centre, mapped into its window's coordinates and sent to that
    // window's native window, as a real click would arrive.
    QTest::mouseClick(element->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      element->mapTo(element->window(), element->rect().center()));
}

void typeText(QWidget* window, const char* text)
{
    for (; *text != '\0'; ++text) {
        // Each character becomes a key click on the window, and the widget with focus receives it.
        QTest::keyClick(window->windowHandle(), *text);
    }
}

// The elements of a window by their design names.
template <class Widget = QWidget> Widget* named(QWidget& window, const char* name)
{
    return window.findChild<Widget*>(QString::fromLatin1(name));
}

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer waited;
    waited.start();
    // Handles events in slices of at most 50 ms until the condition holds or kPatienceMs has
    // passed.
    while (!condition() && waited.elapsed() < kPatienceMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Asks again at the end, so a condition that became true during the last slice still counts.
    return condition();
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt sees only the program name, so the case and length arguments are never taken for Qt
    // options.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qt(qtArgc, qtArgv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: input_bench operand-digits|operand-mixed|answer [CHARS]\n");
        return 2;
    }
    const std::string name = argv[1];
    const Case which = name == "answer"          ? Case::Answer
                       : name == "operand-mixed" ? Case::OperandMixed
                                                 : Case::OperandDigits;
    // stoll throws on an argument that is not a number.
    const qsizetype length = argc > 2 ? std::stoll(argv[2]) : kMebibyte;

    desktop::DesktopFrontEnd desktop;
    Application application(desktop);
    Drill drill(application);
    drill.start();
    QWidget& Formcen = *desktop.widget(drill.Formcen);
    QWidget& Formcan = *desktop.widget(drill.Formcan);
    if (!QTest::qWaitForWindowExposed(&Formcen)) {
        std::fprintf(stderr, "the exercise window did not show\n");
        return 1;
    }
    // Lets the first paints finish before the memory reading used as the starting point.
    QTest::qWait(200);
    const long residentBefore = peakResidentKiB();

    // Addition; the long text goes where the case says, "0" or 3, 4 elsewhere.
    click(named(Formcen, "SpeedButton1"));
    // The clipboard is filled before the other steps, so the Ctrl+V below pastes this text.
    QApplication::clipboard()->setText(longText(which, length));
    const bool answerCase = which == Case::Answer;
    // In the answer case the operands 3 and 4 are typed and confirmed first, and the long text
    // becomes the answer in Edit3; otherwise it goes into Edit1.
    if (answerCase) {
        named<desktop::EntryFieldWidget>(Formcen, "Edit1")->selectAll();
        typeText(&Formcen, "3");
        click(named(Formcen, "SpeedButton5"));
        typeText(&Formcen, "4");
        click(named(Formcen, "SpeedButton6"));
    }
    auto* field = named<desktop::EntryFieldWidget>(Formcen, answerCase ? "Edit3" : "Edit1");
    // With everything selected, the paste replaces the field's content instead of adding to it.
    field->selectAll();

    // Created only now, so the paint timed is the first one of this field after the paste.
    PaintWatch fieldPainted([field](QWidget& widget) { return &widget == field; });
    const auto pasteStart = std::chrono::steady_clock::now();
    QTest::keyClick(Formcen.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    // pasteDone covers only the synchronous handling of the key; the field is painted later, from
    // the event loop.
    const auto pasteDone = std::chrono::steady_clock::now();
    if (!waitFor([&] { return fieldPainted.painted(); })) {
        std::fprintf(stderr, "the entry field was not painted after the paste\n");
        return 1;
    }
    if (!answerCase) {
        click(named(Formcen, "SpeedButton5"));
        click(named(Formcen, "SpeedButton6"));
    }
    // Lets the effects of the clicks settle before VAI is timed.
    QTest::qWait(200);

    QRect boxPlace;
    QRect available;
    qsizetype boxTextLength = 0;
    bool okVisible = false;
    bool okFocused = false;
    // The answer case waits for any paint in the result window; the other cases wait for a paint
    // in any message box.
    PaintWatch answered([&](QWidget& widget) {
        return answerCase ? widget.window() == &Formcan
                          : qobject_cast<QMessageBox*>(widget.window()) != nullptr;
    });
    // Reads the box's geometry, text length and OK button, then closes it with Ok so that its
    // modal loop ends and the program can go on. When no modal message box is active, nothing is
    // read and the figures keep their zero values.
    answered.whenPainted = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxPlace = box->frameGeometry();
            available = box->screen()->availableGeometry();
            boxTextLength = box->text().size();
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // OK counts as visible only when its whole rectangle, in global coordinates, lies
            // inside the screen's available area.
            okVisible = ok != nullptr && ok->isVisible() &&
                        available.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
            okFocused = ok != nullptr && ok->hasFocus();
            box->done(QMessageBox::Ok);
        }
    };
    const double processorBefore = processorMs();
    const auto goStart = std::chrono::steady_clock::now();
    click(named(Formcen, "SpeedButton7"));
    // When the handler shows the box modally inside itself, the click returns only after
    // whenPainted has closed it, so this figure then includes the wait for the paint.
    const auto goReturned = std::chrono::steady_clock::now();
    if (!waitFor([&] { return answered.painted(); })) {
        std::fprintf(stderr, "nothing was painted after VAI\n");
        return 1;
    }
    // Processor time of all threads from just before the click up to the paint.
    const double processorToPaint = processorMs() - processorBefore;
    const double processorAtPaint = processorMs();
    // qWait keeps the event loop running, so any work the program still does in these seconds
    // counts in processorAfter.
    QTest::qWait(kBusyAfterMs);
    const double processorAfter = processorMs() - processorAtPaint;

    // The MB figures are KiB divided by 1024 as integers, so 1536 KiB prints as 1.
    std::printf("%-15s chars=%lld paste=%.0f ms field-painted=%.0f ms  VAI->%s=%.0f ms "
                "(handler %.0f ms, cpu %.0f ms)  cpu-in-%ds-after=%.0f ms  "
                "peak-rss before=%ld MB end=%ld MB",
                name.c_str(), static_cast<long long>(length),
                Milliseconds(pasteDone - pasteStart).count(),
                Milliseconds(fieldPainted.at() - pasteStart).count(),
                answerCase ? "verdict-painted" : "box-painted",
                Milliseconds(answered.at() - goStart).count(),
                Milliseconds(goReturned - goStart).count(), processorToPaint, kBusyAfterMs / 1000,
                processorAfter, residentBefore / 1024, peakResidentKiB() / 1024);
    if (answerCase) {
        // In the answer case the verdict label's size and text length are reported instead of the
        // box.
        const auto* answer = named<desktop::LabelWidget>(Formcan, "Label2");
        std::printf("  answer label %dx%d text=%lld\n", answer->width(), answer->height(),
                    static_cast<long long>(answer->text().size()));
    } else {
        std::printf("  box %dx%d at %d,%d in %dx%d, message=%lld chars, OK %s%s\n",
                    boxPlace.width(), boxPlace.height(), boxPlace.x(), boxPlace.y(),
                    available.width(), available.height(), static_cast<long long>(boxTextLength),
                    okVisible ? "on screen" : "OFF SCREEN", okFocused ? ", focused" : "");
    }
    return 0;
}
