#pragma once

#include "core/popup_menu.h"
#include "core/record_chooser.h"
#include "decisions/decision_list.h"

namespace velm {

// The decision chooser: "<No Decision>" without one, the first ten
// decisions from 2700, "&More Decisions...", New, Modify and Delete, which
// asks first.
const RecordChooserTexts& DecisionChooserTexts();

// The outcomes button's list: "1.) " and the nick name of each outcome, by
// position; "<No Outcomes>" without any. Its entries do nothing.
PopupMenu BuildDecisionOutcomesMenu(const CDecision* decision);

}  // namespace velm
