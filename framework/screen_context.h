#pragma once

#include <cstdint>

#include "categories/zuvi_screens.h"
#include "core/palm_user.h"
#include "core/screen_ids.h"
#include "framework/screen_services.h"
#include "projects/project_view.h"

class CAssessment;
class CDecision;
class CVELMDoc;

// What a screen needs of the program around it: the open plan's document,
// the way to other screens, the Palm user's files, the sounds, the current
// project, which the project commands tell it of, and the ZUVI screens. The
// main view answers it; the module windows hand it to every screen and pane
// they make, so none reaches for the main window.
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

  virtual int CurrentProject() const = 0;

  // The decision chooser's current decision (null for none), which the
  // decision maker's steps show.
  virtual void SetCurrentDecision(CDecision* /*decision*/) {}
  // The assessment chooser's current assessment (null for none), which the
  // Windows of Opportunity screens show.
  virtual void SetCurrentAssessment(CAssessment* /*assessment*/) {}
  // The project chosen on the Enterprise banner for the monthly overview;
  // the current project stays as it is.
  virtual void SetEnterpriseProject(std::int32_t /*projectId*/) {}

  // The program-wide ZUVI screens, as other sections open a category there.
  virtual velm::ZuviChoice& Zuvi() = 0;
};
