#pragma once

#include <string_view>

namespace velm::palm {

// Diagnostics go to standard error only while VELM_DEBUG is set.
bool PalmDebugEnabled();
void PalmDebugLine(std::string_view text);

}  // namespace velm::palm
