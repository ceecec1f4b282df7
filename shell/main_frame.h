#pragma once

#include <QMainWindow>

class CVELMDoc;
class QAction;

// The main window: it carries the document's commands until the screens
// arrive.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kFileNew = 57600;
  static constexpr int kFileOpen = 57601;
  static constexpr int kFileSave = 4312;
  static constexpr int kAppExit = 57665;

  explicit CMainFrame(CVELMDoc& doc, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Runs a menu command by its id; false when the id is not one of ours.
  bool OnCommand(int commandId);
  QAction* actionFor(int commandId) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* AddCommand(QMenu* menu, const QString& text, int commandId, const QKeySequence& shortcut = {});

  CVELMDoc& doc_;
};
