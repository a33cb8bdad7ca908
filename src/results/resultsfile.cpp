// Saving a result table as a results file and opening one back into a table. Both stream
// through the INI engine's line reader and writer, so a large file is held in memory once.
#include "results/resultsfile.h"

#include <array>
#include <optional>
#include <string_view>

#include "results/ini.h"

namespace linkvane {

namespace {

struct RowKey {
  std::string_view key;
  std::string_view fallback;
};
// The link first, then the four cells in column order.
constexpr std::array<RowKey, 1 + CellCount> RowKeys = {{
    {"Links", "N/A"},
    {"SERank", "0"},
    {"Email", "N/A"},
    {"AlexaRank", "0"},
    {"LinkPopularity", "Unavailable"},
}};

// Each section is one row and reads its own keys, so two sections of the same name stay two
// distinct rows; within a section the first of equal keys wins.
class RowReader : public IniVisitor {
 public:
  explicit RowReader(ResultTable& table) : table_(table) {}
  ~RowReader() override = default;

  void OnSection(std::string_view) override {
    Flush();
    open_ = true;
  }
  void OnEntry(std::string_view key, std::string_view value) override {
    for (std::size_t i = 0; i < RowKeys.size(); ++i) {
      if (!values_[i] && EqualNoCase(key, RowKeys[i].key)) {
        values_[i] = std::string(value);
        return;
      }
    }
  }
  void Flush() {
    if (!open_) return;
    auto take = [this](std::size_t i) {
      std::string text = values_[i] ? std::move(*values_[i]) : std::string(RowKeys[i].fallback);
      values_[i].reset();
      return text;
    };
    const ResultTable::RowId row = table_.AppendRow(take(0));
    for (std::size_t cell = 0; cell < CellCount; ++cell) table_.AppendCell(row, take(cell + 1));
    open_ = false;
  }

 private:
  ResultTable& table_;
  bool open_ = false;
  std::array<std::optional<std::string>, RowKeys.size()> values_;
};

}  // namespace

std::string SaveResultsFile(const std::string& path, const ResultTable& table) {
  IniWriter writer;
  std::size_t size = 0;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const ResultRow& row = table.Row(i);
    size += 2 * row.link.size() + 80;
    for (std::size_t cell = 0; cell < CellCount; ++cell) size += row.Cell(cell).size();
  }
  writer.Reserve(size);
  std::string name;
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const ResultRow& row = table.Row(i);
    // The index keeps rows with the same link apart; readers never use the name.
    name = std::to_string(i);
    name += '~';
    name += row.link;
    writer.Section(name);
    writer.Entry(RowKeys[0].key, QuoteIniValue(row.link));
    for (std::size_t cell = 0; cell < CellCount; ++cell)
      writer.Entry(RowKeys[cell + 1].key, QuoteIniValue(row.Cell(cell)));
  }
  std::string reason;
  if (!WriteFileReplacing(path, writer.Bytes(), &reason)) return "Unable to write to " + path;
  return {};
}

void LoadResultsFile(const std::string& path, ResultTable& table) {
  const std::string bytes = ReadWholeFile(path);
  table.Clear();
  RowReader reader(table);
  VisitIni(bytes, reader);
  reader.Flush();
}

}  // namespace linkvane
