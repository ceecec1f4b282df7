/*
 * Keeps the message texts in a table fixed at compile time and finds one by its number. Load
 * searches kTable from the front, so the entries need no order, though an id entered twice would
 * give its first text. The texts are string literals, so the views handed out stay valid for the
 * whole run.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The program's numbered texts, as its message boxes show them.
namespace velm::strings {

struct Entry {
  int id;
  std::string_view text;
};

// The array's length is deduced from its entries, so adding a text needs no count changed.
inline constexpr std::array kTable{
    Entry{1,
          "The ending time must be greater than or equal to the starting time and the description can not be "
          "blank."},
    Entry{3, "You must enter a description for the project."},
    Entry{4, "You must enter an outcome first."},
    Entry{5, "You must enter an action first."},
    Entry{14, "An important file could not be found. Please reinstall Dalen Corvans' Velm Wendrel."},
    Entry{15, "What type of Area of Management is"},
    Entry{16, "You must enter a name for this Area of Focus."},
    Entry{17,
          "You have entered incomplete ZUVI! information. Please completely fill out the Category Division, "
          "Category of Improvement \\ Fulfillment, and Must Outcome fields."},
    Entry{18, "Printer output will be formatted for the VELM Jr forms."},
    Entry{19, "Printer output will NOT be formatted for the VELM Jr forms."},
    Entry{23,
          "You have already scheduled an event during some or all of this time. Select 'OK' to let the events "
          "overlap or select 'Cancel' to reschedule this event."},
    Entry{61447, "You must enter a name for this Assessment."},
    Entry{61448, "The maximum number of checked items may not exceed 3."},
    Entry{61449, "\"You must enter a name for this Decision.\""},
};

// The text of a string id; empty for an id the table does not hold.
constexpr std::string_view Load(int id) {
  const auto found = std::find_if(kTable.begin(), kTable.end(), [id](const Entry& entry) { return entry.id == id; });
  // Load(2) passes ids 1 and 3, runs to the end and gives an empty view, so a caller can test for
  // an unknown id with empty().
  return found == kTable.end() ? std::string_view() : found->text;
}

}  // namespace velm::strings
