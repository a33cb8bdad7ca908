// CSV export: RFC 4180 fields, no header, CR LF after every line, written in one go.
#include "results/csv.h"

#include <filesystem>
#include <string_view>

#include "results/ini.h"

namespace linkvane {

namespace {

// Cells come from outside pages and the file goes to spreadsheets, which run a cell starting
// with one of these as a formula; a leading apostrophe makes it plain text there.
bool StartsLikeFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

void AppendField(std::string& out, std::string_view text) {
  const bool formula = StartsLikeFormula(text);
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    if (formula) out += '\'';
    out += text;
    return;
  }
  out += '"';
  if (formula) out += '\'';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::string BuildCsv(const ResultTable& table) {
  std::size_t size = 0;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const ResultRow& row = table.Row(i);
    size += row.link.size() + 16;
    for (std::size_t cell = 0; cell < CellCount; ++cell) size += row.Cell(cell).size();
  }
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const ResultRow& row = table.Row(i);
    AppendField(out, row.link);
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
      out += ',';
      AppendField(out, row.Cell(cell));
    }
    out += "\r\n";
  }
  return out;
}

std::string ExportCsv(const std::string& path, const ResultTable& table) {
  const std::string bytes = BuildCsv(table);
  std::string reason;
  if (WriteFileReplacing(path, bytes, &reason)) return {};
  std::error_code ignored;
  std::filesystem::path full = std::filesystem::absolute(path, ignored);
  return "Cannot create file \"" + (full.empty() ? path : full.string()) + "\". " + reason;
}

}  // namespace linkvane
