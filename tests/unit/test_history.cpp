// The search dialog's history and placement file: the layout of a new file, edits of an
// existing one, quoting, and reading with its fallbacks.
#include <gtest/gtest.h>

#include "results/history.h"
#include "support.h"

using namespace linkvane;
using linkvane::test::ReadFile;
using linkvane::test::TempDir;
using linkvane::test::WriteFile;

namespace {

// The file texts below depend on these numbers: 1024 and 768 become part of key names such as
// NormPos(1024x768), and a stored position counts only when its PixelsPerInch equals the 96 here.
const ScreenMetrics Screen{1024, 768, 96};

// Derives the far corner from a fixed 400 by 220 size, so Placed(10, 20) is written as
// NormPos=10,20,410,240. Fields not set here keep FormPlacement's defaults, which the layout tests
// expect as ShowCmd=1 and MinMaxPos=-1,-1,-1,-1.
FormPlacement Placed(int left, int top) {
  FormPlacement p;
  p.left = left;
  p.top = top;
  p.right = left + 400;
  p.bottom = top + 220;
  return p;
}

using Items = std::optional<std::vector<std::string>>;

}  // namespace

TEST(SearchHistory, NewFileLayout) {
  TempDir dir;
  SearchHistoryStore store((dir / "config" / "Linkvane").string());  // folder made on write
  FormPlacement p = Placed(10, 20);
  p.flags = 8;
  // An entry already in quotes must go out inside an extra pair of double quotes, while shoes goes
  // out bare. The empty link list leaves no section behind, not even a Count=0.
  ASSERT_EQ(store.Write(p, Screen, {"shoes", "'boots'"}, {}), "");
  EXPECT_EQ(ReadFile(store.Path()),
            "[Linkvane]\r\nFormVersion=0\r\nFlags=8\r\nShowCmd=1\r\nPixelsPerInch=96\r\n"
            "MinMaxPos(1024x768)=-1,-1,-1,-1\r\nMinMaxPos=-1,-1,-1,-1\r\n"
            "NormPos(1024x768)=10,20,410,240\r\nNormPos=10,20,410,240\r\nVisible=0\r\n\r\n"
            "[Linkvane.comboKeyword_Items]\r\nCount=2\r\nItem0=shoes\r\nItem1=\"'boots'\"\r\n");
}

TEST(SearchHistory, SaveEditsInPlaceAndRecreatesListsAtTheEnd) {
  TempDir dir;
  SearchHistoryStore store(dir.Path().string());
  // The old file differs from a fresh one on purpose: bare line feeds, lower-case names, a key and
  // a section the store does not own, and a list on either side of the form section.
  WriteFile(store.Path(),
            "[Linkvane.comboLink_Items]\nCount=1\nItem0=old link\n"
            "[linkvane]\nshowcmd=3\nOwnKey=kept\n"
            "[Linkvane.comboKeyword_Items]\nCount=5\nItem0=old\n"
            "[Other]\nx=1\n");
  // showcmd is updated where it stands and keeps its spelling, and the missing keys follow OwnKey.
  // Both old lists are dropped: the empty keyword list does not return, and the link list
  // reappears after [Other].
  ASSERT_EQ(store.Write(Placed(1, 2), Screen, {}, {"new link"}), "");
  EXPECT_EQ(ReadFile(store.Path()),
            "[linkvane]\r\nshowcmd=1\r\nOwnKey=kept\r\nFormVersion=0\r\nFlags=0\r\nPixelsPerInch=96\r\n"
            "MinMaxPos(1024x768)=-1,-1,-1,-1\r\nMinMaxPos=-1,-1,-1,-1\r\n"
            "NormPos(1024x768)=1,2,401,222\r\nNormPos=1,2,401,222\r\nVisible=0\r\n\r\n"
            "[Other]\r\nx=1\r\n\r\n"
            "[Linkvane.comboLink_Items]\r\nCount=1\r\nItem0=new link\r\n");
}

