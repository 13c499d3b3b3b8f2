#include "platform/qt/DisplayLossWatch.h"

#include "platform/DisplayLoss.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

namespace {

std::atomic<DisplayLossWatch*> Listening{nullptr};
QtMessageHandler Previous = nullptr;

// How long another thread's last words wait for the window thread.
constexpr std::chrono::seconds WindowThreadWait{3};

// Whether the action has run, for a thread that waits for it.
std::mutex RanMutex;
std::condition_variable RanSignal;
bool Ran = false;

bool OnWindowThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// Runs the action on the window thread when another thread asks: an event
// posted to an object of the window thread.
class WindowThreadErrand : public QObject {
public:
    static constexpr QEvent::Type Act = QEvent::User;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != Act)
            return QObject::event(event);
        if (DisplayLossWatch* watch = Listening.load())
            watch->Act();
        return true;
    }
};

std::atomic<QObject*> ActiveErrand{nullptr};

void HearMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (Previous != nullptr)
        Previous(type, context, message);
    if (type != QtWarningMsg || Listening.load() == nullptr)
        return;
    const std::string text = message.toStdString();
    if (!SaysDisplayConnectionLost(text))
        return;
    if (OnWindowThread()) {
        if (DisplayLossWatch* watch = Listening.load())
            watch->Hear(text.c_str());
        return;
    }
    // Another thread (the Wayland client's reader of the connection) ends
    // the process right after saying it. The program's state belongs to
    // the window thread: ask it to act, and hold the end back until it has,
    // or for a few seconds should it be stuck.
    QObject* errand = ActiveErrand.load();
    if (errand == nullptr)
        return;
    QCoreApplication::postEvent(errand, new QEvent(WindowThreadErrand::Act));
    std::unique_lock<std::mutex> lock(RanMutex);
    RanSignal.wait_for(lock, WindowThreadWait, [] { return Ran; });
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> action)
    : Action(std::move(action))
    , Errand(std::make_unique<WindowThreadErrand>())
{
    ActiveErrand.store(Errand.get());
    {
        const std::lock_guard<std::mutex> lock(RanMutex);
        Ran = false;
    }
    Listening.store(this);
    const QtMessageHandler before = qInstallMessageHandler(&HearMessage);
    if (before != &HearMessage)
        Previous = before;
}

DisplayLossWatch::~DisplayLossWatch()
{
    DisplayLossWatch* self = this;
    QObject* errand = Errand.get();
    ActiveErrand.compare_exchange_strong(errand, nullptr);
    if (Listening.compare_exchange_strong(self, nullptr)) {
        qInstallMessageHandler(Previous);
        Previous = nullptr;
    }
}

void DisplayLossWatch::Hear(const char* message)
{
    if (SaysDisplayConnectionLost(message))
        Act();
}

void DisplayLossWatch::Act()
{
    if (Done)
        return;
    // Marked first: a message said while the action runs (its own, or the
    // platform's again) does not start it a second time.
    Done = true;
    Action();
    {
        const std::lock_guard<std::mutex> lock(RanMutex);
        Ran = true;
    }
    RanSignal.notify_all();
}
