// Layout and output of the ruled report, and the result table seen as a report list.
#include "results/printlayout.h"

#include <algorithm>
#include <vector>

namespace linkvane {

// Lays out a list as a ruled table on a PrintCanvas and prints it as one document; an adapter
// presents a ResultTable as such a list. Layout measures the texts and fixes the column edges and
// the orientation before BeginDoc, since the canvas takes an orientation change only between
// documents. Output then walks the rows, with StartPage and EndPage bracketing each page. They
// share y_, the running vertical position, and bandTop_, where the page's frame begins; PrintCell
// draws at y_ but leaves moving it to its callers.
std::size_t ResultTableReport::ColumnCount() const {
  return ResultColumns.size();
}

ReportColumn ResultTableReport::Column(std::size_t column) const {
  const ColumnInfo& info = ResultColumns[column];
  return ReportColumn{info.caption, info.width, info.alignment};
}

std::size_t ResultTableReport::RowCount() const {
  return table_.Count();
}

// The link counts as text 0, so a row with only two cells so far reports 3.
std::size_t ResultTableReport::TextCount(std::size_t row) const {
  return 1 + table_.Row(row).cells.size();
}

// The index must be below TextCount(row): 0 is the link, and 1 reads cells[0].
std::string_view ResultTableReport::Text(std::size_t row, std::size_t index) const {
  const ResultRow& r = table_.Row(row);
  return index == 0 ? std::string_view(r.link) : std::string_view(r.cells[index - 1]);
}

namespace {

// A column never gets wider than this, so that the sum of 32 columns cannot overflow
// whatever texts a results file holds.
constexpr int MaxColumnWidth = 1 << 24;

class ReportPrinter {
 public:
  ReportPrinter(PrintCanvas& canvas, std::string_view title, const ReportList& list, bool rowLines,
                bool columnLines)
      : canvas_(canvas), title_(title), list_(list), rowLines_(rowLines), columnLines_(columnLines) {}

  PrintSummary Print() {
    const PageOrientation remembered = canvas_.Orientation();
    Layout();
    PrintSummary summary;
    if (canvas_.BeginDoc()) {
      Output();
      summary.printed = canvas_.EndDoc();
      summary.pages = page_;
    }
    canvas_.SetBrushColour(White);
    canvas_.SetPenColour(Black);
    // Reached after a failed BeginDoc too, and otherwise only once EndDoc has closed the document,
    // as the orientation may not change inside one.
    canvas_.SetOrientation(remembered);
    return summary;
  }

 private:
  void Layout() {
    n_ = canvas_.TextWidth("N");
    lineHeight_ = canvas_.TextHeight("N");
    gap_ = lineHeight_ / 5;

    count_ = std::min(list_.ColumnCount(), MaxPrintColumns);
    columns_.resize(count_);
    width_.assign(count_, 0);
    // One edge more than there are columns: pos_[c + 1] is the right edge of column c, and front()
    // and back() exist even with no columns.
    pos_.assign(count_ + 1, 0);
    for (std::size_t c = 0; c < count_; ++c) {
      columns_[c] = list_.Column(c);
      if (Visible(c)) width_[c] = Measure(columns_[c].caption);
    }
    // Every printed column is as wide as its widest text, caption or cell.
    for (std::size_t row = 0; row < list_.RowCount(); ++row) {
      const std::size_t texts = std::min(list_.TextCount(row), count_);
      for (std::size_t c = 0; c < texts; ++c)
        if (Visible(c)) width_[c] = std::max(width_[c], Measure(list_.Text(row, c)));
    }

    int x = PrintMargin;
    for (std::size_t c = 0; c < count_; ++c) {
      pos_[c] = x;
      if (Visible(c)) {
        // One "N" of padding: left-aligned text starts n_ inside the column, so the widest text
        // ends exactly on the column's right edge.
        width_[c] += n_;
        x += width_[c];
      }
    }
    pos_[count_] = x;

    if (x > canvas_.PageWidth() - PrintMargin && canvas_.Orientation() != PageOrientation::Landscape)
      canvas_.SetOrientation(PageOrientation::Landscape);
    // Centred when there is room; otherwise it runs over the right margin, unscaled.
    const int free = canvas_.PageWidth() - PrintMargin - x;
    // With a page 2000 wide and a table from 200 to 1600, free is 200 and every edge moves by 100,
    // leaving 300 on both sides.
    if (free > 0)
      for (int& p : pos_) p += free / 2;
    left_ = pos_.front();
    right_ = pos_.back();
  }

