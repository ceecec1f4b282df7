/*
 * Runs the whole program under seeded random input and returns the faults found. It first makes a
 * start plan and a Palm user in an emptied folder and installs answering services that share one
 * Dice. Each turn of the loop then moves a simulated clock, lets EventPicker act, lets
 * ModalAnswerer clear what stayed open, and checks the answer time, the main window and the drawn
 * grids. Finally it leaves by File > Exit, destroys the program and checks the plan it saved. The
 * services are declared before the program, so they outlive it.
 */
#include "tests/monkey/monkey_run.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <cstdio>
#include <optional>
#include <utility>

#include "bench/large_plan.h"
#include "core/plan_file.h"
#include "core/velm_doc.h"
#include "framework/screen_services.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/qt/settings_profile.h"
#include "shell/main_frame.h"
#include "shell/velm_app.h"
#include "tests/monkey/after_run_checks.h"
#include "tests/monkey/event_picker.h"
#include "tests/monkey/modal_answerer.h"
#include "tests/monkey/random_answers.h"
#include "tests/monkey/user_hand.h"
#include "tests/palm/palm_fixtures.h"
#include "tests/support/drawn_rows.h"
#include "tests/support/sample_plan.h"
#include "tests/support/scoped_planner_dialogs.h"

namespace velm::monkey {
namespace {

// The program's clock moves on by this much with every event, so the
// automatic save comes now and then and a long run passes midnight.
constexpr TimeSpan kSecondsPerEvent = 5;

// A start with a plan named: nothing to ask, no other copy, nothing to register.
class RunStartup : public StartupServices {
 public:
  // False lets this start go on by itself instead of handing the plan to another copy.
  bool HandOverToRunningInstance() override { return false; }
  StartupChoice RunStartupDialog() override { return StartupChoice::Quit; }
  void ShowSplash(bool) override {}
  void RegisterFileType() override {}
  bool UnregisterFileType() override { return false; }
};

// The run's first plan in its folder: the sample plan around today, the
// benchmark's ten years ending about today, or a copy of a plan file.
std::optional<std::string> WriteStartPlan(const std::string& which, const std::string& folder, Time today) {
  const std::string path = folder + "/plan.kvx";
  if (which != "small" && which != "decade") {
    if (!QFile::copy(QString::fromStdString(which), QString::fromStdString(path))) return std::nullopt;
    // A copy takes over the permissions of its source, so a plan that was read-only is made
    // writable before the run starts.
    QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner);
    return path;
  }
  // Only the sample plan is built around today; the large one takes no date from here.
  const Plan plan = which == "small" ? test::SamplePlan(today) : MakeLargePlan(1);
  // WriteFileAtomically returns an error, so a true value means failure.
  if (WriteFileAtomically(path, WritePlanFile(plan, {}))) return std::nullopt;
  return path;
}

// A Palm Desktop user beside the plan, named in the settings, so the Palm
// entries of the screens are offered and run: categories, addresses, a date
// book event in the sample plan's days and memos to import.
bool WritePalmUser(const std::string& folder, Time today, Profile& profile) {
  namespace fixtures = test::palm;
  const std::string user = folder + "/Palm/Ann";
  const std::vector<fixtures::FixtureCategory> categories{{1, "Business", "Bus"}, {2, "Personal", "Pers"}};
  test::ByteBuilder datebook;
  fixtures::FileHeader(datebook, categories, 15, 15);
  // Tomorrow from nine to ten: 9 * 3600 is 32,400 seconds and 10 * 3600 is 36,000 seconds into the
  // day.
  fixtures::DatebookRecord(datebook, static_cast<std::int32_t>(AddDays(today, 1) + 9 * 3600),
                           static_cast<std::int32_t>(AddDays(today, 1) + 10 * 3600), "Call the bank");
  const std::pair<const char*, std::vector<std::uint8_t>> files[] = {
      {"/address/address.dat",
       fixtures::AddressFile(categories, {fixtures::Person("Corvans", "Ann", 1), fixtures::Person("", "Nameless", 1),
                                          fixtures::Person("Field", "Sam", 2)})},
      {"/datebook/datebook.dat", datebook.bytes()},
      {"/memopad/memopad.dat",
       fixtures::MemoFile(categories, {{"Buy stamps. Post the parcel.", 1, 0}, {"Rain all day", 2, 0}, {"Gone", 1, 0x81}})},
  };
  for (const auto& [name, bytes] : files) {
    const std::string path = user + name;
    // The path up to its last slash is the file's folder, which must exist before the file is
    // written; mkpath also makes the folders above it.
    if (!QDir().mkpath(QString::fromStdString(path.substr(0, path.rfind('/'))))) return false;
    if (WriteFileAtomically(path, bytes)) return false;
  }
  // Named only once all the files are there, so the settings do not point at a half-written user.
  profile.WriteString(kSettingsSection, "Palm", user);
  return true;
}

std::string Replay(const RunSettings& settings, int events) {
  // Takes the number of events that really ran, so a run ended by the minutes or by a fault can be
  // replayed by count, which does not depend on the machine's speed.
  return "make monkey SEED=" + std::to_string(settings.seed) + " PLAN=" + settings.plan +
         " EVENTS=" + std::to_string(events);
}

}  // namespace

