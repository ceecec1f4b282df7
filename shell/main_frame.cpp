#include "shell/main_frame.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "core/velm_doc.h"
#include "platform/qt/qt_ui.h"

CMainFrame::CMainFrame(CVELMDoc& doc, QWidget* parent) : QMainWindow(parent), doc_(doc) {
  setObjectName("mainFrame");
  setWindowTitle(velm::kProgramTitle);
  QMenu* file = menuBar()->addMenu("&File");
  AddCommand(file, "&New", kFileNew, QKeySequence::New);
  AddCommand(file, "&Open...", kFileOpen, QKeySequence::Open);
  AddCommand(file, "&Save", kFileSave, QKeySequence::Save);
  file->addSeparator();
  AddCommand(file, "E&xit", kAppExit);
  resize(600, 410 + menuBar()->sizeHint().height());
  CVELMDoc::SetMainWindowDocument(&doc_);
}

CMainFrame::~CMainFrame() {
  if (CVELMDoc::GetDoc() == &doc_) CVELMDoc::SetMainWindowDocument(nullptr);
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int commandId, const QKeySequence& shortcut) {
  QAction* action = menu->addAction(text);
  action->setData(commandId);
  action->setShortcut(shortcut);
  connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
  return action;
}

QAction* CMainFrame::actionFor(int commandId) const {
  for (QAction* action : findChildren<QAction*>()) {
    if (action->data().toInt() == commandId) return action;
  }
  return nullptr;
}

bool CMainFrame::OnCommand(int commandId) {
  switch (commandId) {
    case kFileNew:
      doc_.FileNew();
      return true;
    case kFileOpen:
      doc_.FileOpen();
      return true;
    case kFileSave:
      doc_.FileSave();
      return true;
    case kAppExit:
      close();
      return true;
    default:
      return false;
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The plan is saved without asking; a failed save keeps the window open.
  if (doc_.SaveModified()) {
    event->accept();
  } else {
    event->ignore();
  }
}
