#include "platform/qt/LocalRequests.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A request or an answer is one line; a holiday import handed over carries
// up to 100000 dates in its line. Anything longer is not ours.
constexpr std::size_t LineLimit = 8 * 1024 * 1024;
using SteadyClock = std::chrono::steady_clock;

int Remaining(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool AddressFor(const QString& path, sockaddr_un& address)
{
    const QByteArray encoded = path.toLocal8Bit();
    address = {};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || static_cast<std::size_t>(encoded.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    return true;
}

int NewSocket()
{
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// Reads up to the first line end; nothing on a timeout, an error or a line
// over the limit.
std::optional<QByteArray> ReadLine(int descriptor, SteadyClock::time_point deadline)
{
    QByteArray line;
    char buffer[4096];
    while (!line.contains('\n')) {
        pollfd waiting{descriptor, POLLIN, 0};
        const int ready = poll(&waiting, 1, Remaining(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return std::nullopt;
        line.append(buffer, got);
        if (static_cast<std::size_t>(line.size()) > LineLimit)
            return std::nullopt;
    }
    return line.left(line.indexOf('\n') + 1);
}

bool WriteAll(int descriptor, const QByteArray& data)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t put =
            send(descriptor, data.constData() + sent, static_cast<std::size_t>(data.size() - sent), MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        sent += put;
    }
    return true;
}

// The peer must be this user: the socket's folder is private, but a socket
// file kept elsewhere by mistake must not let others in.
bool PeerIsThisUser(int connection)
{
#if defined(SO_PEERCRED)
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (getpeereid(connection, &uid, &gid) != 0)
        return false;
    return uid == getuid();
#endif
}

}  // namespace

// One connection held: what it has sent so far, the answer still to go, and
// the notifiers and the timer that wake the event loop for it.
struct LocalRequestServer::Connection {
    quint64 Id = 0;
    int Descriptor = -1;
    QByteArray Received;
    QByteArray Unsent;
    QSocketNotifier* Readable = nullptr;
    QSocketNotifier* Writable = nullptr;
    QTimer* Silence = nullptr;
};

LocalRequestServer::LocalRequestServer(Answerer answer, QObject* parent)
    : QObject(parent)
    , Answer(std::move(answer))
{
}

LocalRequestServer::~LocalRequestServer()
{
    for (const Connection& connection : Held) {
        delete connection.Readable;
        delete connection.Writable;
        close(connection.Descriptor);
    }
    if (Socket < 0)
        return;
    close(Socket);
    unlink(Path.toLocal8Bit().constData());
}

std::optional<QString> LocalRequestServer::Listen(const QString& path)
{
    sockaddr_un address{};
    if (!AddressFor(path, address))
        return QStringLiteral("the socket's path is too long");
    const int listening = NewSocket();
    if (listening < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    unlink(address.sun_path);
    if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || listen(listening, 8) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        close(listening);
        return reason;
    }
    fcntl(listening, F_SETFL, fcntl(listening, F_GETFL) | O_NONBLOCK);
    Socket = listening;
    Path = path;
    Incoming = new QSocketNotifier(static_cast<qintptr>(Socket), QSocketNotifier::Read, this);
    connect(Incoming, &QSocketNotifier::activated, this, [this] { Accept(); });
    return std::nullopt;
}

int LocalRequestServer::HeldConnections() const
{
    return static_cast<int>(Held.size());
}

void LocalRequestServer::Accept()
{
    while (true) {
        const int connection = accept4(Socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            return;
        if (!PeerIsThisUser(connection)) {
            close(connection);
            continue;
        }
        // The oldest makes room: a crowd of silent peers cannot keep a real
        // request out.
        if (static_cast<int>(Held.size()) >= HeldConnectionLimit)
            Drop(Held.front());
        Hold(connection);
    }
}

void LocalRequestServer::Hold(int descriptor)
{
    Connection& connection = Held.emplace_back();
    connection.Id = ++LastId;
    connection.Descriptor = descriptor;
    connection.Readable = new QSocketNotifier(static_cast<qintptr>(descriptor), QSocketNotifier::Read, this);
    connection.Silence = new QTimer(this);
    connection.Silence->setSingleShot(true);
    const quint64 id = connection.Id;
    connect(connection.Readable, &QSocketNotifier::activated, this, [this, id] {
        if (Connection* held = Find(id))
            ReadFrom(*held);
    });
    connect(connection.Silence, &QTimer::timeout, this, [this, id] {
        if (Connection* held = Find(id))
            Drop(*held);
    });
    connection.Silence->start(SilenceLimitMs);
}

void LocalRequestServer::ReadFrom(Connection& connection)
{
    char buffer[4096];
    while (true) {
        const ssize_t got = read(connection.Descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;  // all that has arrived is read; wait for more
        if (got <= 0) {
            Drop(connection);  // closed or failed before a whole line
            return;
        }
        connection.Received.append(buffer, got);
        const qsizetype end = connection.Received.indexOf('\n');
        if (end >= 0) {
            connection.Readable->setEnabled(false);
            const QByteArray request = connection.Received.left(end + 1);
            connection.Received.clear();
            // The answerer may run the event loop (a message box): the
            // connection waits for it without a time limit, is looked up
            // again after it, and has the limit anew for the answer.
            connection.Silence->stop();
            const quint64 id = connection.Id;
            QByteArray answer = Answer(request);
            if (Connection* held = Find(id)) {
                held->Unsent = std::move(answer);
                held->Silence->start(SilenceLimitMs);
                WriteTo(*held);
            }
            return;
        }
        if (static_cast<std::size_t>(connection.Received.size()) > LineLimit) {
            Drop(connection);
            return;
        }
    }
}

void LocalRequestServer::WriteTo(Connection& connection)
{
    while (!connection.Unsent.isEmpty()) {
        const ssize_t put = send(connection.Descriptor, connection.Unsent.constData(),
                                 static_cast<std::size_t>(connection.Unsent.size()), MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The peer reads slowly: go on when it has made room, within
            // the same time limit.
            if (connection.Writable == nullptr) {
                connection.Writable =
                    new QSocketNotifier(static_cast<qintptr>(connection.Descriptor), QSocketNotifier::Write, this);
                const quint64 id = connection.Id;
                connect(connection.Writable, &QSocketNotifier::activated, this, [this, id] {
                    if (Connection* held = Find(id))
                        WriteTo(*held);
                });
            }
            return;
        }
        if (put <= 0)
            break;
        connection.Unsent.remove(0, put);
    }
    Drop(connection);
}

LocalRequestServer::Connection* LocalRequestServer::Find(quint64 id)
{
    for (Connection& connection : Held) {
        if (connection.Id == id)
            return &connection;
    }
    return nullptr;
}

void LocalRequestServer::Drop(const Connection& connection)
{
    for (auto held = Held.begin(); held != Held.end(); ++held) {
        if (&*held != &connection)
            continue;
        // The notifiers and the timer may be the ones whose signal runs
        // now: they go once the event loop is back.
        for (QObject* waker : std::initializer_list<QObject*>{held->Readable, held->Writable, held->Silence}) {
            if (waker == nullptr)
                continue;
            waker->disconnect(this);
            if (auto* notifier = qobject_cast<QSocketNotifier*>(waker))
                notifier->setEnabled(false);
            waker->deleteLater();
        }
        held->Silence->stop();
        close(held->Descriptor);
        Held.erase(held);
        return;
    }
}

std::optional<QByteArray> AskLocal(const QString& path, const QByteArray& request, int waitMs, LocalConnectTries tries)
{
    sockaddr_un address{};
    if (!AddressFor(path, address))
        return std::nullopt;
    const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::milliseconds(waitMs);
    // The running one may hold its lock but not listen yet: try for a while.
    while (true) {
        const int connection = NewSocket();
        if (connection < 0)
            return std::nullopt;
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            std::optional<QByteArray> answer;
            if (WriteAll(connection, request))
                answer = ReadLine(connection, deadline);
            close(connection);
            return answer;
        }
        close(connection);
        if (tries == OneConnectTry || Remaining(deadline) == 0)
            return std::nullopt;
        QThread::msleep(100);
    }
}
