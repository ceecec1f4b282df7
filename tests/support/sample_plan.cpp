/*
 * Builds one fully populated plan around a given day, so that screens and stores have something in
 * them to show. SamplePlan creates the plan and passes it by reference through a chain of helpers,
 * each filling one group of records. The helpers share nothing but that plan, and later ones find
 * earlier records by position (project 1, professional area 0, personal area 1), so the order of
 * the calls and of the records made inside them is part of the design. Dates are offsets from the
 * given day and durations are seconds. The week's blocks and roles are typed through the screens'
 * own classes instead of being written into the stores.
 */
#include "tests/support/sample_plan.h"

#include <algorithm>
#include <optional>

#include "journal/plan_commitments.h"
#include "opportunity/more_time_calculator.h"
#include "projects/block_titles.h"
#include "planners/roles_with_actions.h"
#include "planners/weekly_master_plan.h"
#include "tests/support/scripted_grid_services.h"

namespace velm::test {
namespace {

// Hours and minutes on a 24-hour clock. The day is left out because it comes from the day plan the
// event is added to.
struct SampleEvent {
  int startHour, startMinute, endHour, endMinute;
  const char* text;
};

// Turns each row into two clock times through EventTime, which puts them on one fixed date. The
// row {9, 30, 10, 15} becomes 9:30 to 10:15, and which day it belongs to is told only by the
// CDayPlan passed in.
void AddEvents(CDayPlan& day, std::initializer_list<SampleEvent> events) {
  for (const SampleEvent& e : events) {
    day.AddEvent(EventTime(e.startHour, e.startMinute), EventTime(e.endHour, e.endMinute), e.text, nullptr);
  }
}

// A block of the day with its actions, as the Master Plan makes them.
void AddBlock(Plan& plan, CDayPlan& day, const char* outcome, const char* purpose,
              std::initializer_list<const char*> actions) {
  // The day makes the block and gets the whole plan to do it, while the actions below are made in
  // plan.actions. Both end up in the plan's stores, so the helper has nothing to own or free.
  CVELMBlock* block = day.AddNewBlock(plan);
  block->outcome = outcome;
  block->purpose = purpose;
  // The nickname is at most the first 50 characters of the outcome. "Quarterly report sent to the
  // board" has 34, so it is taken whole.
  block->nickName = std::string(outcome).substr(0, 50);
  for (const char* text : actions) block->AddNewAction(plan.actions)->text = text;
}

// The month's outcomes, the first already reached, and its achievements.
void AddMonth(Plan& plan, Time today) {
  CMonthRecord& month = plan.months.FindOrCreateMonth(today);
  month.NewOutcome(plan.actions)->text = "Quarterly report approved by the board";
  // Index 0 is the outcome made one line above, provided the month had none before. Another
  // outcome added to this month earlier would be marked done in its place.
  month.GetOutcome(plan.actions, 0)->done = true;
  month.NewOutcome(plan.actions)->text = "Run 80 km over the month";
  month.NewOutcome(plan.actions)->text = "Summer holiday booked and paid";
  month.NewAchievement(plan.actions)->text = "Choir concert sung without notes";
  month.NewAchievement(plan.actions)->text = "Home office cleared and filed";
}

// The project's first week planned and tracked as far as today: goals met,
// a goal that is the sum of its days, a line for the working days only.
void AddGamePlan(CVELMProject& project) {
  // Dereferenced without a test, so the project must already have its first week's game plan when
  // this is called.
  CGamePlan& week = *project.GetGamePlan(0);
  week.description = "Office ready for the new contract";
  week.SetMust(0, "Order the desk by Wednesday");
  week.SetMust(1, "Keep the mornings free for painting");
  week.SetDayText(0, "Desk in");
  week.SetDayText(1, "Painted");

  CGamePlanSection& office = *week.AddSection();
  // The same words as the outcome of the project block that AddProjectWork makes right after this
  // call. Change both together if the section and the block are to keep matching.
  office.name = "Home office ready before the new contract starts";
  office.notes = "Paint dries overnight";
  CGamePlanLine& paint = *office.AddLine();
  paint.text = "Hours painting";
  // Goals and actuals are passed as text, not numbers, which is what lets a later line hold "yes"
  // for a day.
  paint.SetGoal(0, "2");
  paint.FillGoals("2");
  paint.ToggleTracking();
  paint.SetActual(0, "2");
  paint.SetActual(1, "3");
  CGamePlanLine& boxes = *office.AddLine();
  boxes.text = "Boxes cleared";
  boxes.notes = "Books to the attic";
  const char* const goals[] = {"4", "4", "6", "6", "2"};
  // Fills only days 0 to 4, whose goals add up to 4 + 4 + 6 + 6 + 2 = 22. Days 5 and 6 get no goal
  // from here.
  for (int day = 0; day < 5; ++day) boxes.SetGoal(day, goals[day]);
  boxes.ToggleGoalIsSum();
  boxes.SetActual(0, "5");
  boxes.SetActual(1, "3");

  CGamePlanSection& family = *week.AddSection();
  // These words return as a must outcome of the Workspace category in AddProjectCelebrations.
  family.name = "Quiet office hours agreed with the family";
  CGamePlanLine& hours = *family.AddLine();
  hours.text = "Mornings kept free";
  hours.SetFullWeek(false);
  // The days of this line hold words, so both totals are given as text. "2 of 5" has to agree with
  // the two "yes" entries set below and with the five days of a working week.
  hours.actualTotalText = "2 of 5";
  hours.goalTotalText = "5 of 5";
  hours.SetActual(0, "yes");
  hours.SetActual(1, "yes");
}

// What the project's planning screens show besides its first block: the
// ultimate outcome and purpose, a must outcome with its time, and loose
// captures and communications.
void AddProjectPlanning(Plan& plan, CVELMProject& project, Time today) {
  project.ultimateOutcome = "A home office where a day's work gets done by three";
  project.ultimatePurpose = "To win the new contract's work without giving up the evenings";
  CVELMBlock& light = *project.AddNewBlock(plan.blocks, true);
  light.outcome = "Good light at the desk all day";
  light.nickName = light.outcome;
  light.purpose = "Fewer headaches, longer focus";
  light.leverage = "B";
  light.byWhen = AddDays(today, 5);
  light.hasDate = true;
  // Three and a half hours: 10800 + 1800 = 12600 seconds.
  light.defaultDuration = 3 * 3600 + 30 * 60;
  // Written as std::pair so that each element deduces to a const char* and an int. Both then have
  // the same type although the two literals differ in length, which the braced list needs in order
  // to be looped over.
  for (const auto& [text, minutes] : {std::pair{"Compare desk lamps", 20}, std::pair{"Move the desk to the window", 60}}) {
    CAction& action = *light.AddNewAction(plan.actions);
    action.text = text;
    // Minutes to seconds: 20 becomes 1200 and 60 becomes 3600.
    action.defaultDuration = minutes * 60;
  }
  for (const char* capture : {"Ask the landlord about drilling the walls", "Find a second-hand filing cabinet",
                              "Check the home office tax rules"}) {
    project.AddCapture(plan.actions)->text = capture;
  }
  for (const char* communication : {"Tell Ann the office is ready in two weeks", "Ask Ben to help carry the desk"}) {
    project.AddCommunication(plan.actions)->text = communication;
  }
}

// What the project commits to its weeks and days, with the resources it needs.
void AddProjectCommitments(Plan& plan, CVELMProject& project) {
  // Block 0 is the one AddProjectWork attached before AddProjectPlanning added the block about the
  // light. Running the planning step before that block is attached would put these commitments on
  // the wrong block.
  CVELMBlock& block = *project.GetBlock(plan.blocks, 0, false);
  block.resources = "Desk budget 600, Ben's van on Saturday";
  // Six hours in the project's first week, then four in the week after it.
  block.schedule.SetWeek(plan, project.start, true, 6 * 3600, false);
  block.schedule.SetWeek(plan, AddDays(project.start, 7), true, 4 * 3600, false);
  const char* const resources[] = {"Office supply shop", "Paint, rollers, tape", "30 m of cable, clips"};
  // Needs at least three actions on the block; AddProjectWork makes four and the last is left
  // without resources or a week. Action a goes into week a of the project with a + 1 hours, and
  // onto the third day of that week with half as much. For a = 1 that is two hours in the week
  // starting 7 days in, and one hour on day 9.
  for (int a = 0; a < 3; ++a) {
    CAction& action = *block.GetAction(plan.actions, a);
    action.resources = resources[a];
    action.schedule.SetWeek(plan, AddDays(project.start, 7 * a), true, (a + 1) * 3600, false);
    action.schedule.SetDay(plan, AddDays(project.start, 7 * a + 2), true, (a + 1) * 1800, false);
  }
  // Called once both of the project's blocks have their outcome and nickname, so the titles are
  // composed from finished texts.
  velm::ComposeProjectTitles(project, plan.blocks);
}

// A project block of a professional category, two of its actions scheduled
// onto the day, one of them already done, and the prepared outcome and
// purpose texts the record dialogs pick from.
void AddProjectWork(Plan& plan, Time today) {
  // The first professional area of the plan. Later helpers fetch it again as GetProfessionalAt(0),
  // so no other professional area may be made before it.
  CImprovementArea& area = *plan.areas.NewProfessional();
  area.name = "Corvans Consulting";
  // The first category can take id 0 because there is no other yet. Categories made later ask the
  // area list for the next free id.
  CImprovementCategory& workspace = area.NewCategory(0);
  workspace.name = "Workspace";
  CVELMProject& project = NewSampleProject(plan.projects, "Home office renovation", 4, area.id, workspace.id);
  AddGamePlan(project);

  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = "Home office ready before the new contract starts";
  // The outcome has 48 characters, so the 50-character limit leaves it whole.
  block.nickName = block.outcome.substr(0, 50);
  block.purpose = "Room to do my best work without distraction";
  block.role = "Consultant";
  block.byWhen = AddDays(today, 12);
  block.hasDate = true;
  block.leverage = "A";
  // Two full days, 172800 seconds.
  block.defaultDuration = 2 * 24 * 3600;
  block.keyResult = true;
  // The block was made in the plan's block store, and the project is linked to it by id. This must
  // come before the planning helper adds its own block, so that this one stays at index 0.
  project.AddBlock(plan.blocks, block.id);
  // A zero is a special case in two columns: no minutes means the action is not scheduled, and
  // dueInDays 0 means it gets no date at all, not that it is due today. A negative dueInDays lies
  // in the past.
  const struct {
    const char* text;
    int minutes;
    int dueInDays;
    bool done;
  } actions[] = {{"Order the standing desk", 45, 3, false},
                 {"Paint the walls a light grey", 0, 10, false},
                 {"Run network cable to the desk", 90, 0, false},
                 {"Measure the room", 30, -2, true}};
  for (const auto& each : actions) {
    CAction& action = *block.AddNewAction(plan.actions);
    action.text = each.text;
    action.done = each.done;
    if (each.dueInDays != 0) {
      action.byWhen = AddDays(today, each.dueInDays);
      action.hasDate = true;
    }
    // Three of the four rows have minutes and land on today, with 45, 90 and 30 minutes. Painting
    // the walls has none and gets its time only from AddProjectCommitments.
    if (each.minutes > 0) action.schedule.SetDay(plan, today, true, each.minutes * 60, false);
    action.defaultDuration = each.minutes * 60;
    // Derived from the length: the actions of 45 and 90 minutes become musts, those of 0 and 30 do
    // not.
    action.must = each.minutes >= 45;
  }
  // Planning adds the second block and commitments then fills the first one and composes the
  // titles, so the titles see both blocks.
  AddProjectPlanning(plan, project, today);
  AddProjectCommitments(plan, project);

  for (const char* outcome : {"Run a half marathon by October", "Read one book a month",
                              "A vegetable garden that feeds us through the summer"}) {
    // Entered with -1 for both area and category, whereas the two outcomes after these name the
    // professional kind and the Workspace category.
    plan.outcomeLists.AddEntry(outcome, -1, -1);
  }
  for (const char* outcome : {"Desk set up for long hours of focused work", "A quiet corner for client calls"}) {
    plan.outcomeLists.AddEntry(outcome, kProfessionalArea, workspace.id);
  }
  for (const char* purpose : {"So the board decides on facts", "Room to think clearly",
                              "To stay healthy and strong for my family"}) {
    plan.purposes.AddPurpose(purpose);
  }
}

// The project group's other records: two more projects in the chooser (the
// first stays current), a project block and must outcomes to celebrate,
// one of them inside a key result area.
void AddProjectCelebrations(Plan& plan) {
  // Making a project also makes it the current one, so the id is remembered here and set again
  // after the two new ones. Without that, the garden project would be current, and the block below
  // and the one in AddWeekCaptures would go to it. The projects now stand in a fixed order that
  // later helpers index: 0 home office, 1 website relaunch, 2 summer garden.
  const std::int32_t current = plan.projects.GetCurrentId();
  NewSampleProject(plan.projects, "Website relaunch", 8);
  NewSampleProject(plan.projects, "Summer garden", 12);
  plan.projects.SetCurrentProject(current, nullptr);

  CVELMProject& project = *plan.projects.GetCurrentProject();
  CVELMBlock& sold = *project.AddNewBlock(plan.blocks, false);
  sold.outcome = "Old desk sold and collected";
  sold.nickName = sold.outcome;
  sold.accomplished = true;

  // Ids start one above the highest in use, so new must outcomes do not collide with those already
  // in the areas. If the highest is 7, numbering begins at 8. AddZuviAreas works its start out
  // again in the same way.
  std::int32_t nextMustOutcomeId = plan.areas.HighestMustOutcomeId() + 1;
  PlanLinks links{nextMustOutcomeId, &plan.actions, &plan.projects, &plan.outcomeLists};
  // The Workspace category from AddProjectWork, so that helper must have run.
  CMasterCategory& workspace = *plan.areas.GetProfessionalAt(0)->categories[0];
  CMustOutcome& hours = workspace.NewMustOutcome(links);
  hours.text = "Quiet office hours agreed with the family";
  CKeyResultArea& clients = workspace.NewKRA();
  clients.name = "Clients";
  CMustOutcome& retainers = clients.NewMustOutcome(links);
  retainers.text = "Three new retainer clients signed";
  // The first personal area, found later as GetPersonalAt(0) with Health as its category 0.
  // AddDrivingForce must add its personal areas after it.
  CFulfillmentArea& family = *plan.areas.NewPersonal();
  family.name = "Family";
  CFulfillmentCategory& health = family.NewCategory(plan.areas.NextFreeCategoryId());
  health.name = "Health";
  CMustOutcome& walks = health.NewMustOutcome(links);
  walks.text = "An evening walk together every day";
  // Covers three kinds of holder: a professional category, a key result area inside it and a
  // personal category.
  for (CMustOutcome* sent : {&hours, &retainers, &walks}) sent->accomplished = true;
}

// Takes the category id from the whole area list and not from the area alone, so ids stay distinct
// across areas. The reference returned lets the caller go on adding key results to the new
// category.
CImprovementCategory& AddImprovementCategory(Plan& plan, CImprovementArea& area, const char* name,
                                             const char* owner, const char* vision, const char* purpose) {
  CImprovementCategory& category = area.NewCategory(plan.areas.NextFreeCategoryId());
  category.name = name;
  category.owner = owner;
  category.vision = vision;
  category.purpose = purpose;
  return category;
}

// The level of the area shows in which texts are empty. A company has no department and no team, a
// department has no team, and a team has all three. The names of the upper levels must be repeated
// exactly for the areas to belong together.
CImprovementArea& AddCompanyArea(Plan& plan, const char* name, const char* company, const char* department,
                                 const char* team) {
  CImprovementArea& area = *plan.areas.NewCompany();
  area.name = name;
  area.company = company;
  area.department = department;
  area.team = team;
  return area;
}

// Must outcomes on every horizon tab, with the marks of a project and a
// block made of them, a second key result area, and captured items waiting
// to be sorted.
// The Enterprise screens' records: the website relaunch's key results with
// their leverage, dates and weekly time, and commitments on the Master
// Commit board for the months ahead.
void AddEnterprise(Plan& plan, Time today) {
  // The website relaunch, which AddProjectCelebrations made as the second project.
  CVELMProject& relaunch = *plan.projects.GetAt(1);
  const struct {
    const char* outcome;
    const char* leverage;
    int dueInDays;
    bool accomplished;
  } results[] = {{"New site live with the shop", "JD", 40, false},
                 {"Hosting contract signed", "JD", -3, true},
                 {"Search ranking in the top ten", "KL", 75, false}};
  for (const auto& each : results) {
    CVELMBlock& block = *relaunch.AddNewBlock(plan.blocks, true);
    block.outcome = each.outcome;
    // Cut to 20 characters, which here does shorten the texts: "New site live with the shop"
    // becomes "New site live with t". The nickname therefore differs from the outcome, unlike in
    // the other project blocks.
    block.nickName = std::string(each.outcome).substr(0, 20);
    block.purpose = "More orders from the web";
    block.leverage = each.leverage;
    // An offset of -3 puts the hosting contract's date before today; it is also the one result
    // marked accomplished.
    block.byWhen = AddDays(today, each.dueInDays);
    block.hasDate = true;
    block.accomplished = each.accomplished;
    block.keyResult = true;
    block.defaultDuration = 4 * 3600;
    for (int week = 0; week < 3; ++week) {
      // One day in each of the project's first three weeks, with growing time: 3600, 7200 and
      // 10800 seconds on days 0, 7 and 14 from the start.
      block.schedule.SetDay(plan, AddDays(relaunch.start, 7 * week), true, (week + 1) * 3600, false);
    }
    CAction& action = *block.AddNewAction(plan.actions);
    action.text = std::string("Brief the team on: ") + each.outcome;
    action.leverage = "JD";
    action.defaultDuration = 3600;
  }
  velm::ComposeProjectTitles(relaunch, plan.blocks);

  const struct {
    // A column number counted from 0. Two rows share column 0, which therefore gets two cells, and
    // 11 is the highest used here.
    int month;
    const char* text;
  } commitments[] = {{0, "Close the Q2 books"},     {0, "Hire a web designer"}, {1, "Launch the new site"},
                     {2, "Trade fair in Hamburg"},  {4, "Budget for next year"}, {11, "Annual review"}};
  for (const auto& each : commitments) plan.monthlyMatrix.AddCell(each.month, kPalettePaleYellow)->text = each.text;
}

// Takes the links by reference from AddZuviAreas, so the must outcomes of both functions are made
// through one set of links. Both categories must already exist.
void AddZuviHorizons(Plan& plan, PlanLinks& links, CImprovementCategory& workspace, CImprovementCategory& service) {
  // The holder is generic because must outcomes are added to categories and key result areas of
  // different types. The return type is spelled out as a reference: with plain deduction the
  // caller would get a copy, and the marks set on desk and mornings below would be lost.
  const auto add = [&links](auto& holder, const char* text, std::int32_t horizon) -> CMustOutcome& {
    CMustOutcome& mustOutcome = holder.NewMustOutcome(links);
    mustOutcome.text = text;
    mustOutcome.horizon = horizon;
    return mustOutcome;
  };
  CMustOutcome& desk = add(workspace, "Standing desk and a second monitor", k90Day);
  desk.projectMade = true;
  desk.blockMade = true;
  add(workspace, "Office lease renewed on better terms", k6Month);
  add(workspace, "A quiet room for client calls", k1Year);
  CKeyResultArea& focus = workspace.NewKRA();
  focus.name = "Deep work";
  CMustOutcome& mornings = add(focus, "Two meeting-free mornings a week", k30Day);
  mornings.NewAction(links)->text = "Block Tuesday and Thursday mornings";
  mornings.blockMade = true;
  add(focus, "Phone off during focus hours", k90Day);
  for (const char* text : {"Ask about shared office space", "Book a lighting consultant", "Try a noise machine"}) {
    workspace.NewCaptured(links)->text = text;
  }
  add(service, "Client survey sent twice a year", k30Day);
  service.NewCaptured(links)->text = "Welcome pack for new clients";
  // Family's Health category from AddProjectCelebrations, found by position.
  CFulfillmentCategory& health = *plan.areas.GetPersonalAt(0)->categories[0];
  add(health, "Run a half marathon", k90Day);
  CKeyResultArea& sleep = health.NewKRA();
  sleep.name = "Sleep";
  add(sleep, "In bed by eleven on work nights", k30Day);
  health.NewCaptured(links)->text = "Try yoga on Sundays";
}

// The ZUVI screens' areas: the professional categories' texts and key
// results with projects serving their must outcomes, a second professional
// area still empty, the personal categories' roles, and company areas
// nested as company, department and team.
void AddZuviAreas(Plan& plan) {
  std::int32_t nextMustOutcomeId = plan.areas.HighestMustOutcomeId() + 1;
  PlanLinks links{nextMustOutcomeId, &plan.actions, &plan.projects, &plan.outcomeLists};
  const auto addMustOutcome = [&links](auto& holder, const char* text) -> CMustOutcome& {
    CMustOutcome& mustOutcome = holder.NewMustOutcome(links);
    mustOutcome.text = text;
    return mustOutcome;
  };
  // Ties a project, given by its index, to a must outcome by storing three ids. Area, category and
  // must outcome have to belong together, since nothing here checks that the category holds the
  // outcome.
  const auto serve = [&plan](int project, const CMustOutcome& mustOutcome, std::int32_t areaId,
                             std::int32_t categoryId) {
    CVELMProject& served = *plan.projects.GetAt(project);
    served.areaId = areaId;
    served.categoryId = categoryId;
    served.mustOutcomeId = mustOutcome.id;
  };

  CImprovementArea& consulting = *plan.areas.GetProfessionalAt(0);
  CImprovementCategory& workspace = *consulting.categories[0];
  workspace.owner = "Consultant and owner of the practice";
  workspace.vision = "A workplace that makes deep work easy";
  workspace.purpose = "To serve clients with my best thinking";
  // The first must outcome of Workspace is the one about quiet office hours, added in
  // AddProjectCelebrations. The home office project is project 0.
  serve(0, *workspace.mustOutcomes[0], consulting.id, workspace.id);
  CImprovementCategory& service =
      AddImprovementCategory(plan, consulting, "Client Service", "Account lead", "Clients who stay for years",
                             "Trust earned one answer at a time");
  serve(1, addMustOutcome(service, "Client portal live"), consulting.id, service.id);
  CKeyResultArea& response = service.NewKRA();
  response.name = "Response times";
  addMustOutcome(response, "Every email answered within a day");
  // Becomes professional area 1 and gets no categories, so there is an area of this kind with
  // nothing in it.
  plan.areas.NewProfessional()->name = "Choir Committee";
  // Has to wait until the Client Service category has been made, as it fills both categories.
  AddZuviHorizons(plan, links, workspace, service);

  CFulfillmentArea& family = *plan.areas.GetPersonalAt(0);
  CFulfillmentCategory& health = *family.categories[0];
  health.description = "Strong and rested for the people I love";
  CFulfillmentRole& runner = health.NewRole();
  runner.name = "Runner";
  runner.NewRoleItem().text = "Running club on Thursdays";
  runner.NewRoleItem().text = "New shoes every 800 km";
  health.NewRole().name = "Cook";
  CFulfillmentCategory& home = family.NewCategory(plan.areas.NextFreeCategoryId());
  home.name = "Home";
  home.description = "A house that welcomes friends";
  // Project 2, the summer garden, serves an outcome in a personal area, while projects 0 and 1
  // serve professional ones.
  serve(2, addMustOutcome(home, "Vegetables from our own garden"), family.id, home.id);

  CImprovementArea& works = AddCompanyArea(plan, "Dalen Works Co.", "Dalen Works Co.", "", "");
  CImprovementCategory& quality = AddImprovementCategory(plan, works, "Quality", "Plant manager",
                                                         "Nothing leaves the shop unchecked", "Customers who trust us");
  CKeyResultArea& returns = quality.NewKRA();
  returns.name = "Customer returns";
  addMustOutcome(returns, "Returns below one in a hundred");
  // Repeats the company's name to stand under it, and the Print Team on the next line repeats both
  // names. The Sales Dept. is a second department of the same company, and Harbour Trust Co. is a
  // company with nothing below it.
  AddCompanyArea(plan, "Design Dept.", "Dalen Works Co.", "Design Dept.", "");
  AddCompanyArea(plan, "Print Team", "Dalen Works Co.", "Design Dept.", "Print Team");
  AddCompanyArea(plan, "Sales Dept.", "Dalen Works Co.", "Sales Dept.", "");
  AddCompanyArea(plan, "Harbour Trust Co.", "Harbour Trust Co.", "", "");
}

// The week's own blocks as its Master Plan makes them, each standing for an
// untitled role's outcome: times, a must action, a done action and a block
// already accomplished.
void AddWeek(Plan& plan, Time today) {
  struct SampleAction {
    const char* text;
    int minutes;
    bool must, done;
  };
  struct SampleBlock {
    const char* outcome;
    const char* purpose;
    // The list only refers to its elements. They live as long as the blocks array because they are
    // written in place in its braces; a SampleBlock copied out of this function would be left with
    // a dangling list.
    std::initializer_list<SampleAction> actions;
    bool accomplished;
  };
  const SampleBlock blocks[] = {
      {"Spring newsletter in every client's inbox",
       "Keep our clients close",
       {{"Write the lead article", 60, false, false},
        {"Collect photos from the team", 30, false, true},
        {"Send it to the printer", 15, true, false}},
       false},
      {"Garden beds ready for planting", "Fresh vegetables all summer",
       {{"Buy compost", 30, false, false}, {"Dig the beds", 120, true, false}}, false},
      {"Tax return filed", "Peace of mind", {{"Gather the receipts", 45, false, true}}, true},
  };
  // The screen below works on this same week page, so what is typed into the screen can be read
  // back from the page at once.
  CWeekPage& week = plan.weeks.IndexedWeek(today, plan);
  std::int32_t fullTexts = 0;
  OutcomeDisplay display{fullTexts};
  ScriptedGridServices services;
  WeeklyMasterPlan master(plan, week, display, services);
  const auto cell = [](int s, PlanColumn column, int i) { return GridCell{s, static_cast<int>(column), i}; };
  for (const SampleBlock& sample : blocks) {
    // The number of blocks before typing is also the index of the grid's empty last section.
    // Typing an outcome there makes the block, so the count must be taken before the first edit:
    // it is 0 for the newsletter on an empty week, then 1 and 2.
    const int s = week.GetBlockCount();
    master.EndEdit(cell(s, PlanColumn::Outcome, 0), sample.outcome);
    master.EndEdit(cell(s, PlanColumn::Purpose, 0), sample.purpose);
    // Row 0 holds the outcome and purpose, so actions start at row 1, and the action on grid row i
    // is number i - 1 in the week. "Send it to the printer" is typed on row 3 and read back as
    // action 2.
    int i = 1;
    for (const SampleAction& each : sample.actions) {
      master.EndEdit(cell(s, PlanColumn::Action, i), each.text);
      CAction& action = *week.GetAction(s, i - 1);
      action.defaultDuration = each.minutes * 60;
      action.must = each.must;
      // The week's role outcome has an action record of its own next to the block's, and the line
      // above does not touch it. Both are set so that the block's and the role's view of the must
      // mark agree.
      week.FindRoleOutcomeByBlockId(week.GetBlock(s)->id)->GetActionAt(i - 1)->must = each.must;
      // Goes through the screen instead of setting the field, so whatever the screen does when an
      // action is ticked happens here too.
      if (each.done) master.Toggle(cell(s, PlanColumn::Done, i));
      ++i;
    }
    // Row 0 of the same column stands for the block itself. It is ticked last, after its actions
    // are in place.
    if (sample.accomplished) master.Toggle(cell(s, PlanColumn::Done, 0));
  }
  // The second row of the table, the garden beds.
  CVELMBlock& garden = *week.GetBlock(1);
  garden.byWhen = AddDays(today, 4);
  garden.hasDate = true;
}

// The week's roles as the Roles Capture with Actions screen makes them:
// titles for two of the Master Plan's roles, a role of its own with numbered
// outcomes and actions, and captures still waiting.
void AddWeekRoles(Plan& plan, Time today) {
  CWeekPage& week = plan.weeks.IndexedWeek(today, plan);
  std::int32_t fullTexts = 0;
  OutcomeDisplay display{fullTexts};
  ScriptedGridServices services;
  RolesWithActions roles(plan, week, display, services, today);
  const auto type = [&roles](int s, RolesColumn column, int i, const char* text) {
    roles.EndEdit({s, static_cast<int>(column), i}, text);
  };
  // Sections 0 and 1 are the roles behind the newsletter and the garden blocks, so AddWeek must
  // have run first. The role behind the tax return keeps no title.
  type(0, RolesColumn::Role, 0, "Marketing lead");
  type(1, RolesColumn::Role, 0, "Gardener");
  // Taken before typing, the number of roles is the index of the empty section after the last one,
  // where the new role is made.
  const int s = week.GetRoleCount();
  type(s, RolesColumn::Role, 0, "Father");
  type(s, RolesColumn::Outcome, 0, "Weekend at the lake with the kids");
  type(s, RolesColumn::Purpose, 0, "Time together");
  type(s, RolesColumn::Action, 0, "Check the weather");
  type(s, RolesColumn::Action, 1, "Pack the tent");
  // Outcome rows follow the actions of the outcome before. The first outcome starts on row 0 and
  // its two actions fill rows 0 and 1, so the next outcome begins on row 2. Another action above
  // would move this row down.
  type(s, RolesColumn::Outcome, 2, "Homework routine settled");
}

// The week's loose ends on its Capture screen: captures, a follow-up ahead
// of a typed communication, and a project block planned into the week.
void AddWeekCaptures(Plan& plan, Time today) {
  CWeekPage& week = plan.weeks.IndexedWeek(today, plan);
  for (const char* capture : {"Plan the team offsite", "Renew the car insurance", "Ideas for Mum's birthday"}) {
    week.AddCaptureItem(plan.actions)->text = capture;
  }
  // A follow-up is an existing action that the week refers to by id, so the action is made in the
  // store first. The typed communication after it is made by the week in one step.
  CAction& followUp = *plan.actions.NewAction();
  followUp.text = "Ann: decision on the new contract";
  week.AddFollowUpId(followUp.id);
  week.AddCommItem(plan.actions)->text = "Call the printer about the newsletter";

  // The home office project, because AddProjectCelebrations set it back as the current one.
  CVELMProject& project = *plan.projects.GetCurrentProject();
  CVELMBlock& block = *plan.blocks.NewBlock();
  block.outcome = "Client workshop materials ready";
  block.nickName = block.outcome;
  project.AddBlock(plan.blocks, block.id);
  for (const char* text : {"Draft the agenda", "Print the handouts"}) {
    CAction& action = *block.AddNewAction(plan.actions);
    action.text = text;
    // Each action gets one hour in the week of today. WeekKey turns the day into the date that the
    // week is filed under.
    action.schedule.SetWeek(plan, WeekKey(today), true, 60 * 60, false);
  }
}

// Areas of every kind with their categories, the Driving Force statements
// and the top goals.
void AddDrivingForce(Plan& plan) {
  CAreaOfManagementList& areas = plan.areas;
  const auto addCategories = [&areas](auto& area, std::initializer_list<const char*> names) {
    // The next free id is asked for again on each pass, after the previous category was added, so
    // names in one list get different ids.
    for (const char* name : names) area.NewCategory(areas.NextFreeCategoryId()).name = name;
  };
  // Becomes personal area 1, behind the Family area made earlier, and its first category is the
  // one AddFulfillment looks up as area 1, category 0.
  CFulfillmentArea& family = *areas.NewPersonal();
  family.name = "Family & Friends";
  addCategories(family, {"Health and fitness", "Marriage", "Children", "Friendships"});
  CFulfillmentArea& growth = *areas.NewPersonal();
  growth.name = "Personal Growth";
  addCategories(growth, {"Learning", "Music"});
  // Adds to the area that already holds Workspace and Client Service, so these two come after
  // them.
  addCategories(*areas.GetProfessionalAt(0), {"Clients", "Finances"});
  CImprovementArea& company = *areas.NewCompany();
  company.name = "Corvans Ltd";
  company.company = "Corvans Ltd";
  addCategories(company, {"Sales", "Operations", "People"});

  plan.identity = "A father, a husband and a friend who shows up.\r\nA consultant who leaves every client better off.";
  plan.codeOfConduct = "Keep my word, small or large.\r\nListen first.\r\nTell the truth kindly.";
  plan.vision = "A home full of music and friends, a business that runs without me, and time to give back.";
  plan.purpose = "To help the people around me do their best work and live their best lives.";
  plan.goalsWhy = "Because the people I love deserve my best, and because I promised myself.";
  for (const char* goal : {"Run a half marathon by October", "Double the consulting revenue",
                           "Play the piano at the spring concert", "A week at the lake with the whole family",
                           "Read 24 books this year"}) {
    CAction& action = *plan.actions.NewAction();
    action.text = goal;
    // The list of top goals holds ids only; the text stays in the action store.
    plan.topGoals.push_back(action.id);
  }
}

// What the More Fulfillment pages show of two categories: a personal one
// with its roles and a professional one with its role text, each with its
// texts, resources and goals.
void AddFulfillment(Plan& plan) {
  std::int32_t nextMustOutcomeId = plan.areas.HighestMustOutcomeId() + 1;
  const PlanLinks links{nextMustOutcomeId, &plan.actions, &plan.projects, &plan.outcomeLists};
  // Takes the base class so that it serves the personal and the professional category below alike.
  const auto addGoals = [&links](CMasterCategory& category, GoalList list, std::initializer_list<const char*> texts) {
    for (const char* text : texts) category.AddGoal(links, list)->text = text;
  };
  // "Health and fitness" from AddDrivingForce, not the Health category of the Family area at index
  // 0.
  CFulfillmentCategory& health = *plan.areas.GetPersonalAt(1)->GetAt(0);
  health.vision = "Strong, rested and light on my feet at eighty, and still the first one on the trail.";
  health.purpose = "To have the energy for the people and the work I love.";
  health.thriveText = "Eight hours of sleep\r\nMoving every day\r\nFood that grows";
  for (const char* role : {"Runner", "Cook for the family", "Training partner"}) health.NewRole().name = role;
  addGoals(health, GoalList::Resources, {"A running coach", "The club's Tuesday group", "A good pair of shoes"});
  addGoals(health, GoalList::OneYear, {"Run a half marathon by October", "Ten pounds lighter"});
  addGoals(health, GoalList::Q1, {"Run three times a week", "Sign up for the spring 10k"});
  addGoals(health, GoalList::Q2, {"10k under 55 minutes"});
  addGoals(health, GoalList::Q3, {"Long runs of 15k", "Enter the half marathon"});
  addGoals(health, GoalList::Q4, {"Half marathon in October", "Rest and plan next year"});

  // Category 1 of this area is Client Service, made in AddZuviAreas. The owner, vision and purpose
  // given there are replaced here. The category named Clients stands one place further on.
  CImprovementCategory& clients = *plan.areas.GetProfessionalAt(0)->GetAt(1);
  clients.owner = "Senior consultant and account manager";
  clients.vision = "Clients who come back every year and bring their friends.";
  clients.purpose = "To leave every client better off than I found them.";
  clients.thriveText = "Listen first\r\nDeliver early\r\nAsk for the next project";
  addGoals(clients, GoalList::Resources, {"The CRM", "A good accountant"});
  addGoals(clients, GoalList::OneYear, {"Ten retainer clients"});
  addGoals(clients, GoalList::Q1, {"Call every client"});
}

// A decision worked through its first steps.
void AddDecision(Plan& plan) {
  CDecision& decision = *plan.decisions.New(nullptr);
  decision.name = "Which job to take next";
  struct SampleOutcome {
    const char* text;
    const char* nickName;
    const char* purpose;
    const char* evidence;
  };
  // The order of these three outcomes matters further down: the marks of each upside and downside
  // refer to them by position, as family time, pay and learning.
  for (const SampleOutcome& o :
       {SampleOutcome{"Evenings and weekends free for the family", "Family time", "The children grow up once",
                      "Home by six four days of five"},
        SampleOutcome{"A salary that pays off the mortgage in ten years", "Higher pay", "Freedom from debt",
                      "The bank's yearly statement"},
        SampleOutcome{"Work that teaches me something new each month", "Learning", "To stay curious",
                      "A new skill on my CV each quarter"}}) {
    CDecisionOutcome& outcome = *decision.NewOutcome();
    outcome.fullText = o.text;
    outcome.nickName = o.nickName;
    outcome.purpose = o.purpose;
    outcome.evidenceProcedure = o.evidence;
  }
  // The second argument is the position of the answer. Only the first two are filled, so the
  // decision looks half worked through.
  decision.SetAnswer("Done: a quiet morning and a clear head.", 0);
  decision.SetAnswer("Two offers on the table and a month to answer.", 1);
  struct SampleOption {
    const char* text;
    const char* upside;
    const char* downside;
    const char* summary;
  };
  for (const SampleOption& o :
       {SampleOption{"Stay with the current firm", "People I know and trust", "Little room to grow",
                     "Safe, but the same in five years"},
        SampleOption{"Join the start-up downtown", "Shares and fast learning", "Long hours at first",
                     "A bet on the next three years"},
        SampleOption{"Go freelance", "Choose my own clients", "No fixed income", "Free, if the clients come"}}) {
    CDecisionOption& option = *decision.NewOption();
    option.fullText = o.text;
    option.nickName = o.text;
    option.summary = o.summary;
    // Gives each option exactly one upside and one downside, which the scoring below fetches at
    // index 0.
    option.NewUpside()->text = o.upside;
    option.NewDownside()->text = o.downside;
  }
  // Steps 4 to 6: scores and outcome marks, AOS for the start-up's long
  // hours, freelancing eliminated, and the choice made.
  CDecisionOption& stay = *decision.GetOption(0, true);
  CDecisionOption& startUp = *decision.GetOption(1, true);
  // The flags hold one entry for each outcome in order: {0, 1, 1} marks pay and learning but not
  // family time. They are set before the affected text is rebuilt, because the text is made from
  // them. Upsides are scored with positive importance and benefit, downsides with negative ones,
  // while probability is positive for both.
  const auto score = [](CDecisionConsequence& item, int importance, int probability, int benefit,
                        std::vector<std::uint32_t> flags) {
    item.importance = importance;
    item.probability = probability;
    item.emotionalBenefit = benefit;
    item.SetAffectedFlags(flags);
    item.RebuildAffectedText();
  };
  score(*stay.GetUpside(0), 6, 9, 5, {1, 0, 0});
  score(*stay.GetDownside(0), -7, 8, -6, {0, 0, 1});
  // Comes after the upside the option already has, so index 0 on the next lines still means
  // "Shares and fast learning".
  CDecisionUpside& learning = *startUp.NewUpside();
  learning.text = "A team that ships every week";
  score(*startUp.GetUpside(0), 8, 6, 7, {0, 1, 1});
  score(learning, 7, 7, 8, {0, 0, 1});
  CDecisionDownside& hours = *startUp.GetDownside(0);
  score(hours, -8, 7, -5, {1, 0, 0});
  CDecisionDownside& risk = *startUp.NewDownside();
  risk.text = "The start-up may fold";
  score(risk, -6, 3, -7, {0, 1, 0});
  struct SampleAos {
    // A reference, so the new entries go to the decision's own record. It can be changed although
    // the loop holds each row as const, because const on the row does not reach through a
    // reference member.
    CDecisionDownside& downside;
    const char* text;
    std::vector<std::string> upsides;
    std::vector<std::string> downsides;
  };
  for (const SampleAos& a :
       {SampleAos{hours, "Agree on two fixed evenings at home", {"Family knows when I am there", "Rested"},
                  {"Less done in the first months"}},
        SampleAos{hours, "Ask for a four-day week after six months", {"A day for the children"}, {"Lower pay"}},
        SampleAos{risk, "Keep six months of savings", {"Sleep well", "Time to find the next job"},
                  {"No new car this year"}}}) {
    CMitigation& aos = *a.downside.NewMitigation();
    aos.text = a.text;
    // Copies over elements that are already there and does not grow the target, so it must have
    // room for the longest list, here two upsides and one downside. Slots beyond the copied texts
    // keep what they held.
    std::copy(a.upsides.begin(), a.upsides.end(), aos.upsideTexts.begin());
    std::copy(a.downsides.begin(), a.downsides.end(), aos.downsideTexts.begin());
  }
  // Option 2 is "Go freelance"; the final choice below names option 1 and two of the measures set
  // out above.
  decision.GetOption(2, true)->eliminated = true;
  decision.finalChoice = "Join the start-up downtown, with two fixed evenings at home and six months saved.";
}

// A time assessment: desires, a few activities in every zone, one of them
// NET time, and the More Time Calculator's reports.
void AddAssessment(Plan& plan) {
  CAssessment& assessment = *plan.assessments.New(nullptr);
  assessment.name = "Spring time check";
  const struct {
    const char* name;
    double hours;
    bool checked;
  } desires[] = {{"Learn to sail with the children", 6, true},
                 {"Write the book about grandfather's travels", 5, true},
                 {"Play the piano again", 3, false},
                 {"Volunteer at the food bank", 2, true}};
  // The four desires come to 16 hours, of which the three checked ones make 13.
  for (const auto& d : desires) {
    CDesire& desire = *assessment.NewDesire();
    desire.name = d.name;
    desire.hours = d.hours;
    desire.checked = d.checked;
  }
  const struct {
    int zone;
    const char* activity;
    double hours;
    int enjoyment;
    int value;
    const char* beliefs;
  } activities[] = {
      {kEscape, "Television in the evening", 14, 6, -4, "I need to switch off after work"},
      {kEscape, "Scrolling the news", 5, 3, -6, "I must keep up"},
      {kMad, "Commuting in traffic", 8, -7, -5, "There is no other way to get there"},
      {kMad, "Arguing about chores", 2, -8, -8, ""},
      {kFrustrated, "Paperwork and bills", 3, -4, 6, "It keeps the house in order"},
      {kFrustrated, "Gym before work", 4, -3, 8, "I feel better all day"},
      {kFulfillment, "Dinner with the family", 7, 9, 9, "The best hour of the day"},
      {kFulfillment, "Sleep", 49, 5, 10, "Rest makes everything else possible"},
      {kFulfillment, "Reading to the children", 3, 8, 9, ""},
      {kFulfillment, "Spanish lessons on tape in the car", 4, 7, 8, "Traffic time can teach me something"},
  };
  for (const auto& a : activities) {
    // Items are added to the end of their zone, so the order of the rows within a zone fixes each
    // item's index.
    CZoneItem& item = *assessment.NewZoneItem(a.zone);
    item.activity = a.activity;
    item.hours = a.hours;
    item.enjoyment = a.enjoyment;
    item.value = a.value;
    item.beliefs = a.beliefs;
  }
  // The index counts within the zone, not over the whole table. Of the fulfillment rows, dinner is
  // 0, sleep 1, reading 2 and the Spanish lessons 3. Putting a fulfillment row before the lessons
  // would move the mark to another activity.
  assessment.GetZoneItem(3, kFulfillment)->net = true;
  const std::pair<const char*, const char*> saved[] = {{"Television in the evening", "5"},
                                                       {"Scrolling the news", "3.5"}};
  for (const auto& [activity, hours] : saved) {
    // The hours are passed as text, as a user would type them. The figures are dereferenced
    // without a test, so each text must be one the calculator can turn into figures.
    velm::opportunity::CalculateMoreTime(activity, hours).figures->CopyTo(*assessment.NewReport());
  }
}

// A few weeks of journal entries, most with keywords, today's the longest.
void AddJournal(Plan& plan, Time today) {
  const struct {
    int daysAgo;
    const char* text;
    const char* keywords;
  } entries[] = {
      {23, "First entry. Starting to keep a journal again after a long break.", ""},
      {16, "Long talk with Ben about the boat; we may take it out in July.", "Ben, boat, summer"},
      {9, "Choir concert went well. Nervous before the solo, calm once it started.", "choir, music"},
      {5, "Golf with Ann in the morning, tennis in the evening. Tired & happy.", "golf, tennis, Ann"},
      {2, "Walked to work; thought about the summer.", "summer, walking"},
      {0,
       "A good day: the report is finished.\r\n\r\nThe board meets on Thursday. Ann read the draft and "
       "suggested moving the figures to the front, which made the summary much shorter and clearer.\r\n\r\n"
       "Things to remember for next quarter:\r\n- start collecting the figures two weeks earlier\r\n"
       "- ask finance for the forecast at the same time\r\n- keep the summary to one page",
       "report, board, work"},
  };
  for (const auto& entry : entries) {
    // Entries are looked up by date, so each row needs its own daysAgo; two rows with the same
    // number would write to one day's entry.
    CJournalEntry& day = *plan.journal.GetEntry(AddDays(today, -entry.daysAgo), true);
    day.text = entry.text;
    day.keywords = entry.keywords;
  }
}

// A handful of contacts; Ann Corvans, first in the list, has notes, a log and commitments on
// both sides, one of hers done and one of mine due tomorrow.
void AddContacts(Plan& plan, Time today) {
  const struct {
    const char* last;
    const char* first;
    const char* office;
    const char* email;
  } people[] = {
      {"Corvans", "Ann", "555-0142", "ann@corvans.example"},
      {"Wexler", "Ben", "555-0177", "ben.wexler@example.org"},
      {"Marsh", "Clara", "555-0110", ""},
      {"Okafor", "David", "", "d.okafor@example.net"},
  };
  for (const auto& person : people) {
    CContact& contact = *plan.contacts.NewContact();
    contact.Text(ContactText::LastName) = person.last;
    contact.Text(ContactText::FirstName) = person.first;
    contact.Text(ContactText::OfficePhone) = person.office;
    contact.Text(ContactText::Email) = person.email;
  }
  // Ann's row comes first in the table, so she is contact 0 as long as the list is still in the
  // order it was filled.
  CContact& ann = *plan.contacts.GetAt(0);
  ann.Text(ContactText::Key) = "Board";
  ann.Text(ContactText::Address) = "12 Harbour Road\r\nPort Wendrel";
  ann.Text(ContactText::Secretary) = "Liz";
  ann.Text(ContactText::MobilePhone) = "555-0199";
  ann.Text(ContactText::Birthday) = "May 3";
  *ann.AddNote() = "Prefers a call before nine in the morning.";
  *ann.AddNote() = "Reads every draft closely; send figures first.";
  const struct {
    int daysAgo;
    int hour;
    const char* item;
    const char* outcome;
    const char* purpose;
    const char* followUp;
  } talks[] = {
      {3, 9, "Quarterly report draft", "Agreed to move the figures to the front", "A short, clear summary",
       "Send the new draft"},
      {0, 11, "Lunch at the harbour", "She will present the report to the board", "Support at the meeting", ""},
  };
  for (const auto& talk : talks) {
    CCommunicationLogEntry& entry = *ann.NewLogEntry();
    // Whole days back plus hours in seconds, so today has to be midnight for 9 to mean nine
    // o'clock. The first talk is 9 * 3600 = 32400 seconds into the day three days ago.
    entry.time = AddDays(today, -talk.daysAgo) + talk.hour * 3600;
    entry.item = talk.item;
    entry.outcome = talk.outcome;
    entry.purpose = talk.purpose;
    entry.followUp = talk.followUp;
  }
  // Answers the question for a date with none, so that adding a commitment runs through without a
  // user. The dates are set by hand in commit instead.
  struct NoDialog : ByWhenDialog {
    std::optional<Time> AskByWhen(Time) override { return std::nullopt; }
  } noDialog;
  PlanCommitments commitments(&plan, noDialog);
  const auto commit = [&](bool mine, const char* text, std::optional<Time> byWhen, bool done) {
    // The commitment is made on the contact's side and comes back as an id, through which the
    // action itself is found in the plan's store.
    CAction& action = *plan.actions.FindById(*ann.AddCommitment(mine, commitments));
    action.text = text;
    action.done = done;
    // Booking the meeting room has no date, so it stops here: it keeps no by-when date and is put
    // on no day.
    if (!byWhen) return;
    action.byWhen = *byWhen;
    action.hasDate = true;
    // A dated commitment is also placed on the day it is due, so the draft due in one day shows up
    // among tomorrow's follow-ups.
    commitments.AddFollowUpToDay(action.id, *byWhen);
  };
  commit(true, "Send the revised draft", AddDays(today, 1), false);
  commit(true, "Book the meeting room", std::nullopt, false);
  commit(false, "Read the draft", AddDays(today, -1), true);
  commit(false, "Present the report to the board", AddDays(today, 3), false);
  // Done last, since the code above relies on Ann being at index 0 in the order of entry. By last
  // name Wexler, entered second, belongs at the end.
  plan.contacts.Sort();
}

}  // namespace

CVELMProject& NewSampleProject(CProjectList& projects, const std::string& name, int weeks, std::int32_t areaId,
                               std::int32_t categoryId) {
  struct Answer : ProjectDialog {
    int weeks;
    explicit Answer(int w) : weeks(w) {}
    std::optional<ProjectSettings> AskProject(const ProjectSettings& preset) override {
      // Starts from the preset and changes only the number of weeks, so the other settings stay as
      // the project list proposed them.
      ProjectSettings settings = preset;
      settings.weeks = weeks;
      return settings;
    }
  } answer(weeks);
  projects.NewProject(answer, nullptr, name, areaId, categoryId);
  return *projects.GetCurrentProject();
}

// Events carry a time of day on one fixed date, 1 January 1990, whatever day they belong to.
// Compare an event's start with EventTime(9, 30), not with a time on the day itself.
Time EventTime(int hour, int minute) { return MakeLocalTime(1990, 1, 1, hour, minute); }

// Pass midnight of the wanted day, because the contact log adds hours to it. Each call builds a
// new plan and returns it by value, so one test's changes do not reach another's.
Plan SamplePlan(Time today) {
  Plan plan;
  CDayPlan& day = plan.dayPlans.IndexedDay(today, plan);
  AddEvents(day, {{7, 0, 7, 45, "Run along the river"},
                  {9, 30, 10, 15, "Team stand-up"},
                  {11, 0, 13, 30, "Lunch with Ann Corvans at the harbour"},
                  {15, 0, 16, 0, "Dentist"},
                  {19, 30, 21, 0, "Choir rehearsal"}});
  AddBlock(plan, day, "Quarterly report sent to the board", "So the board decides on facts",
           {"Collect the figures from finance", "Draft the summary", "Send it to Ann for review"});
  AddBlock(plan, day, "A calm, tidy home office", "Room to think clearly", {"Clear the desk", "File the receipts"});
  for (const char* capture : {"Call the bank about the mortgage", "Book flights for the summer", "Buy milk"}) {
    day.AddCaptureItem(plan.actions)->text = capture;
  }
  day.AddCommItem(plan.actions)->text = "Email Ben the meeting notes";

  // Makes the plan for the next day too, so stepping forward from today finds events there.
  CDayPlan& tomorrow = plan.dayPlans.IndexedDay(AddDays(today, 1), plan);
  AddEvents(tomorrow, {{8, 0, 9, 0, "Breakfast meeting"}, {14, 0, 17, 0, "Workshop: planning the year"}});

  AddMonth(plan, today);
  AddJournal(plan, today);
  // From here to AddZuviAreas each step uses records of the ones before: the first project and
  // professional area, then two more projects and the first personal area, then key results for
  // project 1, then the links from projects to must outcomes.
  AddProjectWork(plan, today);
  AddProjectCelebrations(plan);
  AddEnterprise(plan, today);
  AddZuviAreas(plan);
  // Must come before AddWeekRoles, which gives titles to the roles this step leaves behind.
  AddWeek(plan, today);
  AddWeekCaptures(plan, today);
  AddWeekRoles(plan, today);
  // Runs after AddZuviAreas so that its areas and categories come behind the existing ones, and
  // before AddFulfillment, which looks one of them up by position.
  AddDrivingForce(plan);
  AddFulfillment(plan);
  AddDecision(plan);
  AddAssessment(plan);
  AddContacts(plan, today);
  plan.quickCapturePad = "Ideas for the weekend:\r\nvisit the market\r\nrepair the bike\r\nask Ben about the boat";
  return plan;
}

}  // namespace velm::test
