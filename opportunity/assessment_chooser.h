#pragma once

#include "core/record_chooser.h"
#include "opportunity/assessment.h"

namespace velm {

// The assessment chooser: "<No Assesment>" without one, the first ten
// assessments from 2700, "&More Assesments...", New, Modify and Delete,
// which asks first.
const RecordChooserTexts& AssessmentChooserTexts();

}  // namespace velm
