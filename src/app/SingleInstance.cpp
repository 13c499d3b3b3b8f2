#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

const QByteArray ShowRequest = "show\n";
const QByteArray Shown = "shown\n";
constexpr int AnswerWaitMs = 5000;
const QString NamePrefix = QStringLiteral("miravel-");
const QString SocketSuffix = QStringLiteral(".socket");

QString RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QString() : folder;
}

// One line from the socket, up to the wait; empty when none came whole.
QByteArray ReadAnswerLine(QLocalSocket& socket, const QElapsedTimer& waited)
{
    QByteArray answer;
    while (!answer.endsWith('\n') && waited.elapsed() <= AnswerWaitMs) {
        if (!socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, AnswerWaitMs - waited.elapsed()))))
            break;
        answer += socket.readAll();
    }
    return answer.endsWith('\n') ? answer : QByteArray();
}

// The display this run belongs to, as a file-name part: the X display
// without its screen number (":0.0" and ":0" are one display), or the
// Wayland socket.
QString DisplayKey()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        display.remove(QRegularExpression(QStringLiteral("\\.[0-9]+$")));
    }
    if (display.isEmpty())
        display = QGuiApplication::platformName();
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return QGuiApplication::platformName() + QLatin1Char('-') + display;
}

}  // namespace

SingleInstance::SingleInstance()
{
    connect(&Server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = Server.nextPendingConnection())
            Answer(socket);
    });
}

SingleInstance::~SingleInstance() = default;

std::optional<int> SingleInstance::HandOver(bool startInTray)
{
    const QString folder = RuntimeFolder();
    if (folder.isEmpty())
        return std::nullopt;
    const QString base = QDir(folder).filePath(NamePrefix + DisplayKey());
    SocketPath = base + SocketSuffix;

    Lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Held for the whole run: never stale by age, only when its process is
    // gone.
    Lock->setStaleLockTime(0);
    if (Lock->tryLock(0)) {
        Listen();
        return std::nullopt;
    }
    if (Lock->error() != QLockFile::LockFailedError) {
        // No lock can be made here; run alone rather than not at all.
        std::fprintf(stderr, "Miravel: cannot keep to one run per display (no lock in %s)\n", qPrintable(folder));
        Lock.reset();
        return std::nullopt;
    }
    Lock.reset();
    if (startInTray)
        return 0;
    return AskToShow();
}

void SingleInstance::Listen()
{
    // A socket file left by a killed run would make listening fail.
    QLocalServer::removeServer(SocketPath);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!Server.listen(SocketPath))
        std::fprintf(stderr, "Miravel: later starts cannot reach this one (%s)\n", qPrintable(Server.errorString()));
}

void SingleInstance::Answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine())
            return;
        const QByteArray line = socket->readLine();
        if (line == ShowRequest) {
            emit ShowRequested();
            socket->write(Shown);
        } else if (Handler) {
            if (const std::optional<std::string> answer = Handler(line.toStdString()))
                socket->write(answer->data(), static_cast<qint64>(answer->size()));
        }
        socket->disconnectFromServer();
    });
}

std::optional<int> SingleInstance::AskToShow()
{
    // The running one may hold the lock but not listen yet: try for a while.
    QElapsedTimer waited;
    waited.start();
    QLocalSocket socket;
    while (true) {
        socket.connectToServer(SocketPath);
        if (socket.waitForConnected(500))
            break;
        if (waited.elapsed() > AnswerWaitMs) {
            std::fprintf(stderr, "Miravel runs already on this display but does not answer.\n");
            return 1;
        }
        QThread::msleep(100);
    }
    socket.write(ShowRequest);
    if (ReadAnswerLine(socket, waited) != Shown) {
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
    // a run that was killed refuses the connection at once.
    const QStringList sockets =
        QDir(folder).entryList({NamePrefix + QLatin1Char('*') + SocketSuffix}, QDir::System | QDir::Hidden);
    for (const QString& name : sockets) {
        QLocalSocket socket;
        socket.connectToServer(QDir(folder).filePath(name));
        if (!socket.waitForConnected(500))
            continue;
        QElapsedTimer waited;
        waited.start();
        socket.write(request.data(), static_cast<qint64>(request.size()));
        if (!socket.waitForBytesWritten(AnswerWaitMs) && socket.bytesToWrite() > 0)
            continue;
        const QByteArray answer = ReadAnswerLine(socket, waited);
        if (!answer.isEmpty() && taken(answer.toStdString()))
            return true;
    }
    return false;
}
