/*
 * Plays a first and a second start of the program inside one test process, with two objects that
 * share a name; the process id in that name keeps test runs side by side apart.
 */
#include "platform/qt/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace {

QString UniqueName() { return QString("velm-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(rand()); }

TEST(SingleInstance, ASecondStartAsksTheFirstToShowItself) {
  const QString name = UniqueName();
  velm::SingleInstance first(name);
  ASSERT_FALSE(first.HandOverToRunningInstance());
  ASSERT_TRUE(first.Listen());
  bool raised = false;
  QObject::connect(&first, &velm::SingleInstance::raiseRequested, [&raised] { raised = true; });

  velm::SingleInstance second(name);
  EXPECT_TRUE(second.HandOverToRunningInstance());
  // The signal may need the event loop to arrive, so events are pumped for at most three seconds.
  const QDeadlineTimer deadline(3000);
  while (!raised && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(raised);
}

TEST(SingleInstance, AStaleSocketFromACrashedCopyDoesNotBlockTheStart) {
  const QString name = UniqueName();
  // A plain file stands where the socket would be, with nobody listening behind it.
  QFile leftOver(QDir::tempPath() + "/" + name);
  ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
  leftOver.close();
  velm::SingleInstance next(name);
  EXPECT_FALSE(next.HandOverToRunningInstance());
  EXPECT_TRUE(next.Listen());
}

}  // namespace
