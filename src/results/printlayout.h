// The ruled report: PrintListView lays out any report-style list (captions, screen widths,
// alignments, rows of texts) and prints it through a PrintCanvas, with a title, a grey
// caption band, row and column lines and a frame on every page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "results/printcanvas.h"
#include "results/table.h"

namespace linkvane {

struct ReportColumn {
  std::string caption;
  int screenWidth = 0;  // 0 (or less) hides the column
  Alignment alignment = Alignment::Left;
};

// What the report needs from a list: its columns and, per row, the caption (text 0, the
// first column) followed by the cells of the next columns.
class ReportList {
 public:
  virtual ~ReportList() = default;
  virtual std::size_t ColumnCount() const = 0;
  virtual ReportColumn Column(std::size_t column) const = 0;
  virtual std::size_t RowCount() const = 0;
  virtual std::size_t TextCount(std::size_t row) const = 0;
  virtual std::string_view Text(std::size_t row, std::size_t index) const = 0;
};

// A result table as a report: the five result columns, the link and then the cells the
// row has, in display order.
class ResultTableReport : public ReportList {
 public:
  explicit ResultTableReport(const ResultTable& table) : table_(table) {}
  std::size_t ColumnCount() const override;
  ReportColumn Column(std::size_t column) const override;
  std::size_t RowCount() const override;
  std::size_t TextCount(std::size_t row) const override;
  std::string_view Text(std::size_t row, std::size_t index) const override;

 private:
  const ResultTable& table_;
};

// Columns past this many are left out of the report.
inline constexpr std::size_t MaxPrintColumns = 32;
// Device units kept free on every side of the printable area.
inline constexpr int PrintMargin = 200;

struct PrintSummary {
  bool printed = false;  // false when the canvas could not start or finish the document
  int pages = 0;
};

// Prints the list as one document. Switches to landscape when the table does not fit
// between the side margins in portrait, and always puts the orientation back.
PrintSummary PrintListView(PrintCanvas& canvas, std::string_view title, const ReportList& list, bool rowLines,
                           bool columnLines);

}  // namespace linkvane