std::vector<std::string> RunMonkey(const RunSettings& settings) {
  const std::string files = settings.folder + "/files";
  // Whatever the folder held is deleted, the last run's log, plan and settings included, so old
  // files cannot affect a replay.
  QDir(QString::fromStdString(settings.folder)).removeRecursively();
  QDir().mkpath(QString::fromStdString(files));
  // Opening the log does not create folders, so this comes after mkpath.
  EventLog log(settings.folder + "/events.log");
  if (!log.ok()) return {"cannot write in " + settings.folder};
  log.Line("seed " + std::to_string(settings.seed) + ", plan " + settings.plan);

  Time now = MakeLocalTime(2026, 12, 15, 10);
  // The clock reads now by reference, so adding to now in the loop moves the program's time. From
  // ten in the morning, midnight is 50,400 seconds away, which is 10,080 events.
  const ScopedClock clock([&now] { return now; });
  const std::optional<std::string> planPath = WriteStartPlan(settings.plan, files, GetToday());
  if (!planPath) return {"cannot make the plan " + settings.plan + " in " + files};

  // One engine serves the events and all the answers. A draw added or left out anywhere shifts the
  // ones after it, and the seed then replays another run.
  Dice dice(settings.seed);
  const ProgramSounds sounds;
  RandomUi ui(dice, log, files);
  SetScreenUi(&ui);
  RandomMenus menus(dice, log);
  const ScopedScreenService<PopupMenuTracker> menusInstalled(menus);
  SeededNumbers numbers(dice);
  const ScopedScreenService<RandomNumbers> numbersInstalled(numbers);
  RandomPrintDialogs printDialogs(dice, log);
  RandomPlannerDialogs plannerDialogs(dice, log);
  SettingsProfile profile(QString::fromStdString(settings.folder + "/settings.conf"));
  // Written before the program starts, so the Palm setting is there when it first reads its
  // settings.
  if (!WritePalmUser(files, GetToday(), profile)) return {"cannot write the Palm user in " + files};
  RunStartup startup;
  WidgetActions actions(dice, log);
  ModalAnswerer answerer(dice, log, actions);
  // Started before the program, so that a dialog opened during its start is answered too.
  answerer.Start();

  std::vector<std::string> faults;
  std::string savedPlan;
  int events = 0;
  {
    CVELMApp app(ui, profile, startup);
    if (!app.InitInstance({*planPath})) {
      SetScreenUi(nullptr);
      return {"the program did not start on " + *planPath};
    }
    CMainFrame& frame = *app.mainFrame();
    frame.SetPrintDialogs(&printDialogs);
    frame.printer().setOutputFormat(QPrinter::PdfFormat);
    // Printing goes to a file, so no printer is needed. It lies in the folder DropFile picks from,
    // so it may be dropped on the window later.
    frame.printer().setOutputFileName(QString::fromStdString(files + "/printed.pdf"));
    frame.resize(1024, 768);
    frame.show();
    QApplication::setActiveWindow(&frame);
    QApplication::processEvents();

    EventPicker picker(dice, log, actions, frame, files);
    QElapsedTimer running;
    running.start();
    const auto timeLeft = [&] {
      // Both limits hold together and one that is not positive is switched off: 200 events and 0
      // minutes stops after 200 events. Minutes are real time, not the simulated clock. With both
      // switched off the loop ends only at a fault.
      return (settings.events <= 0 || events < settings.events) &&
             (settings.minutes <= 0 || running.elapsed() < static_cast<qint64>(settings.minutes * 60000));
    };
    std::pair<qint64, std::string> slowest{0, {}};
    while (timeLeft()) {
      log.StartEvent(++events);
      now += kSecondsPerEvent;
      // Now the planner's dialogs answer at once, now the real ones show.
      std::optional<test::ScopedPlannerDialogs<RandomPlannerDialogs>> answered;
      if (dice.Percent(60)) answered.emplace(plannerDialogs);
      picker.Next();
      // Handles what the event left in the queue first, so windows and menus it opened are there
      // for the answerer to find.
      AsInput([] { QApplication::processEvents(); });
      answerer.AnswerWhatIsOpen();
      // Read after the event's dialogs and menus are dealt with, so time spent on those counts for
      // this event as well.
      const qint64 took = TakeSlowestAnswer();
      if (took > slowest.first) slowest = {took, log.eventLine()};
      if (settings.slowMs > 0 && took > settings.slowMs) {
        faults.push_back("an input took " + std::to_string(took) + " ms to answer: " + log.eventLine());
        log.Detail("slow: " + std::to_string(took) + " ms");
      }
      // Exit is kept out of the random choices, so a window gone at this point is a fault. The
      // loop stops because there is nothing left to act on.
      if (!frame.isVisible()) {
        faults.push_back("the main window closed at: " + log.eventLine());
        break;
      }
      // Compared once the event is fully answered. The run ends at the first difference, so the
      // fault names the event that brought it about.
      if (const std::string drawn = test::ShownGridsDifference(frame); !drawn.empty()) {
        faults.push_back("after event " + std::to_string(events) +
                         " a grid draws what its model does not answer: " + drawn + " (" + log.eventLine() + ")");
        log.Detail("drawn: " + drawn);
        break;
      }
    }

    // The end: the plan's file writable again, as a user would mend it, and
    // File > Exit; a plan without a file is saved where the user says.
    log.StartEvent(events + 1);
    ui.SetFinishing();
    if (!app.doc().path().empty()) {
      QFile::setPermissions(QString::fromStdString(app.doc().path()), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Exit may leave the window open, for instance when a question is answered with cancel. Ctrl+S
    // is then tried before the next attempt, and after three attempts it is a fault.
    for (int attempt = 0; attempt < 3 && frame.isVisible(); ++attempt) {
      picker.Exit();
      QApplication::processEvents();
      if (frame.isVisible()) picker.Run("Ctrl+S");
    }
    if (frame.isVisible()) faults.push_back("File > Exit left the main window open");
    std::printf("monkey: %d events, the slowest answer %lld ms: %s\n", events, static_cast<long long>(slowest.first),
                slowest.second.c_str());
    // Copied while the document still exists. It stays empty when the plan never got a file, which
    // CheckSavedPlan reports.
    savedPlan = app.doc().path();
    answerer.Stop();
  }
  // Done after the block has destroyed the program and before ui itself goes out of scope.
  SetScreenUi(nullptr);
  for (const std::string& dialog : answerer.stuckDialogs()) faults.push_back("a dialog would not close: " + dialog);
  // The plan is opened again only now that the program is gone. The second copy goes beside the
  // log, not among the run's files.
  for (const std::string& fault : CheckSavedPlan(savedPlan, settings.folder)) faults.push_back(fault);
  log.Line("events " + std::to_string(events) + "; replay: " + Replay(settings, events));
  for (const std::string& fault : faults) log.Line("FAULT " + fault);
  return faults;
}

}  // namespace velm::monkey
