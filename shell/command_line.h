#pragma once

#include <string>
#include <vector>

// What the program was asked to do when it was started.
enum class ShellCommand { New, Open, Print, PrintTo, Dde, Unregister };

struct CommandLineInfo {
  bool showSplash = true;
  bool runEmbedded = false;
  bool runAutomated = false;
  ShellCommand command = ShellCommand::New;
  std::string fileName;
  std::string printerName;
  std::string driverName;
  std::string portName;
};

// Arguments after the program's name. "/x" and "-x" are switches; the first
// other argument is the plan, and after "pt" the next three name the printer,
// driver and port.
CommandLineInfo ParseCommandLine(const std::vector<std::string>& arguments);