TEST(SearchHistory, EntriesComeBackAsTheyWere) {
  TempDir dir;
  SearchHistoryStore store(dir.Path().string());
  // Each entry tries a way quoting could lose text: a leading blank, a full pair of either quote,
  // an opening quote without its partner, a lone quote and an empty string.
  const std::vector<std::string> keywords = {"shoes",       " shoes", "'quoted'", "\"double\"",
                                             "\"open only", "'",      ""};
  const std::vector<std::string> links = {"www.a.com", "tail blank "};
  ASSERT_EQ(store.Write(Placed(5, 6), Screen, keywords, links), "");
  // The fallback position is 0,0, so the 5 and 6 checked below can only have come from the file.
  const StoredFormState state = store.Read(Screen, Placed(0, 0));
  EXPECT_EQ(state.keywordItems, Items(keywords));
  EXPECT_EQ(state.linkItems, Items(links));
  EXPECT_TRUE(state.placed);
  EXPECT_EQ(state.left, 5);
  EXPECT_EQ(state.top, 6);
  EXPECT_EQ(state.show, FormShowState::Normal);
  // A fully quoted entry needs the second pair so that one pair can be taken off on reading. An
  // entry with only an opening quote is stored bare.
  EXPECT_NE(ReadFile(store.Path()).find("Item3=\"\"double\"\"\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(store.Path()).find("Item4=\"open only\r\n"), std::string::npos);
}

TEST(SearchHistory, ReadingLists) {
  struct Case {
    const char* section;
    Items items;
  };
  // Blanks around the count and the case of item2 do not matter, and the gap at Item1 becomes an
  // empty entry. A count that is zero, negative, missing or not plain decimal gives no list rather
  // than an empty one. Of repeated keys the first wins.
  const Case cases[] = {
      {"Count= 3 \nItem0=a\nitem2=c\n", Items({{"a", "", "c"}})},
      {"Count=0\nItem0=a\n", std::nullopt},
      {"Count=-2\nItem0=a\n", std::nullopt},
      {"Count=two\nItem0=a\n", std::nullopt},
      {"Count=0x2\nItem0=a\n", std::nullopt},
      {"Item0=a\n", std::nullopt},
      {"Count=1\nCount=9\nItem0=first\nItem0=second\n", Items({{"first"}})},
  };
  for (const Case& c : cases) {
    TempDir dir;
    SearchHistoryStore store(dir.Path().string());
    WriteFile(store.Path(), std::string("[Linkvane.comboKeyword_Items]\n") + c.section);
    const StoredFormState state = store.Read(Screen, Placed(0, 0));
    EXPECT_EQ(state.keywordItems, c.items) << c.section;
    EXPECT_EQ(state.linkItems, std::nullopt);
    EXPECT_FALSE(state.placed);
  }
}

TEST(SearchHistory, HugeCountDoesNotExhaustMemory) {
  TempDir dir;
  SearchHistoryStore store(dir.Path().string());
  // The count is the largest signed 32-bit value. The list must stay far shorter than that, yet
  // still reach Item5 at its own index across the gap.
  WriteFile(store.Path(), "[Linkvane.comboLink_Items]\nCount=2147483647\nItem0=a\nItem5=f\n");
  const StoredFormState state = store.Read(Screen, Placed(0, 0));
  ASSERT_TRUE(state.linkItems);
  // Stops the test here if the list is too short, since index 5 is read below.
  ASSERT_GT(state.linkItems->size(), 5u);
  EXPECT_LT(state.linkItems->size(), 100000u);
  EXPECT_EQ((*state.linkItems)[0], "a");
  EXPECT_EQ((*state.linkItems)[5], "f");
}

