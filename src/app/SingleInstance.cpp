/*
 * Keeps one run per display by a lock file and a local socket, both named after the display.
 * HandOver decides the role: the run that gets the lock listens, a later one asks over the socket
 * and gives back an exit status. In the listening run, requests arrive at Answer, which serves the
 * show request itself and passes others to the handler. AskEachRunning needs no instance and goes
 * through the sockets of the user's displays.
 */
#include "app/SingleInstance.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const QByteArray ShowRequest = "show\n";
const QByteArray Shown = "shown\n";
constexpr int AnswerWaitMs = 5000;
const QString NamePrefix = QStringLiteral("miravel-");
const QString SocketSuffix = QStringLiteral(".socket");

// An empty result stands for no usable folder; both callers give up on it.
QString RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QString() : folder;
}

// The display this run belongs to, as a file-name part: the X display
// without its screen number (":0.0" and ":0" are one display), or the
// Wayland socket.
QString DisplayKey()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const QStringView screen = QStringView(display).mid(dot + 1);
        // ":0.0" has its last dot after the colon and digits behind it, so it becomes ":0"; in
        // "host.local:0" the dot comes before the colon and stays. The empty check matters because
        // all_of accepts an empty range.
        const bool screenNumber = dot > colon && !screen.isEmpty() &&
                                  std::all_of(screen.begin(), screen.end(), [](QChar c) { return c.isDigit(); });
        if (colon >= 0 && screenNumber)
            display.truncate(dot);
    }
    if (display.isEmpty())
        display = QGuiApplication::platformName();
    // A slash or colon must not reach the file name: ":0" becomes "_0".
    for (QChar& c : display) {
        const bool kept =
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!kept)
            c = QLatin1Char('_');
    }
    return QGuiApplication::platformName() + QLatin1Char('-') + display;
}

}  // namespace

SingleInstance::SingleInstance()
    : Server([this](const QByteArray& request) { return Answer(request); })
{
}

SingleInstance::~SingleInstance() = default;

std::optional<int> SingleInstance::HandOver(bool startInTray)
{
    const QString folder = RuntimeFolder();
    if (folder.isEmpty())
        return std::nullopt;
    const QString base = QDir(folder).filePath(NamePrefix + DisplayKey());
    // Set before the lock is tried, as both Listen and AskToShow use it.
    SocketPath = base + SocketSuffix;

    Lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Held for the whole run: never stale by age, only when its process is
    // gone.
    Lock->setStaleLockTime(0);
    // Tries without waiting. On success the member keeps the lock as long as this object lives.
    if (Lock->tryLock(0)) {
        Listen();
        return std::nullopt;
    }
    // LockFailedError means that another run holds the lock; other errors mean that none could be
    // made.
    if (Lock->error() != QLockFile::LockFailedError) {
        // No lock can be made here; run alone rather than not at all.
        std::fprintf(stderr, "Miravel: cannot keep to one run per display (no lock in %s)\n", qPrintable(folder));
        Lock.reset();
        return std::nullopt;
    }
    // This object never got the lock, so dropping it leaves the holder's lock file alone.
    Lock.reset();
    if (startInTray)
        return 0;
    return AskToShow();
}

void SingleInstance::Listen()
{
    if (const std::optional<QString> failed = Server.Listen(SocketPath))
        std::fprintf(stderr, "Miravel: later starts cannot reach this one (%s)\n", qPrintable(*failed));
}

QByteArray SingleInstance::Answer(const QByteArray& request)
{
    if (request == ShowRequest) {
        // Directly connected slots have run by the time the answer goes back.
        emit ShowRequested();
        return Shown;
    }
    // Show requests are served even before a handler is set; others then get an empty answer.
    if (!Handler)
        return {};
    const std::optional<std::string> answer = Handler(request.toStdString());
    return answer ? QByteArray::fromStdString(*answer) : QByteArray();
}

std::optional<int> SingleInstance::AskToShow()
{
    const std::optional<QByteArray> answer = AskLocal(SocketPath, ShowRequest, AnswerWaitMs);
    if (!answer) {
        std::fprintf(stderr, "Miravel runs already on this display but does not answer.\n");
        return 1;
    }
    if (*answer != Shown) {
        std::fprintf(stderr, "Miravel runs already on this display but did not show its window.\n");
        return 1;
    }
    return 0;
}

void SingleInstance::SetRequestHandler(RequestHandler handler)
{
    Handler = std::move(handler);
}

bool SingleInstance::AskEachRunning(const std::string& request, const std::function<bool(const std::string&)>& taken)
{
    const QString folder = RuntimeFolder();
    if (folder.isEmpty())
        return false;
    // Every display's run listens on a socket of its own; a socket left by
    // a run that was killed refuses the connection at once, so each is
    // tried once.
    const QStringList sockets =
        QDir(folder).entryList({NamePrefix + QLatin1Char('*') + SocketSuffix}, QDir::System | QDir::Hidden);
    for (const QString& name : sockets) {
        const std::optional<QByteArray> answer =
            AskLocal(QDir(folder).filePath(name), QByteArray::fromStdString(request), AnswerWaitMs, OneConnectTry);
        // No answer, or one that taken turns down, leads on to the next socket.
        if (answer && taken(answer->toStdString()))
            return true;
    }
    return false;
}
