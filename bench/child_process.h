#pragma once

#include <string>
#include <vector>

// What a finished child process said on its standard output and the
// processor time it took, every thread counted.
struct ChildRun {
  std::string said;
  double cpuMs = 0;
};

// Runs the program at `arguments[0]` with `environment` until it ends; its
// standard error goes nowhere. A child that says nothing for `patienceMs` is
// ended. Throws when it cannot be started or does not end well.
ChildRun RunChild(std::vector<std::string> arguments, std::vector<std::string> environment, int patienceMs = 30000);

// Arguments or an environment as a new program takes them, ended by a null
// pointer; they point into `texts`.
std::vector<char*> PointersInto(std::vector<std::string>& texts);
// The environment of this process.
std::vector<std::string> OwnEnvironment();
// A program beside this one.
std::string SiblingPath(const char* name);
