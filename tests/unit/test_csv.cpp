// CSV export: the bytes of the file, formula starts made plain, and exports that fail
// without losing the file they would replace.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

#include "results/csv.h"
#include "support.h"

using namespace linkvane;
using linkvane::test::ReadFile;
using linkvane::test::TempDir;
using linkvane::test::WriteFile;

// Each cell goes in third place, so its neighbours also show that the separators survive. "\rcmd"
// gets both treatments, the apostrophe and then quotes for the line break, while "\tcmd" needs
// just the apostrophe.
TEST(Csv, FieldsAreQuotedOnlyWhenNeeded) {
  struct Case {
    std::string cell;
    std::string field;
  };
  const Case cases[] = {
      {"Unavailable", "Unavailable"},
      {"owner@alpha.com", "owner@alpha.com"},
      {"1,234", "\"1,234\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"lf\nonly", "\"lf\nonly\""},
      {"", ""},
      // Starts a spreadsheet would run as a formula get an apostrophe, negative numbers too.
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "'+1"},
      {"-7", "'-7"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tcmd", "'\tcmd"},
      {"\rcmd", "\"'\rcmd\""},
      {"a=1", "a=1"},
      {"'already", "'already"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildCsv(test::MakeTable({{"l", "1", c.cell, "0", "0"}})), "l,1," + c.field + ",0,0\r\n")
        << c.cell;
}

TEST(Csv, OneLinePerRowInTableOrderNoHeader) {
  ResultTable t =
      test::MakeTable({{"b.com", "2", "", "1,234", "Unavailable"}, {"a.com", "1", "x@a.com", "5", "12,300"}});
  const std::string a = "a.com,1,x@a.com,5,\"12,300\"\r\n", b = "b.com,2,,\"1,234\",Unavailable\r\n";
  EXPECT_EQ(BuildCsv(t), b + a);  // table order, not sorted by link
  EXPECT_EQ(BuildCsv(ResultTable()), "");
}

TEST(Csv, ExportReplacesALongerFileAndEmptyTableGivesZeroBytes) {
  TempDir dir;
  const auto path = dir / "out.csv";
  // The new content is 15 bytes, so any of the old 10000 left behind would show in the comparison.
  WriteFile(path, std::string(10000, 'o'));
  ASSERT_EQ(ExportCsv(path.string(), test::MakeTable({{"a.com", "1", "e", "0", "0"}})), "");
  EXPECT_EQ(ReadFile(path), "a.com,1,e,0,0\r\n");
  ASSERT_EQ(ExportCsv(path.string(), ResultTable()), "");
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST(Csv, FailedExportNamesTheFullPathAndKeepsTheOldFile) {
  TempDir dir;
  WriteFile(dir / "plain", "");
  // "plain" is a regular file used as a folder, which makes the path fail even for root. The
  // relative form is passed in so that the message must show the absolute one.
  const auto relative = std::filesystem::relative(dir / "plain" / "out.csv", std::filesystem::current_path());
  EXPECT_EQ(ExportCsv(relative.string(), test::MakeTable({{"a", "1"}})),
            "Cannot create file \"" + std::filesystem::absolute(relative).string() + "\". Not a directory");

  // A full disk: a small tmpfs of our own when we may mount one.
  const auto folder = dir / "small";
  std::filesystem::create_directory(folder);
  // The user is checked first, so mount is not even tried without root. Either failure leaves the
  // rest of the test out.
  if (::geteuid() != 0 || ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
    std::printf("skipped the full-disk case: a small tmpfs needs root to mount\n");
    return;
  }
  const auto path = folder / "out.csv";
  WriteFile(path, "old");
  // Each row comes to 1024 bytes of CSV, so 100 rows make 102400, well over the 65536 the file
  // system holds.
  std::vector<std::vector<std::string>> rows(100, {"www.example.com", "1", std::string(1000, 'x'), "0", "0"});
  const std::string error = ExportCsv(path.string(), test::MakeTable(rows));
  // The file is read and the folder counted before the unmount, after which neither can be reached
  // by this path. The checks come last, so the mount is gone before TempDir cleans up.
  const std::string kept = ReadFile(path);
  const auto files = std::distance(std::filesystem::directory_iterator(folder), {});
  ::umount2(folder.c_str(), MNT_DETACH);
  EXPECT_EQ(error, "Cannot create file \"" + path.string() + "\". No space left on device");
  EXPECT_EQ(kept, "old");
  // One entry means that the failed export left no partial or temporary file beside the old one.
  EXPECT_EQ(files, 1);
}