TEST(SearchHistory, ReadingPlacement) {
  struct Case {
    const char* form;
    bool placed;
    int left, top;
    FormShowState show;
  };
  // The key for the current screen size beats the plain NormPos, and one for another size is
  // ignored. Numbers that cannot be read come from the fallback 7,8: "x,40" gives 7,40, and
  // MinMaxPos alone gives 7,8 yet still counts as placed.
  const Case cases[] = {
      {"PixelsPerInch=96\nNormPos=30,40,430,260\n", true, 30, 40, FormShowState::Normal},
      {"PixelsPerInch=120\nNormPos=30,40,430,260\n", false, 0, 0, FormShowState::Normal},
      {"NormPos=30,40,430,260\n", false, 0, 0, FormShowState::Normal},
      {"PixelsPerInch=96\n", false, 0, 0, FormShowState::Normal},
      {"PixelsPerInch=96\nNormPos(1024x768)=1,2,3,4\nNormPos=30,40,430,260\n", true, 1, 2,
       FormShowState::Normal},
      {"PixelsPerInch=96\nNormPos(800x600)=1,2,3,4\nNormPos=30,40,430,260\n", true, 30, 40,
       FormShowState::Normal},
      {"PixelsPerInch=96\nNormPos=x,40\n", true, 7, 40, FormShowState::Normal},
      {"PixelsPerInch=96\nMinMaxPos=-1,-1,-1,-1\n", true, 7, 8, FormShowState::Normal},
      {"PixelsPerInch=96\nNormPos=1,1,1,1\nShowCmd=2\n", true, 1, 1, FormShowState::Minimised},
      {"PixelsPerInch=96\nNormPos=1,1,1,1\nShowCmd=6\n", true, 1, 1, FormShowState::Minimised},
      {"PixelsPerInch=96\nNormPos=1,1,1,1\nShowCmd=7\n", true, 1, 1, FormShowState::Minimised},
      {"PixelsPerInch=96\nNormPos=1,1,1,1\nShowCmd=3\n", true, 1, 1, FormShowState::Maximised},
      {"PixelsPerInch=96\nNormPos=1,1,1,1\nShowCmd=5\n", true, 1, 1, FormShowState::Normal},
      {"FormVersion=-1\nPixelsPerInch=96\nNormPos=1,1,1,1\n", false, 0, 0, FormShowState::Normal},
  };
  for (const Case& c : cases) {
    TempDir dir;
    SearchHistoryStore store(dir.Path().string());
    // The keyword list after the form section shows whether reading went on: a wrong PixelsPerInch
    // loses only the position, a negative FormVersion the lists too.
    WriteFile(store.Path(),
              std::string("[Linkvane]\n") + c.form + "[Linkvane.comboKeyword_Items]\nCount=1\nItem0=k\n");
    const StoredFormState state = store.Read(Screen, Placed(7, 8));
    EXPECT_EQ(state.placed, c.placed) << c.form;
    // For cases that are not placed, the zeros in the table are only filler and are not compared.
    if (c.placed) {
      EXPECT_EQ(state.left, c.left) << c.form;
      EXPECT_EQ(state.top, c.top) << c.form;
    }
    EXPECT_EQ(state.show, c.show) << c.form;
    // Below version 0 nothing else is read, the lists included.
    EXPECT_EQ(state.keywordItems.has_value(),
              std::string(c.form).find("FormVersion=-1") == std::string::npos);
  }
}

TEST(SearchHistory, MissingFileAndFailedWrite) {
  TempDir dir;
  SearchHistoryStore missing((dir / "nothing").string());
  const StoredFormState state = missing.Read(Screen, Placed(0, 0));
  EXPECT_FALSE(state.placed);
  EXPECT_EQ(state.keywordItems, std::nullopt);

  // A plain file stands where the folder should be, so no folder can be made there; the save must
  // report this and leave the file empty as it was.
  WriteFile(dir / "plain", "");
  SearchHistoryStore blocked((dir / "plain").string());
  EXPECT_EQ(blocked.Write(Placed(0, 0), Screen, {"a"}, {}), "Unable to write to Linkvane.");
  EXPECT_EQ(ReadFile(dir / "plain"), "");
}
