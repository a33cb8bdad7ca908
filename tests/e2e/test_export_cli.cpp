// linkvane export: a results file opened, sorted by the clicks given and written as CSV by
// the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "results/csv.h"
#include "results/resultsfile.h"
#include "support.h"

using namespace linkvane;
using linkvane::test::ReadFile;
using linkvane::test::RunProcess;
using linkvane::test::TempDir;
using linkvane::test::WriteFile;

namespace {

// Runs the real program's export command on results files saved in a temporary folder and compares
// the CSV it writes with what BuildCsv gives in this process for the same table. Sample feeds both
// sides, so these tests check the way through the program, not the CSV format itself. For sorted
// runs the expected table comes from replaying the same clicks with ClickColumn.
ResultTable Sample() {
  // The cells include an empty field, commas, double quotes and a leading equals sign, and the
  // ranks are out of order, so a table that was sorted unasked would differ.
  const std::vector<std::vector<std::string>> rows = {
      {"www.beta.org", "2", "", "0", "Unavailable"},
      {"www.alpha.com", "1", "owner@alpha.com", "1,234", "12,300"},
      {"www.gamma.net", "3", "say \"hi\"", "=1+1", "-7"},
  };
  return test::MakeTable(rows);
}

const std::string Done = "Export to CSV file has been completed!\n";

}  // namespace

TEST(ExportCli, WritesTheTableInFileOrder) {
  TempDir dir;
  ASSERT_EQ(SaveResultsFile((dir / "in.lkv").string(), Sample()), "");
  const auto r = RunProcess({LINKVANE_BIN, "export", (dir / "in.lkv").string(), (dir / "out.csv").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Done);
  EXPECT_EQ(ReadFile(dir / "out.csv"), BuildCsv(Sample()));
}

TEST(ExportCli, SortClicksStartFromTheStartArrows) {
  TempDir dir;
  ASSERT_EQ(SaveResultsFile((dir / "in.lkv").string(), Sample()), "");
  // Column -1 is the links column; the others count from 0 at SE Rank. A name given twice is two
  // clicks, and "LinkPop" shows that letter case does not matter.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"links", {-1}}, {"serank", {0}}, {"links,links", {-1, -1}}, {"LinkPop,alexa,email", {3, 2, 1}}};
  for (const auto& [clicks, columns] : cases) {
    // Table and arrows start afresh for each case, because a click's effect depends on the arrows
    // left by earlier ones.
    ResultTable expected = Sample();
    SortArrows arrows;
    for (int column : columns) ClickColumn(arrows, expected, column);
    const auto r = RunProcess(
        {LINKVANE_BIN, "export", (dir / "in.lkv").string(), (dir / "out.csv").string(), "--sort", clicks});
    EXPECT_EQ(r.exitCode, 0) << clicks << r.err;
    EXPECT_EQ(ReadFile(dir / "out.csv"), BuildCsv(expected)) << clicks;
  }
}

TEST(ExportCli, NamesWithoutExtensionAndMissingResultsFile) {
  TempDir dir;
  ASSERT_EQ(SaveResultsFile((dir / "saved.lkv").string(), Sample()), "");
  // Neither path has an extension: the program must find saved.lkv and create table.csv.
  auto r = RunProcess({LINKVANE_BIN, "export", (dir / "saved").string(), (dir / "table").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadFile(dir / "table.csv"), BuildCsv(Sample()));

  // A results file that is not there opens as an empty table: an empty CSV file.
  WriteFile(dir / "old.csv", "old content");
  r = RunProcess({LINKVANE_BIN, "export", (dir / "absent.lkv").string(), (dir / "old.csv").string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, Done);
  EXPECT_TRUE(std::filesystem::exists(dir / "old.csv"));
  EXPECT_EQ(ReadFile(dir / "old.csv"), "");
}

TEST(ExportCli, FileErrorsGoToStderrWithExitOne) {
  TempDir dir;
  ASSERT_EQ(SaveResultsFile((dir / "in.lkv").string(), Sample()), "");
  const auto target = dir / "no such folder" / "out.csv";
  auto r = RunProcess({LINKVANE_BIN, "export", (dir / "in.lkv").string(), target.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot create file \"" + target.string() + "\". No such file or directory\n");

  r = RunProcess(
      {LINKVANE_BIN, "export", (dir / "in.lkv").string(), (dir / "x.csv").string(), "--sort", "bogus"});
  // Exit 1 belongs to file errors, so an unknown sort column must end with some other nonzero
  // code.
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "x.csv"));
}
