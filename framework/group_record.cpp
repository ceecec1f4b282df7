#include "framework/group_record.h"

GroupRecord::GroupRecord(int group, ScreenContext& context, QWidget& moduleWindow, AddressRule rule)
    : group_(group), context_(context), doc_(context.Document()), moduleWindow_(moduleWindow), rule_(std::move(rule)) {
  doc_.AddRecordHolder(this);
}

GroupRecord::~GroupRecord() { doc_.RemoveRecordHolder(this); }

void GroupRecord::SetView(int group, int screen) {
  const std::int32_t id = rule_(group, screen, id_);
  if (!told_ || id != id_) Show(id, RecordChange::Chosen);
}

// What the plan kept of the record went with it; an address shows the new
// plan's.
void GroupRecord::PlanReplaced() { Show(-1, RecordChange::PlanReplaced); }

void GroupRecord::Show(std::int32_t id, RecordChange change) {
  id_ = id;
  told_ = true;
  for (QWidget* window : context_.GroupWindows(group_)) Tell(*window, change);
  Tell(moduleWindow_, change);
}
