#include "shell/print_kinds.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/screen_address.h"

namespace {

struct ScreenKind {
  int group;
  int screen;
  int kind;
};

constexpr std::array kScreenKinds{
    ScreenKind{1, 101, 2},      ScreenKind{1, 102, 3},      ScreenKind{1, 103, 23},     ScreenKind{2, 201, 5},
    ScreenKind{2, 202, 6},      ScreenKind{2, 203, 7},      ScreenKind{2, 204, 8},      ScreenKind{2, 205, 43},
    ScreenKind{2, 207, 29},     ScreenKind{3, 3, 9},        ScreenKind{4, 401, 11},     ScreenKind{4, 402, 12},
    ScreenKind{4, 403, 13},     ScreenKind{4, 404, 14},     ScreenKind{4, 407, 30},     ScreenKind{4, 408, 63},
    ScreenKind{5, 501, 16},     ScreenKind{5, 502, 17},     ScreenKind{6, 601, 19},     ScreenKind{6, 602, 20},
    ScreenKind{7, 702, 21},     ScreenKind{7, 703, 22},     ScreenKind{7, 704, 28},     ScreenKind{8, 801, 47},
    ScreenKind{8, 802, 48},     ScreenKind{9, 901, 24},     ScreenKind{9, 902, 25},     ScreenKind{9, 903, 26},
    ScreenKind{9, 904, 27},     ScreenKind{1000, 1001, 28}, ScreenKind{1000, 1002, 29}, ScreenKind{1000, 1003, 30},
    ScreenKind{1000, 1004, 31}, ScreenKind{1000, 1005, 32}, ScreenKind{1000, 1006, 33}, ScreenKind{1100, 1103, 37},
    ScreenKind{1100, 1104, 38}, ScreenKind{1100, 1105, 39}, ScreenKind{1100, 1106, 40}, ScreenKind{1100, 1109, 41},
    ScreenKind{1200, 1201, 49}, ScreenKind{1200, 1202, 53}, ScreenKind{1200, 1203, 56}, ScreenKind{1200, 1204, 59},
};

constexpr std::array kNoPrintScreen{206, 405, 701, 902, 1101, 1102, 1107, 1108, 1110};

// Single screens and inclusive ranges on which Print Section is greyed.
constexpr std::array<std::pair<int, int>, 10> kNoPrintSection{{{206, 206},
                                                               {405, 405},
                                                               {408, 408},
                                                               {501, 502},
                                                               {601, 602},
                                                               {701, 704},
                                                               {801, 802},
                                                               {901, 904},
                                                               {1101, 1110},
                                                               {1201, 1204}}};

template <typename Container>
bool Contains(const Container& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

int PrintScreenKind(int group, int screen) {
  const auto found = std::find_if(kScreenKinds.begin(), kScreenKinds.end(), [&](const ScreenKind& entry) {
    return entry.group == group && entry.screen == screen;
  });
  return found == kScreenKinds.end() ? 0 : found->kind;
}

int PrintSectionKind(int group) {
  switch (group) {
    case group::kDaily:
      return 1;
    case group::kWeekly:
      return 4;
    case group::kMonthly:
      return 9;
    case group::kProject:
      return 10;
    case group::kFulfillment:
      return 47;
    case group::kDecisionMaker:
      return 42;
    default:
      return 0;
  }
}

bool CanPrintScreen(int group, int screen) { return group != group::kHome && !Contains(kNoPrintScreen, screen); }

bool CanPrintSection(int group, int screen) {
  if (group == group::kHome) return false;
  return std::none_of(kNoPrintSection.begin(), kNoPrintSection.end(), [screen](const std::pair<int, int>& range) {
    return screen >= range.first && screen <= range.second;
  });
}

int ZuviPrintOptionsMode(int group, int screen) {
  if (group != group::kZuvi) return 0;
  switch (screen) {
    case 702:
    case 704:
      return 21;
    case 703:
      return 22;
    default:
      return 0;
  }
}
