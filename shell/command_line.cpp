#include "shell/command_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

const char* const kSwitchNames[] = {"pt", "p", "Unregister", "Unregserver", "dde", "Embedding", "Automation"};

// A switch name in any letter case makes a switch; the print switches act
// only in their own case.
bool IsKnownSwitch(const std::string& name) {
  return std::any_of(std::begin(kSwitchNames), std::end(kSwitchNames),
                     [&name](const char* known) { return SameIgnoringCase(name, known); });
}

void ParseSwitch(const std::string& name, CommandLineInfo& info) {
  if (name == "pt") {
    info.command = ShellCommand::PrintTo;
  } else if (name == "p") {
    info.command = ShellCommand::Print;
  } else if (SameIgnoringCase(name, "Unregister") || SameIgnoringCase(name, "Unregserver")) {
    info.command = ShellCommand::Unregister;
  } else if (SameIgnoringCase(name, "dde")) {
    info.command = ShellCommand::Dde;
  } else if (SameIgnoringCase(name, "Embedding")) {
    info.runEmbedded = true;
    info.showSplash = false;
  } else if (SameIgnoringCase(name, "Automation")) {
    info.runAutomated = true;
    info.showSplash = false;
  }
}

// The first plain argument is the file; with print-to the next three are the
// printer, driver and port, in that order.
void ParseParameter(const std::string& value, CommandLineInfo& info) {
  if (info.fileName.empty()) {
    info.fileName = value;
  } else if (info.command == ShellCommand::PrintTo && info.printerName.empty()) {
    info.printerName = value;
  } else if (info.command == ShellCommand::PrintTo && info.driverName.empty()) {
    info.driverName = value;
  } else if (info.command == ShellCommand::PrintTo && info.portName.empty()) {
    info.portName = value;
  }
}

// On Linux a path starts with "/", so "/" introduces a switch only when a
// switch name follows; "-" always does.
bool IsSwitch(const std::string& argument) {
  if (argument.empty()) return false;
  if (argument[0] == '-') return true;
  return argument[0] == '/' && IsKnownSwitch(argument.substr(1));
}

}  // namespace

CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLineInfo info;
  for (const std::string& argument : arguments) {
    if (IsSwitch(argument)) {
      ParseSwitch(argument.substr(1), info);
    } else {
      ParseParameter(argument, info);
    }
  }
  if (info.command == ShellCommand::New && !info.fileName.empty()) info.command = ShellCommand::Open;
  return info;
}
