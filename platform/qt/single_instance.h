#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace velm {

// One running copy of the program per user: the first listens on a local
// socket; a later start asks it to raise its window and ends.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket's name; the default is per user.
  explicit SingleInstance(QString serverName = DefaultServerName(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when another copy answered and was asked to show itself.
  bool HandOverToRunningInstance();
  // Starts answering later starts; false when the socket cannot be set up.
  bool Listen();

  static QString DefaultServerName();

 signals:
  void raiseRequested();

 private:
  QString serverName_;
  QLocalServer* server_ = nullptr;
};

}  // namespace velm