  void Output() {
    page_ = 0;
    StartPage();
    const std::size_t rows = list_.RowCount();
    for (std::size_t row = 0; row < rows; ++row) {
      const std::size_t texts = std::min(list_.TextCount(row), count_);
      for (std::size_t c = 0; c < texts; ++c) PrintCell(c, list_.Text(row, c));
      y_ += lineHeight_;
      const bool last = row + 1 == rows;
      if (rowLines_ && !last) {
        canvas_.MoveTo(left_, y_);
        canvas_.LineTo(right_, y_);
        y_ += gap_;
      }
      // Tested after the row is drawn, so a row that starts right at the limit still runs into the
      // margin. The last row never breaks the page, as that would add one with captions only.
      if (y_ > canvas_.PageHeight() - PrintMargin && !last) {
        EndPage();
        StartPage();
      }
    }
    EndPage();
  }

  void StartPage() {
    ++page_;
    y_ = PrintMargin;
    if (page_ > 1) canvas_.NewPage();
    // EndPage leaves the brush black, which would otherwise become the title's background.
    canvas_.SetBrushColour(White);
    canvas_.SetPenColour(Black);
    if (!title_.empty()) {
      std::string text(title_);
      if (page_ > 1) text += " (" + std::to_string(page_) + ")";
      canvas_.TextOut(left_ + (right_ - left_ - canvas_.TextWidth(text)) / 2, y_, text);
      y_ += lineHeight_ + gap_;
    }
    bandTop_ = y_;
    canvas_.SetBrushColour(Silver);
    canvas_.Rectangle(left_, bandTop_, right_, bandTop_ + lineHeight_ + 2 * gap_);
    canvas_.SetPenColour(Silver);
    y_ = bandTop_ + gap_;
    for (std::size_t c = 0; c < count_; ++c) PrintCell(c, columns_[c].caption);
    // With lineHeight_ 50 and gap_ 10 the band is 70 tall and the first row starts 80 below
    // bandTop_, one gap under the band.
    y_ += lineHeight_ + 2 * gap_;
    canvas_.SetBrushColour(White);
  }

  // Frame and column lines wait until here because their lower end, y_, is known only once the
  // page's last row is out.
  void EndPage() {
    y_ += gap_;
    canvas_.SetBrushColour(Black);
    canvas_.FrameRect(left_, bandTop_, right_, y_);
    if (!columnLines_ || count_ == 0) return;
    canvas_.SetPenColour(Silver);
    for (std::size_t c = 0; c + 1 < count_; ++c) {
      // Lines stand only between columns: none where only hidden columns follow, as
      // that line would lie on the frame's right edge.
      if (!Visible(c) || pos_[c + 1] == right_) continue;
      canvas_.MoveTo(pos_[c + 1], bandTop_);
      canvas_.LineTo(pos_[c + 1], y_);
    }
  }

  void PrintCell(std::size_t c, std::string_view text) {
    if (!Visible(c)) return;
    int x = 0;
    switch (columns_[c].alignment) {
      case Alignment::Left:
        x = pos_[c] + n_;
        break;
      case Alignment::Right:
        x = pos_[c + 1] - n_ - canvas_.TextWidth(text);
        break;
      case Alignment::Centre:
        x = pos_[c] + (pos_[c + 1] - pos_[c] - canvas_.TextWidth(text)) / 2;
        break;
    }
    canvas_.TextOut(x, y_, text);
  }

  bool Visible(std::size_t c) const { return columns_[c].screenWidth > 0; }
  int Measure(std::string_view text) { return std::min(canvas_.TextWidth(text), MaxColumnWidth); }

  PrintCanvas& canvas_;
  std::string_view title_;
  const ReportList& list_;
  bool rowLines_;
  bool columnLines_;

  int n_ = 0;
  int lineHeight_ = 0;
  int gap_ = 0;
  std::size_t count_ = 0;
  std::vector<ReportColumn> columns_;
  std::vector<int> width_;
  std::vector<int> pos_;
  int left_ = 0;
  int right_ = 0;
  int page_ = 0;
  int y_ = 0;
  int bandTop_ = 0;
};

}  // namespace

PrintSummary PrintListView(PrintCanvas& canvas, std::string_view title, const ReportList& list, bool rowLines,
                           bool columnLines) {
  return ReportPrinter(canvas, title, list, rowLines, columnLines).Print();
}

}  // namespace linkvane
