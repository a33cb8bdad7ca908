// The saved results file: round trips through real files, hand-made files, large files and
// saves that fail without losing the file they would replace.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

#include "results/resultsfile.h"
#include "support.h"

using namespace linkvane;
using linkvane::test::ReadFile;
using linkvane::test::TempDir;
using linkvane::test::WriteFile;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Flattens each row to its link followed by its cells, so tables can be compared with plain lists.
// The order is link, rank, email, Alexa rank, link popularity.
Rows Dump(const ResultTable& t) {
  Rows out;
  for (std::size_t i = 0; i < t.Count(); ++i) {
    std::vector<std::string> row{t.Row(i).link};
    for (std::size_t c = 0; c < CellCount; ++c) row.push_back(t.Row(i).Cell(c));
    out.push_back(row);
  }
  return out;
}

Rows RoundTrip(const Rows& rows, const std::string& path) {
  EXPECT_EQ(SaveResultsFile(path, test::MakeTable(rows)), "");
  // The table starts with a row of its own, so a load that appended instead of replacing would
  // show up as an extra row.
  ResultTable back = test::MakeTable({{"left.over", "9", "x", "9", "9"}});
  LoadResultsFile(path, back);
  return Dump(back);
}

// Counts the entries directly in the folder. The failed-save tests use it to prove that no
// half-written file stays beside the old one.
std::size_t FilesIn(const std::filesystem::path& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// A small tmpfs of our own, to make a folder that even root cannot write, or a full disk.
class ScratchMount {
 public:
  explicit ScratchMount(const std::filesystem::path& where) : where_(where) {
    std::filesystem::create_directory(where_);
    // Mounting needs root, so other users do not even try. If it fails, the folder remains an
    // ordinary directory and Mounted tells the tests to choose another way.
    mounted_ = ::geteuid() == 0 && ::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~ScratchMount() {
    // A lazy detach succeeds even while something still holds the mount. The tests declare the
    // mount after their TempDir, so it is destroyed first and the folder is a plain directory
    // again by the time TempDir goes.
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }
  bool MakeReadOnly() {
    // A remount changes only the flags and keeps the files, so a file written beforehand is still
    // there to be read.
    return ::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") == 0;
  }

 private:
  std::filesystem::path where_;
  bool mounted_ = false;
};

// The first and last rows share a link but differ in every figure, which catches code that finds
// rows by link. The middle row has an empty email and a figure that is a word.
const Rows Sample = {
    {"www.alpha.com", "1", "owner@alpha.com", "1,234", "12,300"},
    {"www.beta.org", "2", "", "0", "Unavailable"},
    {"www.alpha.com", "3", "other@alpha.com", "77", "5"},
};

}  // namespace

TEST(ResultsFile, WritesTheExactFormat) {
  TempDir dir;
  const auto path = (dir / "r.lkv").string();
  // The second row is given only a link and a rank. Its other keys must still be written, with
  // nothing after the equals sign.
  ASSERT_EQ(SaveResultsFile(path, test::MakeTable({Sample[0], {"b.net", "2"}})), "");
  EXPECT_EQ(ReadFile(path),
            "[0~www.alpha.com]\r\nLinks=www.alpha.com\r\nSERank=1\r\nEmail=owner@alpha.com\r\n"
            "AlexaRank=1,234\r\nLinkPopularity=12,300\r\n\r\n"
            "[1~b.net]\r\nLinks=b.net\r\nSERank=2\r\nEmail=\r\nAlexaRank=\r\nLinkPopularity=\r\n");
}

// Saves ten rows, then three, then none to the same path. Any tail of the longer file left behind
// would come back as extra rows or, at the end, as a file that is not empty.
TEST(ResultsFile, RoundTripsAndReplacesALongerFile) {
  TempDir dir;
  const auto path = (dir / "r.lkv").string();
  Rows ten;
  for (int i = 0; i < 10; ++i)
    ten.push_back({"host" + std::to_string(i), std::to_string(i + 1), "", "0", "0"});
  ASSERT_EQ(RoundTrip(ten, path), ten);
  // The same link twice stays two rows, each with its own figures.
  EXPECT_EQ(RoundTrip(Sample, path), Sample);
  EXPECT_EQ(RoundTrip({}, path), Rows{});
  EXPECT_EQ(ReadFile(path), "");
}

TEST(ResultsFile, MissingFileEmptiesTheTable) {
  TempDir dir;
  ResultTable t = test::MakeTable(Sample);
  LoadResultsFile((dir / "absent.lkv").string(), t);
  EXPECT_TRUE(t.Empty());
}

TEST(ResultsFile, SortedOrderIsKept) {
  TempDir dir;
  const auto path = (dir / "r.lkv").string();
  ResultTable t = test::MakeTable(Sample);
  SortArrows arrows;
  // Column -1 is the link, which is not one of the numbered cells. The file holds rows in table
  // order, so the sorted order must come back without sorting again.
  ClickColumn(arrows, t, -1);  // by link
  const Rows sorted = Dump(t);
  ASSERT_EQ(SaveResultsFile(path, t), "");
  ResultTable back;
  LoadResultsFile(path, back);
  EXPECT_EQ(Dump(back), sorted);
}

TEST(ResultsFile, HandMadeFileOpensWithDefaults) {
  TempDir dir;
  const auto path = dir / "hand.lkv";
  // Text before the first section is ignored, and a header needs no tilde. Key names match in any
  // case, blanks around keys and values go, and one pair of quotes is removed while the blanks
  // inside it stay. Plain line feeds serve as well as CRLF.
  WriteFile(path,
            "written by hand\n"
            "[no tilde here]\n"
            "  links =  spaced.com  \n"
            "EMAIL=\"  quoted  \"\n"
            "serank='7'\n"
            "\n"
            "[1~only.links]\n"
            "Links=only.links\n"
            "[2~dup]\nLinks=first.dup\nSERank=1\n"
            "[2~DUP]\nLinks=second.dup\nSERank=2\nSERank=ignored\n"
            "[4~empty]\n");
  ResultTable t;
  LoadResultsFile(path.string(), t);
  // The link comes from the Links key and not from the header, so [4~empty] opens as N/A. Headers
  // that differ only in case remain two rows, and the first of two equal keys wins: SERank is 2,
  // not ignored. Absent keys get N/A, 0 or Unavailable, depending on the column.
  const Rows expected = {
      {"spaced.com", "7", "  quoted  ", "0", "Unavailable"},
      {"only.links", "0", "N/A", "0", "Unavailable"},
      {"first.dup", "1", "N/A", "0", "Unavailable"},
      {"second.dup", "2", "N/A", "0", "Unavailable"},
      {"N/A", "0", "N/A", "0", "Unavailable"},
  };
  EXPECT_EQ(Dump(t), expected);
}

TEST(ResultsFile, LargeFilesOpenWholeWithWholeValues) {
  TempDir dir;
  const auto path = (dir / "big.lkv").string();
  Rows rows;
  for (int i = 0; i < 2000; ++i)
    rows.push_back(
        {"www.site-number-" + std::to_string(i) + ".example.com", std::to_string(i + 1), "", "0", "0"});
  // One email of 5000 characters in the middle of the file would expose a fixed-size buffer for
  // values, just as the 2000 sections would for the list of sections.
  rows[1234][2] = std::string(5000, 'e');
  const Rows back = RoundTrip(rows, path);
  ASSERT_EQ(back.size(), rows.size());
  EXPECT_EQ(back, rows);
}

TEST(ResultsFile, AwkwardCellsSurvive) {
  TempDir dir;
  const auto path = (dir / "odd.lkv").string();
  struct Case {
    std::string cell;
    std::string readBack;
  };
  // The reader strips blanks and quotes, so the writer has to protect cells that begin or end with
  // them. Every CR or LF turns into one blank, which makes a CRLF two. That way the last cell
  // cannot open a section or add a key of its own.
  const Case cases[] = {
      {"\"quoted\"", "\"quoted\""},
      {"'single'", "'single'"},
      {"  blanks  ", "  blanks  "},
      {"\"half", "\"half"},
      {"a=b;c[d]", "a=b;c[d]"},
      {"line one\r\nline two", "line one  line two"},
      {"end\n", "end "},
      {"\r[3~injected]\r\nLinks=evil", " [3~injected]  Links=evil"},
  };
  for (const Case& c : cases) {
    // The same text goes into all five columns, and an ordinary row follows to show that nothing
    // spills over into the next section.
    const Rows back =
        RoundTrip({{c.cell, c.cell, c.cell, c.cell, c.cell}, {"next.com", "2", "e", "0", "1"}}, path);
    ASSERT_EQ(back.size(), 2u) << c.cell;
    EXPECT_EQ(back[0], std::vector<std::string>(5, c.readBack)) << c.cell;
    EXPECT_EQ(back[1][0], "next.com");
  }
}

TEST(ResultsFile, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  {  // a folder that cannot be written
    const auto folder = dir / "locked";
    ScratchMount mount(folder);
    // The old file has to be written before the folder is locked.
    WriteFile(folder / "r.lkv", "old");
    bool locked = false;
    if (mount.Mounted()) {
      // Permission bits do not stop root, so root needs the read-only mount. Other users get mode
      // 0555, which still allows listing and reading, as the checks below require.
      locked = mount.MakeReadOnly();
    } else if (::geteuid() != 0) {
      std::filesystem::permissions(folder, std::filesystem::perms(0555));
      locked = true;
    }
    if (locked) {
      const auto path = (folder / "r.lkv").string();
      EXPECT_EQ(SaveResultsFile(path, test::MakeTable(Sample)), "Unable to write to " + path);
      EXPECT_EQ(ReadFile(path), "old");
      EXPECT_EQ(FilesIn(folder), 1u);
    } else {
      // Only this case is passed over. A GTEST_SKIP would leave the whole test and lose the case
      // below, which works for any user.
      std::printf("skipped the read-only folder case: no way to lock a folder here\n");
    }
  }
  {  // a parent that is a file
    // A regular file cannot contain another file, so this save fails for root as well.
    WriteFile(dir / "plain", "");
    const auto path = (dir / "plain" / "r.lkv").string();
    EXPECT_EQ(SaveResultsFile(path, test::MakeTable(Sample)), "Unable to write to " + path);
  }
}

TEST(ResultsFile, FullDiskKeepsTheOldFile) {
  TempDir dir;
  const auto folder = dir / "small";
  ScratchMount mount(folder);
  if (!mount.Mounted()) GTEST_SKIP() << "a small tmpfs needs root to mount";
  const auto path = (folder / "r.lkv").string();
  WriteFile(path, "old");
  // A hundred rows with 1000 characters each come to about 100 KB, more than the 64k mount can
  // hold. The save thus fails while writing, and the old file survives only if it is not touched
  // before the new text is complete.
  Rows rows(100, {"www.example.com", "1", std::string(1000, 'x'), "0", "0"});
  EXPECT_EQ(SaveResultsFile(path, test::MakeTable(rows)), "Unable to write to " + path);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(FilesIn(folder), 1u);
}
