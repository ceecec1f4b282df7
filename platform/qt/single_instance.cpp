/*
 * Finds a running copy through a local socket with a name known to both. HandOverToRunningInstance
 * must come first and fail before Listen is called, since Listen removes whatever socket has that
 * name.
 */
#include "platform/qt/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace velm {
namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr char kRaiseRequest[] = "raise\n";

}  // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultServerName() { return QString("velm-wendrel-%1").arg(getuid()); }

bool SingleInstance::HandOverToRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  socket.write(kRaiseRequest);
  // Writing only fills a buffer; the wait sends it without an event loop.
  socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Listen() {
  server_ = new QLocalServer(this);
  // This limits the socket to the same user and takes effect only when set before listen.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Nobody answered, so a socket file left by a copy that crashed is stale.
  QLocalServer::removeServer(serverName_);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().contains("raise")) emit raiseRequested();
      });
      // Each socket would otherwise live as long as the server, one more for every later start.
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
  return server_->listen(serverName_);
}

}  // namespace velm
