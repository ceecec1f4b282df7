/*
 * Keeps one day's timed events and calendar links, and passes capture and communication commands
 * on to the shared capture code, rebuilding the page's index after each. Events are held by
 * pointer and sorted by start, then end, whenever one is added or another day is merged in; links
 * hold block and action ids rather than positions. Save writes a single layout, while Load also
 * reads older ones, so the two must keep the same field order.
 */
#include "core/day_plan.h"

#include <algorithm>
#include <cstdio>

#include "core/action.h"
#include "core/capture_commands.h"
#include "core/plan.h"
#include "platform/rtf_to_plain.h"

using velm::ArchiveReader;
using velm::ArchiveWriter;
using velm::Time;

namespace {

// "%I:%M%p" in the C locale.
std::string ClockText(Time time) {
  const velm::LocalTime local = velm::ToLocal(time);
  // Hours 0 and 12 both give remainder 0 and print as 12: 00:05 becomes 12:05AM and 13:05 becomes
  // 01:05PM.
  const int hour12 = local.hour % 12 == 0 ? 12 : local.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d%s", hour12, local.minute, local.hour < 12 ? "AM" : "PM");
  return text;
}

// Start, end and an empty text.
constexpr std::size_t kSmallestEvent = 9;
constexpr std::size_t kLinkBytes = 8;

}  // namespace

std::string CDayEvent::FormatTimes() const {
  std::string text = ClockText(start);
  if (end > start) text += " - " + ClockText(end);
  return text;
}

void CDayPlan::ApplyCaptureCommand(Plan& plan, const std::vector<int>& selection, int commandId) {
  velm::RunCaptureCommand(plan, captureItems_, selection, blockOrder_, commandId, false, GetDate(), -1);
  RebuildIndex(plan);
}

void CDayPlan::ApplyCommCommand(Plan& plan, const std::vector<int>& selection, int commandId) {
  // The command takes used items out of this local list only, so the page's own lists are cleared
  // of them by RemoveHandledItems, which has to run before the index is rebuilt.
  velm::IdList shown = CommListIds();
  velm::RunCaptureCommand(plan, shown, selection, blockOrder_, commandId, false, GetDate(), -1);
  RemoveHandledItems(plan.actions, true);
  RebuildIndex(plan);
}

bool CDayPlan::AddEvent(Time start, Time end, const std::string& text, velm::ScheduleEventDialog* ask) {
  CDayEvent event{start, end, velm::RtfToPlainText(text)};
  if (ask) {
    const auto chosen = ask->AskEvent(event, *this, nullptr);
    // Cancelling leaves before the event is stored, so the day stays unchanged. Without a dialog
    // the event goes in as given.
    if (!chosen) return false;
    event = *chosen;
  }
  events_.push_back(std::make_unique<CDayEvent>(std::move(event)));
  SortEvents(0);
  return true;
}

void CDayPlan::DeleteEvent(int i) {
  // GetEvent serves as the range check: a negative or too large index erases nothing.
  if (GetEvent(i)) events_.erase(events_.begin() + i);
}

CDayEvent* CDayPlan::GetEvent(int i) const { return i >= 0 && i < GetEventCount() ? events_[i].get() : nullptr; }

int CDayPlan::SortEvents(int i) {
  // Sorting moves the owning pointers, not the events, so this address still identifies the event
  // afterwards. With starts 10:00 and 09:00, SortEvents(0) follows the 10:00 event and returns 1.
  const CDayEvent* followed = GetEvent(i);
  std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) {
    return a->start < b->start || (a->start == b->start && a->end < b->end);
  });
  const auto found =
      std::find_if(events_.begin(), events_.end(), [followed](const auto& event) { return event.get() == followed; });
  return followed && found != events_.end() ? static_cast<int>(found - events_.begin()) : 0;
}

std::size_t CDayPlan::RemoveEmptyEvents() {
  return std::erase_if(events_, [](const auto& event) { return event->text.empty(); });
}

