// The result table model shared by both result tables: rows of a link and four cells,
// appended one cell at a time while a row is recorded, reordered only by Sort.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace linkvane {

struct ResultRow {
  std::string link;                // the "Links" column, the row's caption
  std::vector<std::string> cells;  // SE Rank, Owner Email, Alexa Rank, Link Popularity (as they arrive)

  // Cell 0..3, or empty text for a cell that has not arrived yet.
  const std::string& Cell(std::size_t index) const;
  // Column -1 is the link, 0..3 the cells.
  const std::string& Column(int columnCode) const;
};

enum class Alignment { Left, Right, Centre };

struct ColumnInfo {
  const char* caption;
  int width;  // on screen, pixels
  Alignment alignment;
  int code;  // -1 for the link, 0..3 for the cells
};

inline constexpr std::size_t ColumnCount = 5;
inline constexpr std::size_t CellCount = 4;
extern const std::array<ColumnInfo, ColumnCount> ResultColumns;

// Told about every change, so a view can follow the model (the Qt table model listens).
class ResultTableListener {
 public:
  virtual ~ResultTableListener() = default;
  virtual void BeforeClear() {}
  virtual void AfterClear() {}
  virtual void BeforeAppendRow(std::size_t /*index*/) {}
  virtual void AfterAppendRow(std::size_t /*index*/) {}
  virtual void CellAppended(std::size_t /*rowIndex*/, std::size_t /*cellIndex*/) {}
  virtual void BeforeSort() {}
  virtual void AfterSort() {}
};

class ResultTable {
 public:
  // A handle that keeps naming the same row however the table is sorted.
  using RowId = std::uint64_t;
  static constexpr RowId NoRow = 0;

  void Clear();
  RowId AppendRow(std::string link);
  // Adds the next cell to the row; a handle of a row that is gone (table cleared) is ignored.
  void AppendCell(RowId row, std::string text);

  std::size_t Count() const { return rows_.size(); }
  bool Empty() const { return rows_.empty(); }
  const ResultRow& Row(std::size_t index) const { return rows_[index].row; }
  // The handle of the row now at a display index.
  RowId IdAt(std::size_t index) const { return rows_[index].id; }
  // Current display index of a row handle, or Count() when the row is gone.
  std::size_t IndexOf(RowId row) const;

  // Orders the rows so that A comes before B when compare(A, B) is negative. Stable.
  void Sort(const std::function<int(const ResultRow&, const ResultRow&)>& compare);

  void SetListener(ResultTableListener* listener) { listener_ = listener; }

 private:
  struct Entry {
    RowId id;
    ResultRow row;
  };
  void Reindex();

  std::vector<Entry> rows_;
  std::unordered_map<RowId, std::size_t> index_;
  RowId nextId_ = 1;
  ResultTableListener* listener_ = nullptr;
};

// The numeric value of a figure: its digits read as a decimal number, 0 when there are
// none or when it exceeds 2147483647.
std::int32_t CellNumber(std::string_view text);

// Which of the ten sort arrows is visible. Only the click rule changes it.
class SortArrows {
 public:
  SortArrows();  // only the SE Rank up arrow visible
  bool UpVisible(int columnCode) const { return up_[Slot(columnCode)]; }
  bool DownVisible(int columnCode) const { return down_[Slot(columnCode)]; }
  void HideSortArrows();
  void Show(int columnCode, bool upArrow);

 private:
  static std::size_t Slot(int columnCode) { return static_cast<std::size_t>(columnCode + 1); }
  std::array<bool, ColumnCount> up_{};
  std::array<bool, ColumnCount> down_{};
};

// Negative when A goes first. Reads the arrows at each call: only the column's up arrow counts.
int CompareResultRows(const ResultRow& a, const ResultRow& b, int columnCode, const SortArrows& arrows);

// Byte comparison with only a..z folded to A..Z; the shorter of a prefix pair first.
int CompareTextNoCase(std::string_view a, std::string_view b);

// A click on a column title (the caller checks that no search is running): picks the
// arrow to show, shows only it, and sorts the table by the column.
void ClickColumn(SortArrows& arrows, ResultTable& table, int columnCode);

}  // namespace linkvane
