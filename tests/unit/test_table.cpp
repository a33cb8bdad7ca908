// The result table model: row handles that survive sorting, numeric cells, the click rule.
#include <gtest/gtest.h>

#include "results/table.h"
#include "support.h"

using namespace linkvane;

namespace {

// Reads the links in the current row order, so a test can compare a whole sort result at once.
std::vector<std::string> Links(const ResultTable& t) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < t.Count(); ++i) out.push_back(t.Row(i).link);
  return out;
}

}  // namespace

TEST(CellNumber, Table) {
  // Characters other than digits are dropped and the remaining digits are read as one number:
  // "12abc3" gives 123 and "-7" gives 7. With no digits, or above 2147483647, the result is 0.
  const std::pair<const char*, int> cases[] = {{"1,234", 1234},
                                               {"12abc3", 123},
                                               {"Unavailable", 0},
                                               {"N/A", 0},
                                               {"", 0},
                                               {"2147483647", 2147483647},
                                               {"2147483648", 0},
                                               {"12345678901", 0},
                                               {"0007", 7},
                                               {"-7", 7}};
  for (const auto& [text, value] : cases) EXPECT_EQ(CellNumber(text), value) << text;
}

TEST(ResultTable, HandleFollowsRowThroughSort) {
  ResultTable t = test::MakeTable({{"b.com", "2"}, {"a.com", "1"}});
  const auto c = t.AppendRow("c.com");
  t.AppendCell(c, "3");
  SortArrows arrows;
  ClickColumn(arrows, t, 0);  // SE Rank down: largest first, c.com moves to the top
  EXPECT_EQ(t.Row(0).link, "c.com");
  // The sort moved c.com from index 2 to 0. The handle still reaches it, whereas the old index
  // would now put the cell into a.com's row.
  t.AppendCell(c, "owner@c.com");
  EXPECT_EQ(t.Row(0).Cell(1), "owner@c.com");
  EXPECT_EQ(t.IndexOf(c), 0u);
  t.Clear();
  t.AppendCell(c, "ignored");  // a handle of a cleared table names nothing
  EXPECT_EQ(t.Count(), 0u);
}

TEST(ClickColumn, SERankFromStartThenBack) {
  ResultTable t = test::MakeTable({{"a", "1"}, {"b", "10"}, {"c", "2"}});
  SortArrows arrows;
  // A click turns a column up unless its up arrow is already shown. This first click gives down,
  // so fresh arrows start with SE Rank up. The order 10, 2, 1 shows a numeric comparison; as text
  // "2" would come first.
  ClickColumn(arrows, t, 0);
  EXPECT_TRUE(arrows.DownVisible(0));
  EXPECT_FALSE(arrows.UpVisible(0));
  EXPECT_EQ(Links(t), (std::vector<std::string>{"b", "c", "a"}));
  ClickColumn(arrows, t, 0);
  EXPECT_TRUE(arrows.UpVisible(0));
  EXPECT_EQ(Links(t), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(ClickColumn, LinksUpIsZToAWithoutCaseThenAToZ) {
  // The underscore lies between capital and small letters in ASCII. Its place beyond the letters
  // therefore shows that links are compared as capitals; in small letters it would fall between
  // "9.com" and "apple.com".
  ResultTable t = test::MakeTable({{"apple.com"}, {"Zebra.com"}, {"mango.com"}, {"_x.com"}, {"9.com"}});
  SortArrows arrows;
  ClickColumn(arrows, t, -1);
  EXPECT_TRUE(arrows.UpVisible(-1));
  EXPECT_EQ(Links(t), (std::vector<std::string>{"_x.com", "Zebra.com", "mango.com", "apple.com", "9.com"}));
  ClickColumn(arrows, t, -1);
  EXPECT_TRUE(arrows.DownVisible(-1));
  EXPECT_EQ(Links(t), (std::vector<std::string>{"9.com", "apple.com", "mango.com", "Zebra.com", "_x.com"}));
}

TEST(ClickColumn, LinkPopularityUnavailableCountsAsZero) {
  ResultTable t = test::MakeTable(
      {{"a", "1", "", "0", "5"}, {"b", "2", "", "0", "Unavailable"}, {"c", "3", "", "0", "0"}});
  SortArrows arrows;
  ClickColumn(arrows, t, 3);  // its up arrow was not shown: up, smallest first
  EXPECT_TRUE(arrows.UpVisible(3));
  EXPECT_EQ(t.Row(2).link, "a");
  // Rows b and c both count as 0, so the test checks their values and leaves open which comes
  // first.
  EXPECT_EQ(CellNumber(t.Row(0).Cell(3)), 0);
  EXPECT_EQ(CellNumber(t.Row(1).Cell(3)), 0);
}

TEST(ClickColumn, EmptyTableOnlyMovesArrowAndArrowsAreShared) {
  ResultTable incoming = test::MakeTable({{"b"}, {"a"}});
  ResultTable outgoing = test::MakeTable({{"y"}, {"x"}, {"z"}});
  SortArrows arrows;
  ResultTable empty;
  // Sorting nothing must still move the arrow: column 2 gains it and SE Rank loses the one it
  // started with.
  ClickColumn(arrows, empty, 2);
  EXPECT_TRUE(arrows.UpVisible(2));
  EXPECT_FALSE(arrows.UpVisible(0));
  ClickColumn(arrows, incoming, -1);  // up: Z to A
  ClickColumn(arrows, outgoing, -1);  // the same arrow state: now down, A to Z
  EXPECT_EQ(Links(outgoing), (std::vector<std::string>{"x", "y", "z"}));
  // The second click sorted only the table it was given. Incoming keeps its Z to A order although
  // the shared arrow now points down.
  EXPECT_EQ(Links(incoming), (std::vector<std::string>{"b", "a"}));
}