void CDayPlan::AddLink(int i, int j) {
  const CVELMBlock* block = GetBlock(i);
  if (!block) return;
  std::int32_t actionId = -1;
  // A j of -1 links the block itself. Any other j must name an existing action, or no link is
  // added.
  if (j != -1) {
    const CAction* action = GetAction(i, j);
    if (!action) return;
    actionId = action->id;
  }
  links_.push_back({block->id, actionId});
}

bool CDayPlan::IsLinked(int i, int j) const {
  const CVELMBlock* block = GetBlock(i);
  if (!block) return false;
  const CAction* action = j != -1 ? GetAction(i, j) : nullptr;
  const std::int32_t actionId = action ? action->id : -1;
  return std::any_of(links_.begin(), links_.end(), [&](const CDayLink& link) {
    return link.blockId == block->id && link.actionId == actionId;
  });
}

void CDayPlan::Save(ArchiveWriter& archive) const {
  archive.WriteTime(GetDate());
  archive.WriteIdList(captureItems_);
  archive.WriteIdList(commItems_);
  archive.WriteIdList(followUps_);
  archive.WriteCount(events_.size());
  for (const auto& event : events_) {
    archive.WriteTime(event->start);
    archive.WriteTime(event->end);
    archive.WriteString(event->text);
  }
  archive.WriteCount(links_.size());
  for (const CDayLink& link : links_) {
    archive.WriteInt(link.blockId);
    archive.WriteInt(link.actionId);
  }
  archive.WriteCount(blockOrder_.size());
  for (const std::int32_t entry : blockOrder_) archive.WriteInt(entry);
}

void CDayPlan::Load(ArchiveReader& archive, int version, velm::TimeSpan shift) {
  SetDate(archive.ReadTime());
  captureItems_ = archive.ReadIdList();
  // Version 110 holds one more id list here. It is read and dropped so that the following reads
  // start at the right place.
  if (version == 110) archive.ReadIdList();
  if (version >= 120 && version <= 140) MigrateScheduledList(archive.ReadIdList());
  commItems_ = archive.ReadIdList();
  if (version >= 110) followUps_ = archive.ReadIdList();
  // Before version 140 each event carries an extra integer, so its smallest size is 13 bytes
  // instead of 9. The loop below reads and drops that integer.
  const std::size_t eventCount = archive.ReadCount(kSmallestEvent + (version < 140 ? 4 : 0));
  for (std::size_t k = 0; k < eventCount; ++k) {
    auto event = std::make_unique<CDayEvent>();
    event->start = archive.ReadTime();
    event->end = archive.ReadTime();
    if (version < 140) archive.ReadInt();
    event->text = archive.ReadString();
    events_.push_back(std::move(event));
  }
  // Dropping empty events makes the day differ from what was stored, so the archive is told.
  if (RemoveEmptyEvents() > 0) archive.NoteChanged();
  if (version >= 140) {
    const std::size_t linkCount = archive.ReadCount(kLinkBytes);
    for (std::size_t k = 0; k < linkCount; ++k) {
      CDayLink& link = links_.emplace_back();
      link.blockId = archive.ReadInt();
      link.actionId = archive.ReadInt();
    }
  }
  ReadBlockOrder(archive);
  const velm::Time stored = GetDate();
  // The stored date is kept aside because both the shift and the normalizing can alter it; a
  // different result counts as a change.
  SetDate(velm::NormalizeDayKey(stored + shift));
  if (GetDate() != stored) archive.NoteChanged();
}

void CDayPlan::TakeOver(CDayPlan& other) {
  TakeOverItems(other);
  for (auto& event : other.events_) events_.push_back(std::move(event));
  // The moved-from pointers left behind are null, so they are cleared before anything can reach
  // them through the other day.
  other.events_.clear();
  SortEvents(0);
  links_.insert(links_.end(), other.links_.begin(), other.links_.end());
}
