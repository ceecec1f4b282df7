#pragma once

// A command's menu state, worked out just before it is shown or sent.
struct CommandState {
  bool enabled = false;
  bool checked = false;
};

// A window or object on a command's route: the focused text-entry view, the
// main frame, the application. The first that knows a command handles it; a
// command that none knows is greyed.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // True when this target handles the command; it then fills in the state.
  virtual bool OnUpdateCommand(int commandId, CommandState& state) = 0;
  virtual void OnCommand(int commandId) = 0;
};
