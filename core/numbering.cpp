/*
 * Builds the priority pop-up as a plain run and a starred run in a second column, with commands
 * that ApplyNumber can turn back into number and star.
 */
#include "core/numbering.h"

#include <string>

namespace velm {

PopupMenu BuildNumberMenu(int count, int current, bool must, bool grayPlain) {
  PopupMenu menu;
  for (int i = 1; i <= count; ++i) {
    MenuItem item;
    item.text = std::to_string(i);
    item.command = i;
    // With current 2 and must set, "2*" (command 202) is checked and "2" is not.
    item.checked = i == current && !must;
    item.enabled = !grayPlain;
    menu.items.push_back(item);
  }
  for (int i = 1; i <= count; ++i) {
    MenuItem item;
    item.text = std::to_string(i) + "*";
    item.command = kMustNumberBase + i;
    item.checked = i == current && must;
    item.newColumn = i == 1;
    menu.items.push_back(item);
  }
  return menu;
}

}  // namespace velm
