#pragma once

#include "core/popup_menu.h"
#include "platform/dates.h"

// What the calendars (daily and weekly) offer on a right click.
inline constexpr int kDeleteEventCommand = 2805;
inline constexpr int kSyncWithPalmCommand = 3676;

// The Palm organiser setting read again, as screens with Palm commands do
// each time they are shown: the view keeps the memo pad and date book paths
// and offers the Palm entries only while a Palm user is known.
void ReadPalmUserIntoView();

// The date book and the planner's days both ways over the 28 days from
// `first`; "Synchronization Complete." when it went through. True then.
bool SyncScheduleWithPalm(velm::Time first);

// The calendar's context menu at `at`: "Delete Event" on an
// event, the Palm sync while a Palm user is known; nothing shown when empty.
// The chosen command, 0 for none.
int TrackEventMenu(bool onEvent, velm::MenuPoint at);
