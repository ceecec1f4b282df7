#pragma once

// Every command id of the program, by name: the menu bar's, the buttons' and
// tabs', and the entries of the screens' pop-up menus. A pop-up's ids count
// only for the menu they came from, so two menus may give one id two names.
namespace command {

// File.
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kSave = 4312;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintDirect = 57608;
inline constexpr int kExit = 57665;
inline constexpr int kPrintScreen = 2022;
inline constexpr int kPrintSection = 2023;
inline constexpr int kPrintVelmJr = 2026;
inline constexpr int kImportProject = 2020;
inline constexpr int kImportArea = 3066;
inline constexpr int kImportAToZ = 3068;
inline constexpr int kImportBlock = 4301;
inline constexpr int kExportProject = 2019;
inline constexpr int kExportProjectWithoutGamePlan = 4375;
inline constexpr int kExportArea = 3065;
inline constexpr int kExportAToZ = 3067;
inline constexpr int kExportMicrosoftProject = 2008;
inline constexpr int kBackupCopy = 4310;
inline constexpr int kPrivateCopy = 4311;

// Edit.
inline constexpr int kUndo = 57643;
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kDelete = 2009;
inline constexpr int kSelectAll = 2010;
inline constexpr int kFind = 57636;
inline constexpr int kTextSettings = 4305;
inline constexpr int kLargeJournalFonts = 4380;

// Special and Help.
inline constexpr int kPlaySounds = 2017;
// Special > "Palm Desktop &Synchronization...": dialog 3624 chooses the Palm user.
inline constexpr int kPalmDesktopUser = 3624;
inline constexpr int kAbout = 57664;
inline constexpr int kHelp = 57666;
inline constexpr int kWeeklyProcess = 2024;
inline constexpr int kMasterSteps = 2025;

// Go.
inline constexpr int kGoDailyCapture = 3686;
inline constexpr int kGoDailyCreate = 3687;
inline constexpr int kGoDailySchedule = 3688;
inline constexpr int kGoWeeklyCapture = 3689;
inline constexpr int kGoWeeklyCreate = 3690;
inline constexpr int kGoWeeklyRolesWithActions = 3691;
inline constexpr int kGoWeeklyCommit = 3692;
inline constexpr int kGoWeeklySchedule = 3693;
inline constexpr int kGoWeeklyCelebrate = 3694;
inline constexpr int kGoWeeklyRoles = 3708;
inline constexpr int kGoMonthly = 3681;
inline constexpr int kGoDrivingForce = 4303;
inline constexpr int kGoMoreFulfillment = 4304;
inline constexpr int kGoProjectMustOutcome = 3695;
inline constexpr int kGoProjectCapture = 3696;
inline constexpr int kGoProjectCreate = 3697;
inline constexpr int kGoProjectCommitDays = 4309;
inline constexpr int kGoProjectCommitWeeks = 3698;
inline constexpr int kGoProjectGamePlan = 4360;
inline constexpr int kGoProjectSchedule = 3699;
inline constexpr int kGoProjectCelebrate = 3700;
inline constexpr int kGoZuviPersonal = 3701;
inline constexpr int kGoZuviProfessional = 3702;
inline constexpr int kGoZuviCompany = 3703;
inline constexpr int kGoJournalEntry = 3704;
inline constexpr int kGoJournalContents = 3705;
inline constexpr int kGoAToZ = 3706;
inline constexpr int kGoCommunicationLog = 3707;
inline constexpr int kGoMasterCommit = 3710;
inline constexpr int kGoKeyResultsTracking = 3711;
inline constexpr int kGoKeyResultsOverview = 3712;
inline constexpr int kGoLeverageMaster = 3713;
inline constexpr int kGoDecisionMaker = 3714;
inline constexpr int kGoOpportunity = 3715;

// The home screen's buttons and the notebook's tabs, in group order.
inline constexpr int kDailyTab = 1012;
inline constexpr int kWeeklyTab = 1013;
inline constexpr int kMonthlyTab = 1014;
inline constexpr int kProjectTab = 1015;
inline constexpr int kJournalTab = 1016;
inline constexpr int kCommunicationTab = 1017;
inline constexpr int kZuviButton = 1018;
inline constexpr int kQuickCapturePad = 1019;
inline constexpr int kHomeButton = 1020;
inline constexpr int kAccomplishments = 1006;
inline constexpr int kWeeklyToCapture = 1026;
inline constexpr int kWeeklyToRoles = 1027;

// The planner bars' step buttons.
inline constexpr int kDailyCaptureStep = 1022;
inline constexpr int kDailyCreateStep = 1023;
inline constexpr int kDailyScheduleStep = 1024;
inline constexpr int kWeeklyCaptureStep = 1025;
inline constexpr int kWeeklyCreateStep = 1028;
inline constexpr int kWeeklyCommitStep = 1029;
inline constexpr int kWeeklyScheduleStep = 1030;
inline constexpr int kWeeklyCelebrateStep = 1031;

// The project bar's steps, to screens 401 to 406.
inline constexpr int kProjectMustOutcomeStep = 1032;
inline constexpr int kProjectCaptureStep = 1033;
inline constexpr int kProjectCreateStep = 1034;
inline constexpr int kProjectCommitStep = 1035;
inline constexpr int kProjectScheduleStep = 1036;
inline constexpr int kProjectCelebrateStep = 1037;

// The project chooser: the listed projects (the first + index), the full
// list, and the project commands; the category screens' projects lists open
// the flash report.
inline constexpr int kFirstListedProject = 2500;
inline constexpr int kMoreProjects = 2600;
inline constexpr int kModifyProject = 2014;
inline constexpr int kDeleteProject = 2015;
inline constexpr int kNewProject = 2016;
inline constexpr int kFlashReport = 2803;

// The ZUVI banner's buttons: the three kinds of area and the way out to the
// project planner.
inline constexpr int kZuviProfessional = 1124;
inline constexpr int kZuviPersonal = 1125;
inline constexpr int kZuviCompany = 1142;
inline constexpr int kZuviExit = 1126;

// The ZUVI area chooser: the listed areas (the first + position, up to the
// last; a kind with more areas lists the rest from kFurtherAreas +
// position), and the area commands.
inline constexpr int kFirstListedArea = 2700;
inline constexpr int kLastListedArea = 2800;
inline constexpr int kFurtherAreas = 40000;
inline constexpr int kNewArea = 2801;
inline constexpr int kDeleteArea = 2802;
inline constexpr int kModifyArea = 3006;

// The Driving Force tabs.
inline constexpr int kLifePlanTab = 1189;
inline constexpr int kIdentityTab = 1190;
inline constexpr int kVisionAndPurposeTab = 1191;
inline constexpr int kTopTwelveGoalsTab = 1192;

// The More Fulfillment tabs, to pages 801 and 802, and the master category
// chooser's entries (the first + their number).
inline constexpr int kVisionForSuccessTab = 1187;
inline constexpr int kQuarterlyGoalsTab = 1188;
inline constexpr int kFirstMasterCategory = 3300;

// The date navigator's buttons.
inline constexpr int kNavigateToday = 2001;
inline constexpr int kNavigateBack = 2002;
inline constexpr int kNavigateForward = 2003;

// Quick capture: where the pad sends its text. Project i of the list is
// kFirstSendToProjectCapture + i: a range of its own, clear of every other
// command and open to any number of projects.
inline constexpr int kSendToDailyCapture = 2005;
inline constexpr int kSendToWeeklyCapture = 2006;
inline constexpr int kFirstSendToProjectCapture = 100000;

// The planner grids' pop-ups.
inline constexpr int kMoveBlock = 2002;
inline constexpr int kDeleteBlock = 2003;
inline constexpr int kDeleteAction = 2004;
inline constexpr int kScheduleItem = 2300;
inline constexpr int kMoveUncompleted = 2806;
inline constexpr int kExportBlock = 4302;
inline constexpr int kIndicators = 3507;
inline constexpr int kNickNames = 3013;
inline constexpr int kBlockScheduler = 3003;
inline constexpr int kGoToDailyCapture = 3004;
inline constexpr int kGoToWeeklyCapture = 3004;
inline constexpr int kDeleteEvent = 2805;
inline constexpr int kSyncWithPalm = 3676;
inline constexpr int kMonthGoToSchedule = 2000;
inline constexpr int kMonthGoToJournal = 2001;

// The ZUVI must outcome pop-up: what a must outcome becomes, the tab it
// moves to, and the key result areas it is assigned to (the first + their
// place, passing over the ids of the menu's other commands).
inline constexpr int kCreateProject = 2027;
inline constexpr int kCreateVelmBlock = 2028;
inline constexpr int kCreateKRA = 2029;
inline constexpr int kMoveTo30DayTab = 2030;
inline constexpr int kMoveTo1YearTab = 2033;
inline constexpr int kSendToAccomplishments = 2003;
inline constexpr int kFirstAssignMustOutcome = 3016;

// The project Must Outcome and Create grids' pop-ups.
inline constexpr int kKeyResult = 3201;
inline constexpr int kCopyBlockToGamePlan = 4379;

// Outcome and purpose lists, as every outcome and purpose pop-up offers them.
inline constexpr int kFirstListedOutcome = 4313;
inline constexpr int kMoreOutcomes = 4335;
inline constexpr int kOutcomeList = 4334;
inline constexpr int kFirstRoleOutcome = 4336;
inline constexpr int kMoreRoleOutcomes = 4358;
inline constexpr int kRoleOutcomeList = 4357;
inline constexpr int kFirstListedPurpose = 3601;
inline constexpr int kMorePurposes = 3623;
inline constexpr int kPurposeList = 3622;

// The project commit screens' pop-ups: which actions show under each
// outcome, and the way between the weekly and the daily timeline.
inline constexpr int kViewOutcomesOnly = 3007;
inline constexpr int kViewMustActions = 3008;
inline constexpr int kViewAllActions = 3009;
// What a plan shows until its user picks another view.
inline constexpr int kDefaultActionView = kViewMustActions;
inline constexpr int kViewOtherTimeline = 3504;

// The roles grids' pop-ups.
inline constexpr int kViewRolesWithActions = 3501;
inline constexpr int kViewOutcomeList = 3502;
inline constexpr int kSendRolesToNextWeek = 3503;
inline constexpr int kCopyAllOutcomes = 3508;
inline constexpr int kCopyOutcome = 3012;
inline constexpr int kDeleteRole = 3014;
inline constexpr int kDeleteOutcome = 3015;
inline constexpr int kFirstMoveOutcome = 3017;
inline constexpr int kFirstRoleName = 3300;
inline constexpr int kGoToCreatePlan = 3678;

// The Game Plan grid's pop-ups: deleting, the work-week and full-week
// switches of a line, a section and the whole week, and the copies of a
// section or of all sections to later weeks.
inline constexpr int kDeleteGamePlanAction = 4365;
inline constexpr int kCopySectionToNextWeek = 4366;
inline constexpr int kCopySectionToAllWeeks = 4367;
inline constexpr int kCopySectionWithNotesToNextWeek = 4368;
inline constexpr int kCopySectionWithNotesToAllWeeks = 4369;
inline constexpr int kDeleteGamePlanSection = 4370;
inline constexpr int kCopyAllSectionsToNextWeek = 4371;
inline constexpr int kCopyAllSectionsToAllWeeks = 4372;
inline constexpr int kCopyAllSectionsWithNotesToNextWeek = 4373;
inline constexpr int kCopyAllSectionsWithNotesToAllWeeks = 4374;
inline constexpr int kActionWeekSwitch = 4376;
inline constexpr int kSectionWeekSwitch = 4377;
inline constexpr int kAllSectionsWeekSwitch = 4378;

// Captured items turned into blocks, actions or moved on ("New Action(s)
// in" block entry i is kFirstNewActions + i, stepping over the other ranges);
// Palm memo imports and category choices ("Unfiled", then memo category k,
// from 1, is kPalmUnfiled + k).
inline constexpr int kNewOutcomes = 2100;
inline constexpr int kFirstNewActions = 2101;
inline constexpr int kMoveCaptures = 4381;
inline constexpr int kPalmUnfiled = 3625;
inline constexpr int kLastPalmCategory = 3675;

// The decision maker: step bar, banner buttons, the decision chooser's menu
// and the step panes' pop-ups (a rank pop-up's entries are the ranks).
inline constexpr int kDecisionOutcomesStep = 1032;
inline constexpr int kDecisionOptionsStep = 1033;
inline constexpr int kDecisionConsequencesStep = 1034;
inline constexpr int kDecisionEvaluateStep = 1035;
inline constexpr int kDecisionMitigateStep = 1036;
inline constexpr int kDecisionResolveStep = 1037;
inline constexpr int kDecisionMakerHelp = 1179;
inline constexpr int kDecisionOutcomesButton = 1018;
inline constexpr int kDecisionMakingModel = 2018;
inline constexpr int kFirstListedDecision = 2700;
inline constexpr int kMoreDecisions = 2800;
inline constexpr int kNewDecision = 2801;
inline constexpr int kModifyDecision = 3006;
inline constexpr int kDeleteDecision = 2802;
inline constexpr int kDecisionNickNames = 3013;
inline constexpr int kDeleteDecisionItem = 3014;
inline constexpr int kEditOptionNickName = 3507;
inline constexpr int kEliminateOption = 3506;

// Windows of Opportunity: the tabs, NEXT and BACK, the assessment chooser's menu.
inline constexpr int kDesireTab = 1032;
inline constexpr int kAssessmentTab = 1033;
inline constexpr int kBigPictureTab = 1034;
inline constexpr int kMoreTimeTab = 1035;
inline constexpr int kOptimizationTab = 1036;
inline constexpr int kOpportunityNext = 1180;
inline constexpr int kOpportunityBack = 1181;
inline constexpr int kFirstListedAssessment = 2700;
inline constexpr int kMoreAssessments = 2800;
inline constexpr int kNewAssessment = 2801;
inline constexpr int kModifyAssessment = 3006;
inline constexpr int kDeleteAssessment = 2802;
// The More Time report list's pop-up.
inline constexpr int kMoreTimeCalculator = 1;
inline constexpr int kDeleteReport = 2;

// The Enterprise banner's screen selector (to screens 901 to 904) and the
// Leverage Master's pop-up.
inline constexpr int kEnterpriseMasterCommit = 3073;
inline constexpr int kEnterpriseKeyResultsTracking = 3074;
inline constexpr int kEnterpriseLeverageMaster = 3075;
inline constexpr int kEnterpriseKeyResultsOverview = 3076;
inline constexpr int kNewLeverageSearch = 2034;

// The journal bar's pages and the entry editor's pop-up.
inline constexpr int kJournalContentsPage = 1038;
inline constexpr int kJournalEntryPage = 1039;
inline constexpr int kAddToKeywords = 2013;

// The communication bar's pages and the contact list's pop-up.
inline constexpr int kAToZPage = 1040;
inline constexpr int kCommunicationLogPage = 1041;
inline constexpr int kDeleteContact = 2804;

}  // namespace command
