#pragma once

#include "platform/dates.h"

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

// Screens are numbered group x 100 + n in groups 1 to 9 and group + n in the
// others; a group's default screen is -1.
namespace screen {
inline constexpr int kDefault = -1;

inline constexpr int kDailyCapture = 101;
inline constexpr int kDailyCreate = 102;
inline constexpr int kDailyCalendar = 103;

inline constexpr int kWeeklyCapture = 201;
inline constexpr int kWeeklyRolesWithActions = 202;
inline constexpr int kWeeklyCreate = 203;
inline constexpr int kWeeklyCommit = 204;
inline constexpr int kWeeklySchedule = 205;
inline constexpr int kWeeklyCelebrate = 206;
inline constexpr int kWeeklyRoles = 207;
// A second Weekly Schedule screen that no command goes to.
inline constexpr int kWeeklySecondSchedule = 208;

inline constexpr int kMonthly = 3;

inline constexpr int kProjectMustOutcome = 401;
inline constexpr int kProjectCapture = 402;
inline constexpr int kProjectCreate = 403;
inline constexpr int kProjectCommitWeeks = 404;
inline constexpr int kProjectSchedule = 405;
inline constexpr int kProjectCelebrate = 406;
inline constexpr int kProjectCommitDays = 407;
inline constexpr int kProjectGamePlan = 408;

inline constexpr int kJournalContents = 501;
inline constexpr int kJournalEntry = 502;

inline constexpr int kAToZ = 601;
inline constexpr int kCommunicationLog = 602;

inline constexpr int kZuviChooser = 701;
inline constexpr int kZuviProfessional = 702;
inline constexpr int kZuviPersonal = 703;
inline constexpr int kZuviCompany = 704;

inline constexpr int kVisionForSuccess = 801;
inline constexpr int kQuarterlyGoals = 802;

inline constexpr int kMasterCommit = 901;
inline constexpr int kKeyResultsTracking = 902;
inline constexpr int kLeverageMaster = 903;
inline constexpr int kKeyResultsOverview = 904;

inline constexpr int kDecisionOutcomes = 1001;
inline constexpr int kDecisionOptions = 1002;
inline constexpr int kDecisionConsequences = 1003;
inline constexpr int kDecisionEvaluate = 1004;
inline constexpr int kDecisionMitigate = 1005;
inline constexpr int kDecisionResolve = 1006;

inline constexpr int kDesire = 1101;
inline constexpr int kTimeAssessment = 1102;
inline constexpr int kEscapeZone = 1103;
inline constexpr int kMadZone = 1104;
inline constexpr int kFrustratedZone = 1105;
inline constexpr int kFulfillmentZone = 1106;
inline constexpr int kBigPicture = 1107;
// A placeholder: no window shows for it.
inline constexpr int kOpportunityPlaceholder = 1108;
inline constexpr int kMoreTime = 1109;
inline constexpr int kZoneSummary = 1110;

inline constexpr int kLifePlan = 1201;
inline constexpr int kIdentity = 1202;
inline constexpr int kVisionAndPurpose = 1203;
inline constexpr int kTopTwelveGoals = 1204;
}  // namespace screen

// What Print Screen and Print Section print: a screen's kind, or a group's
// whole section. Kinds count only within their group, so two groups may give
// one number two names.
namespace print_kind {
inline constexpr int kNone = 0;

inline constexpr int kDailySection = 1;
inline constexpr int kDailyCapture = 2;
inline constexpr int kDailyCreate = 3;
inline constexpr int kDailyCalendar = 23;

inline constexpr int kWeeklySection = 4;
inline constexpr int kWeeklyCapture = 5;
inline constexpr int kWeeklyRolesWithActions = 6;
inline constexpr int kWeeklyCreate = 7;
inline constexpr int kWeeklyCommit = 8;
inline constexpr int kWeeklyRoles = 29;
inline constexpr int kWeeklySchedule = 43;

// The monthly section is the one screen's two pages.
inline constexpr int kMonthly = 9;

inline constexpr int kProjectSection = 10;
inline constexpr int kProjectMustOutcome = 11;
inline constexpr int kProjectCapture = 12;
inline constexpr int kProjectCreate = 13;
inline constexpr int kProjectCommitWeeks = 14;
inline constexpr int kProjectCommitDays = 30;
inline constexpr int kProjectGamePlan = 63;

inline constexpr int kJournalContents = 16;
inline constexpr int kJournalEntry = 17;

inline constexpr int kAToZ = 19;
inline constexpr int kCommunicationLog = 20;

inline constexpr int kZuviProfessional = 21;
inline constexpr int kZuviPersonal = 22;
inline constexpr int kZuviCompany = 28;

inline constexpr int kMasterCommit = 24;
inline constexpr int kKeyResultsTracking = 25;
inline constexpr int kLeverageMaster = 26;
inline constexpr int kKeyResultsOverview = 27;

inline constexpr int kDecisionOutcomes = 28;
inline constexpr int kDecisionOptions = 29;
inline constexpr int kDecisionConsequences = 30;
inline constexpr int kDecisionEvaluate = 31;
inline constexpr int kDecisionMitigate = 32;
inline constexpr int kDecisionResolve = 33;
inline constexpr int kDecisionSection = 42;

inline constexpr int kEscapeZone = 37;
inline constexpr int kMadZone = 38;
inline constexpr int kFrustratedZone = 39;
inline constexpr int kFulfillmentZone = 40;
inline constexpr int kMoreTime = 41;

// The More Fulfillment section is the Vision for Success screen's kind.
inline constexpr int kVisionForSuccess = 47;
inline constexpr int kQuarterlyGoals = 48;

inline constexpr int kLifePlan = 49;
inline constexpr int kIdentity = 53;
inline constexpr int kVisionAndPurpose = 56;
inline constexpr int kTopTwelveGoals = 59;
}  // namespace print_kind

// Where the program shows: a group, one of its screens and the day it shows
// (a week's or a month's screens take the week or month holding it).
struct ScreenAddress {
  int group = group::kHome;
  int screen = screen::kDefault;
  velm::Time date = 0;
  friend bool operator==(const ScreenAddress&, const ScreenAddress&) = default;
};
