/*
 * Writes diagnostics to standard error, checking the environment again for each line; even an
 * empty VELM_DEBUG enables them.
 */
#include "palm/palm_debug.h"

#include <cstdlib>
#include <iostream>

namespace velm::palm {

bool PalmDebugEnabled() { return std::getenv("VELM_DEBUG") != nullptr; }

void PalmDebugLine(std::string_view text) {
  if (PalmDebugEnabled()) std::cerr << text << '\n';
}

}  // namespace velm::palm
