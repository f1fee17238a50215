/*
 * Lets one program per user and display serve the later starts. The constructor tries the lock:
 * the start that gets it listens on the socket, and one that does not sends its request there and
 * waits for the answer. The listening side answers each request and then emits started(). When no
 * place, lock or answer is to be had, handedOver() stays false and the start runs on its own.
 */
#include "ui/running_instance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A start waits this long for the running program to answer; then it runs on its own.
constexpr int AnswerMs = 3000;
// A request is one line: "open PATH-IN-HEX" or "raise".
constexpr qint64 LongestRequest = 2 * 4096 + 16;
// handOver() takes nothing but exactly these bytes for success.
constexpr char Answer[] = "ok\n";

// Hex keeps a path with spaces or line breaks on the one line of a request: "a\n" becomes "610a".
// The casts keep bytes above 127 from giving a negative index.
std::string hexOf(const std::string& bytes)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += Hex[static_cast<unsigned char>(c) >> 4];
        hex += Hex[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// Turns hexOf() back; an odd length gives nothing, and so does a pair strtol does not read to its
// end, such as "4g".
std::optional<std::string> bytesOf(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair(hex.substr(i, 2));
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2)
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Only the same user's programs are listened to, and talked to.
bool sameUser(qintptr descriptor)
{
    ucred peer {};
    socklen_t length = sizeof peer;
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
            && peer.uid == ::getuid();
}

// The file a start names, absolute, since the running program has another working folder.
std::string requestOf(const std::vector<std::string>& arguments)
{
    // No argument, or more than one, only brings the window forward.
    if (arguments.size() != 1)
        return "raise\n";
    std::error_code unknown;
    const std::filesystem::path absolute = std::filesystem::absolute(arguments.front(), unknown);
    return "open " + hexOf(unknown ? arguments.front() : absolute.string()) + "\n";
}

bool handOver(const MeetingPlace& place, const std::vector<std::string>& arguments)
{
    // One deadline for connecting, writing and reading together, not one for each.
    const QDeadlineTimer deadline(AnswerMs);
    QLocalSocket socket;
    // The first start may still be setting up its socket.
    do {
        socket.connectToServer(QString::fromStdString(place.socket));
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        // Back to the unconnected state, from which the next round can connect again.
        socket.abort();
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    if (socket.state() != QLocalSocket::ConnectedState || !sameUser(socket.socketDescriptor()))
        return false;
    socket.write(QByteArray::fromStdString(requestOf(arguments)));
    if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
        return false;
    QByteArray answer;
    while (!answer.endsWith('\n')
           && socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
        answer += socket.readAll();
    return answer == Answer;
}

} // namespace

std::optional<MeetingPlace> meetingPlaceOf(const char* runtimeFolder, const char* display)
{
    // Without an absolute folder and a named display there is no common place to meet.
    if (!runtimeFolder || runtimeFolder[0] != '/' || !display || !display[0])
        return std::nullopt;
    // ":0", "localhost:10.0" or "wayland-0" as a file name.
    std::string name = display;
    // ":0" becomes "_0"; a slash is replaced too, so the name adds no folder to the path.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            c = '_';
    const std::string stem = std::string(runtimeFolder) + "/kelvaro-" + name;
    return MeetingPlace {stem + ".socket", stem + ".lock"};
}

std::optional<MeetingPlace> meetingPlaceHere()
{
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return meetingPlaceOf(std::getenv("XDG_RUNTIME_DIR"),
                          wayland && wayland[0] ? wayland : std::getenv("DISPLAY"));
}

RunningInstance::RunningInstance(const std::optional<MeetingPlace>& place,
                                 const std::vector<std::string>& arguments)
{
    if (!place)
        return;
    // Close-on-exec, because a flock lives as long as any copy of its descriptor: a child program
    // that inherited it would hold the lock on.
    lock_ = ::open(place->lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0)
        return;
    // Does not wait: a lock held elsewhere means that another program runs. On success the
    // descriptor stays open, and the lock held, until the destructor.
    if (::flock(lock_, LOCK_EX | LOCK_NB) == 0) {
        listen(*place);
        return;
    }
    ::close(lock_);
    // Keeps the destructor from closing the number a second time.
    lock_ = -1;
    handedOver_ = handOver(*place, arguments);
}

RunningInstance::~RunningInstance()
{
    // The server goes before the lock: the other way round, a new start could set up its socket
    // under this name while the old one is still being closed.
    if (server_)
        server_->close();
    if (lock_ >= 0)
        ::close(lock_);
}

void RunningInstance::listen(const MeetingPlace& place)
{
    // The lock is ours: a socket still there is a dead program's.
    const QString name = QString::fromStdString(place.socket);
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name))
        return;
    connect(server_, &QLocalServer::newConnection, this, &RunningInstance::receive);
}

void RunningInstance::receive()
{
    // One signal can stand for several waiting connections.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!sameUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        // A start that connects and says nothing is not waited for.
        QTimer::singleShot(AnswerMs, socket, [socket] { socket->abort(); });
        // Runs at each arrival until a whole line is there; a line still open beyond
        // LongestRequest ends the connection.
        const auto serve = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > LongestRequest)
                    socket->abort();
                return;
            }
            const std::string line = socket->readLine(LongestRequest).trimmed().toStdString();
            // Answered before started() is emitted: its receiver may take long, for example over a
            // dialog, and the other start waits only AnswerMs.
            socket->write(Answer);
            socket->flush();
            socket->disconnectFromServer();
            if (line == "raise")
                emit started(std::nullopt);
            else if (line.starts_with("open "))
                if (const auto path = bytesOf(std::string_view(line).substr(5)))
                    emit started(*path);
        };
        connect(socket, &QLocalSocket::readyRead, this, serve);
        serve(); // what came with the connection
    }
}
