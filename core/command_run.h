#pragma once

#include <vector>

namespace velm {

// Commands for the numbered entries of a menu, one each however many there
// are: entry k takes the k-th id from `first` on, passing over the ids the
// menu's other commands hold, so no entry is lost or mistaken for another.
class CommandRun {
 public:
  // Ids first..last that belong to other commands, in ascending order.
  struct Taken {
    int first;
    int last;
  };

  CommandRun(int first, std::vector<Taken> taken) : first_(first), taken_(std::move(taken)) {}

  int Command(int entry) const;
  // The entry a command stands for, or -1.
  int Entry(int command) const;

 private:
  int first_;
  std::vector<Taken> taken_;
};

}  // namespace velm
