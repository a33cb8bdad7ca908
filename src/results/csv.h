// CSV export of a result table: no header, RFC 4180 quoting, CR LF after every line.
#pragma once

#include <string>

#include "results/table.h"

namespace linkvane {

// The whole file as bytes.
std::string BuildCsv(const ResultTable& table);

// Writes the file. Empty text on success, else "Cannot create file \"<full path>\". <reason>".
std::string ExportCsv(const std::string& path, const ResultTable& table);

}  // namespace linkvane
