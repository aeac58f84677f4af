#pragma once
#include <ostream>
#include <string>

namespace Keldo {

// The --check-data entry point: reads every table of the data folder and writes one line per
// fault to `out`, then checks the facts the game relies on across tables (heroes 1 to 20, stage
// and travel-level assets for stages 1 to 6) and the folder's rules (checkDataRules). Returns 0
// when the data is sound, else 1.
int checkGameData(const std::string& folder, std::ostream& out);

} // namespace Keldo
