// The saved results file (".lkv"): INI text, one section "i~link" per row, five keys each.
#pragma once

#include <string>

#include "results/table.h"

namespace linkvane {

// Writes the table in display order. Empty text on success, else "Unable to write to <path>".
// A failed save leaves the file it would have replaced untouched.
std::string SaveResultsFile(const std::string& path, const ResultTable& table);

// Empties the table and fills it from the file; a missing file gives an empty table.
void LoadResultsFile(const std::string& path, ResultTable& table);

}  // namespace linkvane
