// Result table model, numeric cell values, the arrow state and the column click rule.
#include "results/table.h"

#include <algorithm>

namespace linkvane {

// Holds the result rows in display order and sorts them by a clicked column. Rows are addressed by
// ids that survive sorting, with index_ mapping each id to its current position. A listener, when
// set, is called before and after a clear, a row append and a sort, but only after a cell append.
// A click updates the arrows first and sorts second, since CompareResultRows takes its direction
// from the arrow state.
const std::array<ColumnInfo, ColumnCount> ResultColumns = {{
    {"Links", 225, Alignment::Left, -1},
    {"SE Rank", 50, Alignment::Left, 0},
    {"Owner Email", 160, Alignment::Left, 1},
    {"Alexa Rank", 100, Alignment::Left, 2},
    {"Link Popularity", 80, Alignment::Left, 3},
}};

namespace {
const std::string EmptyText;
}

// A row may hold fewer cells than there are columns; an index past its end reads as empty text.
const std::string& ResultRow::Cell(std::size_t index) const {
  return index < cells.size() ? cells[index] : EmptyText;
}

const std::string& ResultRow::Column(int columnCode) const {
  return columnCode < 0 ? link : Cell(static_cast<std::size_t>(columnCode));
}

// nextId_ is not reset, so an id from before the clear finds no row instead of hitting a new one.
void ResultTable::Clear() {
  if (listener_) listener_->BeforeClear();
  rows_.clear();
  index_.clear();
  if (listener_) listener_->AfterClear();
}

ResultTable::RowId ResultTable::AppendRow(std::string link) {
  const std::size_t index = rows_.size();
  if (listener_) listener_->BeforeAppendRow(index);
  const RowId id = nextId_++;
  rows_.push_back(Entry{id, ResultRow{std::move(link), {}}});
  rows_.back().row.cells.reserve(CellCount);
  index_.emplace(id, index);
  if (listener_) listener_->AfterAppendRow(index);
  return id;
}

void ResultTable::AppendCell(RowId row, std::string text) {
  const auto found = index_.find(row);
  if (found == index_.end()) return;
  auto& cells = rows_[found->second].row.cells;
  cells.push_back(std::move(text));
  if (listener_) listener_->CellAppended(found->second, cells.size() - 1);
}

std::size_t ResultTable::IndexOf(RowId row) const {
  const auto found = index_.find(row);
  return found == index_.end() ? rows_.size() : found->second;
}

void ResultTable::Sort(const std::function<int(const ResultRow&, const ResultRow&)>& compare) {
  if (listener_) listener_->BeforeSort();
  std::stable_sort(rows_.begin(), rows_.end(),
                   [&](const Entry& a, const Entry& b) { return compare(a.row, b.row) < 0; });
  Reindex();
  if (listener_) listener_->AfterSort();
}

void ResultTable::Reindex() {
  for (std::size_t i = 0; i < rows_.size(); ++i) index_[rows_[i].id] = i;
}

// Joins all digits and skips everything else: "1,234" gives 1234, "-5" gives 5, and "N/A" gives 0,
// as does a number above 2147483647.
std::int32_t CellNumber(std::string_view text) {
  std::int64_t value = 0;
  bool any = false;
  for (const char c : text) {
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + (c - '0');
    if (value > 2147483647) return 0;  // also ends the walk before the value could overflow
  }
  return any ? static_cast<std::int32_t>(value) : 0;
}

SortArrows::SortArrows() {
  up_[Slot(0)] = true;
}

void SortArrows::HideSortArrows() {
  up_.fill(false);
  down_.fill(false);
}

void SortArrows::Show(int columnCode, bool upArrow) {
  (upArrow ? up_ : down_)[Slot(columnCode)] = true;
}

int CompareTextNoCase(std::string_view a, std::string_view b) {
  const auto fold = [](char c) -> unsigned char {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 32) : u;
  };
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = fold(a[i]);
    const unsigned char y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// With the up arrow showing, text columns run from Z to A while number columns run from smallest
// to largest.
int CompareResultRows(const ResultRow& a, const ResultRow& b, int columnCode, const SortArrows& arrows) {
  const bool up = arrows.UpVisible(columnCode);
  if (columnCode == -1 || columnCode == 1) {
    const int r = CompareTextNoCase(a.Column(columnCode), b.Column(columnCode));
    return up ? -r : r;
  }
  const std::int32_t x = CellNumber(a.Column(columnCode));
  const std::int32_t y = CellNumber(b.Column(columnCode));
  // Both values lie in 0 to 2147483647, so the difference cannot overflow.
  return up ? x - y : y - x;
}

void ClickColumn(SortArrows& arrows, ResultTable& table, int columnCode) {
  // Must be read before HideSortArrows clears the state. With fresh arrows, a click on column 0
  // finds its up arrow and shows down; the next click shows up again. A column without an arrow
  // starts with up.
  const bool showDown = arrows.UpVisible(columnCode) && !arrows.DownVisible(columnCode);
  arrows.HideSortArrows();
  arrows.Show(columnCode, !showDown);
  table.Sort(
      [&](const ResultRow& a, const ResultRow& b) { return CompareResultRows(a, b, columnCode, arrows); });
}

}  // namespace linkvane
