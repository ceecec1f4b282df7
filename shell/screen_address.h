#pragma once

#include "platform/dates.h"

class CPrintContext;
class QFont;

// Screen groups: every screen of the program belongs to one.
namespace group {
inline constexpr int kHome = 0;
inline constexpr int kDaily = 1;
inline constexpr int kWeekly = 2;
inline constexpr int kMonthly = 3;
inline constexpr int kProject = 4;
inline constexpr int kJournal = 5;
inline constexpr int kCommunication = 6;
inline constexpr int kZuvi = 7;
inline constexpr int kFulfillment = 8;
inline constexpr int kEnterprise = 9;
inline constexpr int kDecisionMaker = 1000;
inline constexpr int kOpportunity = 1100;
inline constexpr int kDrivingForce = 1200;
}  // namespace group

// The group's default screen; the home screen is always shown with it.
inline constexpr int kDefaultScreen = -1;

// What every window of a screen group answers: the address shown, the screen
// font and, for content windows, its printed pages.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  virtual void SetView(int group, int screen, velm::Time date) = 0;
  virtual void SetScreenFont(const QFont& /*font*/) {}
  virtual int GetPageCount(CPrintContext& /*context*/) { return 0; }
  virtual void PrintPage(CPrintContext& /*context*/) {}
};
