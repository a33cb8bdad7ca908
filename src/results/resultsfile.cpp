// Saving a result table as a results file and opening one back into a table.
#include "results/resultsfile.h"

#include <string_view>

#include "results/ini.h"

namespace linkvane {

namespace {

struct RowKey {
  const char* key;
  const char* fallback;
};
// The link first, then the four cells in column order.
constexpr RowKey RowKeys[] = {
    {"Links", "N/A"},
    {"SERank", "0"},
    {"Email", "N/A"},
    {"AlexaRank", "0"},
    {"LinkPopularity", "Unavailable"},
};

}  // namespace

std::string SaveResultsFile(const std::string& path, const ResultTable& table) {
  IniFile file;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const ResultRow& row = table.Row(i);
    // The index keeps rows with the same link apart; readers never use the name.
    IniFile::Section& section = file.AppendSection(std::to_string(i) + "~" + row.link);
    section.entries.reserve(std::size(RowKeys));
    section.Add(RowKeys[0].key, QuoteIniValue(row.link));
    for (std::size_t cell = 0; cell < CellCount; ++cell)
      section.Add(RowKeys[cell + 1].key, QuoteIniValue(row.Cell(cell)));
  }
  std::string reason;
  if (!WriteFileReplacing(path, file.Serialize(), &reason)) return "Unable to write to " + path;
  return {};
}

void LoadResultsFile(const std::string& path, ResultTable& table) {
  const IniFile file = IniFile::Load(path);
  table.Clear();
  // Each section is one row and reads its own keys, so two sections of the same name stay
  // two distinct rows.
  for (const IniFile::Section& section : file.Sections()) {
    auto value = [&section](const RowKey& key) {
      const IniFile::Entry* entry = section.Find(key.key);
      return entry ? entry->value : std::string(key.fallback);
    };
    ResultTable::RowId row = table.AppendRow(value(RowKeys[0]));
    for (std::size_t cell = 0; cell < CellCount; ++cell) table.AppendCell(row, value(RowKeys[cell + 1]));
  }
}

}  // namespace linkvane
