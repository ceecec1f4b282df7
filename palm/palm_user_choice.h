#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace velm::palm {

// What the Palm user dialog holds while it is open: the users it lists, each
// with its own folder, and the folder a typed name is looked for in.
class PalmUserChoice {
 public:
  // Lists the user folders directly inside the Palm Desktop folder.
  explicit PalmUserChoice(const std::string& desktopFolder);

  // The listed names, sorted.
  std::vector<std::string> Names() const;
  // "Find User...": the user of the chosen file joins the list. The name to
  // select; nullopt when the dialog was cancelled or the message was shown.
  std::optional<std::string> FindUser(Ui& ui);
  // OK: the chosen user's folder; nullopt after the message, and the dialog stays open.
  std::optional<std::string> Accept(const std::string& name, Ui& ui) const;

 private:
  std::map<std::string, std::string> folders_;
  std::string baseFolder_;
};

}  // namespace velm::palm
