#pragma once

#include <QPlainTextEdit>

#include "core/popup_menu.h"
#include "core/quick_capture.h"
#include "core/velm_doc.h"
#include "shell/command_target.h"

// The home screen's quick-capture pad (control 1019): free text kept with
// the plan, whose selection can be sent as a captured item to today's day,
// today's week or a project. It answers the Edit commands itself, through
// the program's clipboard.
class CQuickCaptureEdit : public QPlainTextEdit, public CommandTarget, public QuickCapturePad {
  Q_OBJECT

 public:
  explicit CQuickCaptureEdit(QWidget* parent);

  std::string PadText() const override;
  void SetPadText(const std::string& text) override;

  bool OnUpdateCommand(int commandId, CommandState& state) override;
  void OnCommand(int commandId) override;

  // The pop-up as it stands now.
  velm::PopupMenu BuildMenu() const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Send(int commandId);
};
