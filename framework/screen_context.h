#pragma once

#include <vector>

#include "categories/zuvi_screens.h"
#include "core/palm_user.h"
#include "core/screen_ids.h"
#include "framework/screen_services.h"
#include "projects/project_view.h"

class CVELMDoc;
class GroupRecord;
class QWidget;

// What a screen needs of the program around it: the open plan's document,
// the way to other screens, the Palm user's files, the sounds, the record
// each group shows, and the ZUVI screens. The main view answers it; the
// module windows hand it to every screen and pane they make, so none
// reaches for the main window. The project list's operations tell it of
// the current project (ProjectView), which the project group shows.
class ScreenContext : public velm::Navigator, public velm::ProjectView {
 public:
  virtual CVELMDoc& Document() = 0;
  virtual ScreenAddress Shown() const = 0;
  using velm::Navigator::GoTo;
  void GoTo(const ScreenAddress& address) { GoTo(address.group, address.screen, address.date); }
  // Shows the shown address again, so every screen fetches what changed.
  virtual void RefreshScreen() = 0;

  // The Palm user as last read; ReadPalmUser reads the settings again.
  virtual const PalmUser& Palm() const = 0;
  virtual const PalmUser& ReadPalmUser() = 0;

  // A wave sound, played only while "Play Sounds" is on.
  virtual void PlaySound(int wave) = 0;
  // Edit > Large Fonts: the journal entry is written in the large text font.
  virtual bool LargeJournalFonts() const = 0;

  // The record a group's screens show, which the group's module window
  // keeps (made now if it was not); only for a group that keeps one.
  virtual GroupRecord& RecordOf(int group) = 0;
  // The group's banner and bar, which hear of its record beside its
  // module window.
  virtual std::vector<QWidget*> GroupWindows(int group) = 0;

  // The program-wide ZUVI screens, as other sections open a category there.
  virtual velm::ZuviChoice& Zuvi() = 0;
};
