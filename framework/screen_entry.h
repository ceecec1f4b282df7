#pragma once

class QWidget;
class ScreenContext;

// One screen of the program as the screen table lists it: where it stands,
// the Go command that leads to it, what Print Screen prints on it, its
// title and the object name of its window. A screen whose window is not
// built yet has no maker and shows an empty page.
struct ScreenEntry {
  // Which of the document's dates the Go command shows.
  enum class Date { Daily, Weekly };
  using Maker = QWidget* (*)(ScreenContext&, QWidget* parent);

  int group = 0;
  int screen = 0;
  int goCommand = 0;
  // The print kind of Print Screen (0: none) and whether Print Screen and
  // Print Section are offered on the screen.
  int printKind = 0;
  bool printScreen = true;
  bool printSection = true;
  const char* title = "";
  const char* objectName = "";
  Date date = Date::Daily;
  Maker make = nullptr;
};

// The maker of a screen window whose constructor takes the context and the parent.
template <class Screen>
QWidget* MakeScreen(ScreenContext& context, QWidget* parent) {
  return new Screen(context, parent);
}
