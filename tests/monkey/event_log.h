#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace velm::monkey {

// The run's log. Every action is written before it is carried out and each
// line is flushed at once, so a crash leaves the action that caused it last.
// An event's first line carries its number; what happens inside it (menus,
// message boxes, steps in a dialog) follows indented.
class EventLog {
 public:
  explicit EventLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}
  ~EventLog() {
    if (file_) std::fclose(file_);
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  bool ok() const { return file_ != nullptr; }
  void StartEvent(int number) {
    number_ = number;
    eventLine_.clear();
  }
  // The event's own line the first time, then details.
  void Act(const std::string& text) {
    if (!eventLine_.empty()) return Detail(text);
    eventLine_ = "#" + std::to_string(number_) + " " + text;
    Line(eventLine_);
  }
  void Detail(const std::string& text) { Line("    " + text); }
  void Line(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }
  const std::string& eventLine() const { return eventLine_; }

 private:
  std::FILE* file_;
  int number_ = 0;
  std::string eventLine_;
};

// A text cut to a length that keeps a log line readable, line breaks shown as \n.
std::string Shown(const std::string& text, std::size_t length = 60);

}  // namespace velm::monkey
