// The report layout to the device unit, through a canvas that records every drawing call.
// Text metrics are fixed: 10 units per character, 20 high, so N = 10, LH = 20 and g = 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/printlayout.h"

namespace linkvane {
namespace {

// Checks where PrintListView puts each text, line and frame, without a printer. TestList supplies
// the columns and cells, PrintListView measures and draws them, and RecordingCanvas turns the
// calls into strings that the tests compare. A logged call includes the colours in force at that
// moment, so a colour set too late shows up as a wrong line. The expected coordinates follow from
// the fixed text metrics and a margin of 200 units on each side. A table that fits is centred
// between the margins, and one too wide for portrait is tried in landscape.
std::string Name(CanvasColour c) {
  if (c == White) return "white";
  if (c == Black) return "black";
  if (c == Silver) return "silver";
  return "other";
}

std::string Point(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// Drawing calls go to the log, while colour changes and MoveTo only alter state that later entries
// quote. The layout may therefore set a colour twice or in another order without breaking a test,
// as long as the drawing comes out the same.
class RecordingCanvas : public PrintCanvas {
 public:
  // The sizes are those of the portrait page; turning the page swaps them.
  RecordingCanvas(int width = 1000, int height = 1400) : width_(width), height_(height) {}

  int PageWidth() const override { return orientation_ == PageOrientation::Portrait ? width_ : height_; }
  int PageHeight() const override { return orientation_ == PageOrientation::Portrait ? height_ : width_; }
  PageOrientation Orientation() const override { return orientation_; }
  // Logged even if nothing changes, which is why a run that never leaves portrait still ends with
  // "Portrait".
  void SetOrientation(PageOrientation o) override {
    orientation_ = o;
    log.push_back(o == PageOrientation::Portrait ? "Portrait" : "Landscape");
  }
  // The call is logged before it fails, so a test can see that the attempt was made.
  bool BeginDoc() override {
    log.push_back("BeginDoc");
    return !failBegin;
  }
  void NewPage() override { log.push_back("NewPage"); }
  bool EndDoc() override {
    log.push_back("EndDoc");
    return true;
  }
  // Width depends only on length: "Links" is 50 units in any font or style.
  int TextWidth(std::string_view text) override { return 10 * static_cast<int>(text.size()); }
  int TextHeight(std::string_view) override { return 20; }
  void TextOut(int x, int y, std::string_view text) override {
    log.push_back("Text " + Point(x, y) + " " + std::string(text) + " on " + Name(brush));
    texts.push_back({x, y, std::string(text)});
  }
  void MoveTo(int x, int y) override { at_ = Point(x, y); }
  void LineTo(int x, int y) override {
    // The start comes from the last MoveTo or LineTo, so a LineTo without a MoveTo shows up as a
    // line from the wrong place.
    log.push_back("Line " + at_ + "-" + Point(x, y) + " " + Name(pen));
    at_ = Point(x, y);
  }
  void Rectangle(int l, int t, int r, int b) override {
    // The entry ends with fill and outline, brush then pen. FrameRect below uses the brush alone.
    log.push_back("Rectangle " + Point(l, t) + "-" + Point(r, b) + " " + Name(brush) + "/" + Name(pen));
  }
  void FrameRect(int l, int t, int r, int b) override {
    log.push_back("Frame " + Point(l, t) + "-" + Point(r, b) + " " + Name(brush));
  }
  void SetBrushColour(CanvasColour c) override { brush = c; }
  void SetPenColour(CanvasColour c) override { pen = c; }

  // Only the calls that start with the prefix.
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : log)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
  struct DrawnText {
    int x;
    int y;
    std::string text;
  };
  // Needs the whole text to match and returns the first one drawn, or null if it never was. The
  // pointer goes into texts, so another TextOut can make it invalid.
  const DrawnText* Find(const std::string& text) const {
    for (const DrawnText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  std::vector<std::string> log;
  std::vector<DrawnText> texts;
  // These differ from the white brush and black pen expected later. A layout that relied on the
  // starting colours would fail.
  CanvasColour brush = Black;
  CanvasColour pen = Silver;
  bool failBegin = false;

 private:
  int width_;
  int height_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  std::string at_;
};

// A list held in plain vectors. A row may have fewer texts than there are columns, so TextCount
// answers for each row separately.
struct TestList : ReportList {
  std::vector<ReportColumn> columns;
  std::vector<std::vector<std::string>> rows;

  std::size_t ColumnCount() const override { return columns.size(); }
  ReportColumn Column(std::size_t c) const override { return columns[c]; }
  std::size_t RowCount() const override { return rows.size(); }
  std::size_t TextCount(std::size_t row) const override { return rows[row].size(); }
  std::string_view Text(std::size_t row, std::size_t i) const override { return rows[row][i]; }
};

TestList TwoColumns(std::size_t rowCount) {
  TestList list;
  // The widths 100 and 50 do not reach the page: printed columns are as wide as their longest text
  // plus 10. What counts is that they are not zero.
  list.columns = {{"Links", 100, Alignment::Left}, {"SE", 50, Alignment::Left}};
  // The second cell is the row number from 1, so a test can find a given row by its text.
  for (std::size_t i = 0; i < rowCount; ++i) list.rows.push_back({"ab.com", std::to_string(i + 1)});
  return list;
}

// Widths 60 + N and 20 + N from 200: pos 200, 270, 300; 500 free, so everything moves 250.
TEST(PrintLayout, OneRowIsOnePageWithoutALineUnderTheRow) {
  RecordingCanvas canvas;
  const PrintSummary summary = PrintListView(canvas, "T", TwoColumns(1), true, true);
  EXPECT_TRUE(summary.printed);
  EXPECT_EQ(summary.pages, 1);
  // Downwards, the title takes 200 to 220 and a gap of 4 puts the band at 224. The band is 20 high
  // with 4 above and below the text, so it ends at 252. The row starts 4 lower, at 256, and ends
  // at 276, and the frame closes at 280. The title, 10 wide, is centred over the 100-unit table:
  // 450 + 45 = 495.
  const std::vector<std::string> expected = {
      "BeginDoc",
      "Text 495,200 T on white",
      "Rectangle 450,224-550,252 silver/black",
      "Text 460,228 Links on silver",
      "Text 530,228 SE on silver",
      "Text 460,256 ab.com on white",
      "Text 530,256 1 on white",
      "Frame 450,224-550,280 black",
      "Line 520,224-520,280 silver",
      "EndDoc",
      "Portrait",
  };
  EXPECT_EQ(canvas.log, expected);
  // The canvas is handed back with a white brush and a black pen, whatever was drawn last.
  EXPECT_EQ(canvas.brush, White);
  EXPECT_EQ(canvas.pen, Black);
}

// Page height 500: the bottom margin is at 300, and each page's rows start at 256 and
// take 24 units with their line, so the second row of a page ends it.
TEST(PrintLayout, PageBreaksKeepTheLineUnderAPagesLastRow) {
  RecordingCanvas canvas(1000, 500);
  const PrintSummary summary = PrintListView(canvas, "Search Results", TwoColumns(5), true, true);
  // Five rows at two a page make pages of 2, 2 and 1.
  EXPECT_EQ(summary.pages, 3);
  EXPECT_EQ(canvas.Calls("NewPage").size(), 2u);

  // The page number is added from the second page on; the first title stays as given.
  std::vector<std::string> titles;
  for (const auto& t : canvas.texts)
    if (t.text.rfind("Search Results", 0) == 0) titles.push_back(t.text);
  EXPECT_EQ(titles, (std::vector<std::string>{"Search Results", "Search Results (2)", "Search Results (3)"}));
  // Centred over the 100-unit table, so the longer titles start further left.
  EXPECT_EQ(canvas.Find("Search Results (3)")->x, 450 + (100 - 180) / 2);

  // Each row that another one follows has a line under it, even across a page break. The fifth row
  // is the last of the table and has none, which leaves four lines.
  const std::vector<std::string> rowLines = {
      "Line 450,276-550,276 silver", "Line 450,300-550,300 silver",  // page 1
      "Line 450,276-550,276 silver", "Line 450,300-550,300 silver",  // page 2
  };
  std::vector<std::string> lines;
  // The prefix picks the lines that start at the table's left edge; column lines start at 520.
  for (const std::string& call : canvas.Calls("Line 450,")) lines.push_back(call);
  EXPECT_EQ(lines, rowLines);
  // A full page ends at 256 + 2 * 24 + 4 = 308, past the margin at 300, because the break is
  // decided after the row is drawn. The last page has one row without a line: 256 + 20 + 4 = 280.
  EXPECT_EQ(canvas.Calls("Frame"),
            (std::vector<std::string>{"Frame 450,224-550,308 black", "Frame 450,224-550,308 black",
                                      "Frame 450,224-550,280 black"}));
  EXPECT_EQ(canvas.Calls("Line 520,"),
            (std::vector<std::string>{"Line 520,224-520,308 silver", "Line 520,224-520,308 silver",
                                      "Line 520,224-520,280 silver"}));
}

TEST(PrintLayout, WithoutLinesRowsFollowEachOtherDirectly) {
  RecordingCanvas canvas;
  PrintListView(canvas, "", TwoColumns(2), false, false);
  EXPECT_TRUE(canvas.Calls("Line").empty());
  // No title: the band starts at the top margin.
  EXPECT_EQ(canvas.Calls("Rectangle"), std::vector<std::string>{"Rectangle 450,200-550,228 silver/black"});
  // The band ends at 228 and a gap of 4 follows. Without lines the rows are 20 apart, not 24, so
  // the frame closes at 272 + 4.
  EXPECT_EQ(canvas.Find("1")->y, 232);
  EXPECT_EQ(canvas.Find("2")->y, 252);
  EXPECT_EQ(canvas.Calls("Frame"), std::vector<std::string>{"Frame 450,200-550,276 black"});
}

// The field start is the orientation before printing, which must also be the one left afterwards.
// The fields left and right are the expected outer edges of the table.
struct OrientationCase {
  const char* name;
  std::size_t linkLength;
  PageOrientation start;
  std::vector<std::string> orientationCalls;
  int left;
  int right;
};

// Portrait 1000 x 1400. The table is the link's width + 10 and the SE column's 30.
TEST(PrintLayout, OrientationAndCentring) {
  // A case with one call was never turned: that call is the one that restores the orientation at
  // the end. With two, the first is the switch to landscape.
  const std::vector<OrientationCase> cases = {
      // 140 wide, 460 free: left 200 + 230.
      {"fits portrait, centred", 10, PageOrientation::Portrait, {"Portrait"}, 430, 570},
      // 740 wide ends at 940, past 800; in landscape 260 free: left 200 + 130.
      {"too wide for portrait", 70, PageOrientation::Portrait, {"Landscape", "Portrait"}, 330, 1070},
      // 1340 wide ends at 1540, past 1200: it starts at the margin and runs over.
      {"too wide for landscape", 130, PageOrientation::Portrait, {"Landscape", "Portrait"}, 200, 1540},
      {"already landscape", 70, PageOrientation::Landscape, {"Landscape"}, 330, 1070},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    if (c.start == PageOrientation::Landscape) canvas.SetOrientation(PageOrientation::Landscape);
    // SetOrientation above has logged a call of its own, which must not count as one made by the
    // layout.
    canvas.log.clear();
    TestList list = TwoColumns(1);
    // The link column is 10 units per character plus 10, so 70 characters make 710, and the SE
    // column adds 30.
    list.rows[0][0] = std::string(c.linkLength, 'x');
    PrintListView(canvas, "", list, true, true);
    std::vector<std::string> calls;
    for (const std::string& call : canvas.log)
      if (call == "Portrait" || call == "Landscape") calls.push_back(call);
    EXPECT_EQ(calls, c.orientationCalls);
    EXPECT_EQ(canvas.Orientation(), c.start);
    // Any switch happens before the document starts.
    if (calls.size() == 2) {
      EXPECT_EQ(canvas.log[0], "Landscape");
      EXPECT_EQ(canvas.log[1], "BeginDoc");
    }
    EXPECT_EQ(canvas.Find("Links")->x, c.left + 10);
    // Using at makes a missing frame fail the test with an exception instead of reading past the
    // end. The bottom is 200 + 28 + 4 + 20 + 4 = 256.
    EXPECT_EQ(canvas.Calls("Frame").at(0),
              "Frame " + Point(c.left, 200) + "-" + Point(c.right, 256) + " black");
  }
}

// A hidden column takes no room, shows neither caption nor cells and gets no line; a
// hidden last column leaves no line on the frame's right edge either.
TEST(PrintLayout, ZeroWidthColumnsTakeNoRoom) {
  TestList list;
  // Zero-width columns stand in the middle and at the end, because each would misplace a line
  // differently: the first would double the one at 510, the second would draw on the frame's edge
  // at 540.
  list.columns = {{"A", 10, Alignment::Left},
                  {"Hidden", 0, Alignment::Left},
                  {"C", 10, Alignment::Left},
                  {"Gone", 0, Alignment::Left}};
  // The hidden columns have cells too, and the texts after them must still go to their own
  // columns: "cc" belongs under C.
  list.rows = {{"aaaa", "secret", "cc", "gone"}};
  RecordingCanvas canvas;
  PrintListView(canvas, "", list, true, true);
  EXPECT_EQ(canvas.Find("Hidden"), nullptr);
  EXPECT_EQ(canvas.Find("secret"), nullptr);
  EXPECT_EQ(canvas.Find("Gone"), nullptr);
  EXPECT_EQ(canvas.Find("gone"), nullptr);
  // Widths 50 and 30 end at 280, 520 free: left is 460 and C starts at 510.
  EXPECT_EQ(canvas.Find("A")->x, 470);
  EXPECT_EQ(canvas.Find("C")->x, 520);
  EXPECT_EQ(canvas.Find("cc")->x, 520);
  EXPECT_EQ(canvas.Calls("Frame"), std::vector<std::string>{"Frame 460,200-540,256 black"});
  std::vector<std::string> columnLines;
  // Lines starting at y = 200, the top of the table, are the ones between columns.
  for (const std::string& call : canvas.Calls("Line"))
    if (call.find(",200-") != std::string::npos) columnLines.push_back(call);
  EXPECT_EQ(columnLines, std::vector<std::string>{"Line 510,200-510,256 silver"});
}

struct CellCase {
  const char* name;
  Alignment alignment;
  std::string caption;
  std::string cell;
  int captionX;
  int cellX;
};

// One column, its own width (widest text + 10), centred on the 1000-unit page.
TEST(PrintLayout, ColumnWidthAndAlignment) {
  // Left and right keep a gap of 10 from the column's edge, while centred text is placed in the
  // full width. For the 120-unit column, the cell "a@b" is centred at 440 + (120 - 30) / 2 = 485.
  const std::vector<CellCase> cases = {
      // The caption, wider than the cell, sets the width: 120, so left = 200 + 240.
      {"wide caption, left", Alignment::Left, "Owner Email", "a@b", 450, 450},
      {"wide caption, right", Alignment::Right, "Owner Email", "a@b", 560 - 10 - 110, 560 - 10 - 30},
      {"wide caption, centre", Alignment::Centre, "Owner Email", "a@b", 440 + 5, 440 + 45},
      // The cell is wider: 160, so left = 200 + 220.
      {"wide cell, right", Alignment::Right, "Rank", "123456789012345", 580 - 10 - 40, 580 - 10 - 150},
      {"wide cell, centre", Alignment::Centre, "Rank", "123456789012345", 420 + 60, 420 + 5},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestList list;
    // The 80 has no effect: the cases come out 120 or 160 wide, from the text.
    list.columns = {{c.caption, 80, c.alignment}};
    list.rows = {{c.cell}};
    RecordingCanvas canvas;
    PrintListView(canvas, "", list, true, true);
    EXPECT_EQ(canvas.Find(c.caption)->x, c.captionX);
    EXPECT_EQ(canvas.Find(c.cell)->x, c.cellX);
    EXPECT_TRUE(canvas.Calls("Line").empty());  // one column: no line between columns
  }
}

TEST(PrintLayout, EmptyTablePrintsTitleBandAndFrameOnOnePage) {
  RecordingCanvas canvas;
  // A table without rows still makes a page. It is 60 + 30 = 90 wide with 510 free, so it starts
  // at 455. The frame ends 8 below the band, two gaps of 4 with no row between them.
  const PrintSummary summary = PrintListView(canvas, "T", TwoColumns(0), true, true);
  EXPECT_EQ(summary.pages, 1);
  // Only the captions set the widths: 50 + 10 and 20 + 10.
  const std::vector<std::string> expected = {
      "BeginDoc",
      "Text 495,200 T on white",
      "Rectangle 455,224-545,252 silver/black",
      "Text 465,228 Links on silver",
      "Text 525,228 SE on silver",
      "Frame 455,224-545,260 black",
      "Line 515,224-515,260 silver",
      "EndDoc",
      "Portrait",
  };
  EXPECT_EQ(canvas.log, expected);
}

TEST(PrintLayout, ResultTableRowsPrintTheCellsTheyHave) {
  ResultTable table;
  const auto full = table.AppendRow("a.com");
  for (const char* cell : {"1", "x@a.com", "7", "12"}) table.AppendCell(full, cell);
  const auto partial = table.AppendRow("b.com");
  // This row has a link and one figure, like a row that is still being filled. The layout must
  // stop at the texts it has and not read the missing three.
  table.AppendCell(partial, "2");
  RecordingCanvas canvas;
  PrintListView(canvas, "Search Results", ResultTableReport(table), true, true);
  for (const char* text : {"Links", "SE Rank", "Owner Email", "Alexa Rank", "Link Popularity", "a.com",
                           "x@a.com", "12", "b.com", "2"})
    EXPECT_NE(canvas.Find(text), nullptr) << text;
  // One title, five captions, five texts of the full row and two of the partial one.
  EXPECT_EQ(canvas.texts.size(), 1u + 5u + 5u + 2u);
  // Four lines between the five columns on the one page.
  EXPECT_EQ(canvas.Calls("Line").size(), 1u + 4u);
}

TEST(PrintLayout, ColumnsPastThirtyTwoAreLeftOut) {
  TestList list;
  std::vector<std::string> row;
  // Columns are numbered from 0, so c31 is the thirty-second and the last one printed. These 32
  // are 1180 wide and run past the margin even in landscape, yet they are still drawn.
  for (int c = 0; c < 33; ++c) {
    list.columns.push_back({"c" + std::to_string(c), 10, Alignment::Left});
    row.push_back("v" + std::to_string(c));
  }
  list.rows = {row};
  RecordingCanvas canvas;
  PrintListView(canvas, "", list, false, true);
  EXPECT_NE(canvas.Find("c31"), nullptr);
  EXPECT_NE(canvas.Find("v31"), nullptr);
  EXPECT_EQ(canvas.Find("c32"), nullptr);
  EXPECT_EQ(canvas.Find("v32"), nullptr);
}

TEST(PrintLayout, ADocumentThatCannotStartPrintsNothingAndRestoresTheOrientation) {
  RecordingCanvas canvas;
  canvas.failBegin = true;
  TestList list = TwoColumns(1);
  list.rows[0][0] = std::string(70, 'x');  // wants landscape
  const PrintSummary summary = PrintListView(canvas, "T", list, true, true);
  EXPECT_FALSE(summary.printed);
  // The page is turned before BeginDoc, so a failed start has to turn it back as well. There is no
  // EndDoc, as no document was opened.
  EXPECT_EQ(canvas.log, (std::vector<std::string>{"Landscape", "BeginDoc", "Portrait"}));
}

}  // namespace
}  // namespace linkvane
