// linkvane print: a results file written by hand becomes a PDF report, checked with the
// poppler tools (pdfinfo for pages and page shape, pdftotext for the texts).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace linkvane::test {
namespace {

// A poppler tool by its full path (the runner does not search PATH), or empty.
std::string Tool(const std::string& name) {
  // An unset PATH falls back to /usr/bin.
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    // Empty PATH entries are skipped, as they would give a path relative to the working folder.
    // The first folder holding the tool wins.
    if (!folder.empty() && std::filesystem::exists(candidate)) return candidate.string();
  }
  return {};
}

// Finds both tools before each test; a skip in SetUp keeps the test body from running without
// them.
class PrintPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    pdfinfo = Tool("pdfinfo");
    pdftotext = Tool("pdftotext");
    if (pdfinfo.empty() || pdftotext.empty())
      GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) not installed";
  }
  std::string pdfinfo;
  std::string pdftotext;
};

// Rows "host1.example.com" ... with SE Rank i, one long link when asked.
std::string ResultsFileText(int rows, const std::string& longLink = {}) {
  std::string text;
  for (int i = 1; i <= rows; ++i) {
    // Only row 2 takes the long link, so a call with fewer than two rows never shows it.
    const std::string link =
        (i == 2 && !longLink.empty()) ? longLink : "host" + std::to_string(i) + ".example.com";
    // Section numbers start at 0 while ranks start at 1: the first row is "[0~host1.example.com]"
    // with SERank=1.
    text += "[" + std::to_string(i - 1) + "~" + link + "]\n";
    text += "Links=" + link + "\n";
    text += "SERank=" + std::to_string(i) + "\n";
    text += "Email=owner" + std::to_string(i) + "@example.com\n";
    text += "AlexaRank=" + std::to_string(1000 + i) + "\n";
    // Every third row has no figure: rows 1 and 2 get 11 and 22, row 3 gets "Unavailable".
    text += "LinkPopularity=" + std::string(i % 3 == 0 ? "Unavailable" : std::to_string(i * 11)) + "\n\n";
  }
  return text;
}

// Returns the value of the first line that begins with the key and a colon, without the padding:
// "Pages:   7" gives "7" for "Pages". The colon keeps a key from matching a longer one. A missing
// key gives an empty string.
std::string InfoValue(const std::string& info, const std::string& key) {
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(key + ":", 0) == 0) {
      const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  return {};
}

// Reads the two numbers around " x ": "842 x 595 pts" gives width 842 and height 595, so true. An
// empty text leaves both at 0, so false.
bool Landscape(const std::string& pageSize) {
  double width = 0, height = 0;
  std::istringstream(pageSize) >> width;
  const std::size_t x = pageSize.find(" x ");
  if (x != std::string::npos) std::istringstream(pageSize.substr(x + 3)) >> height;
  return width > height;
}

// An empty longLink keeps the ordinary host names; landscape and title are what the finished PDF
// must show.
struct PrintCase {
  const char* name;
  std::vector<std::string> extraArgs;
  std::string longLink;
  bool landscape;
  std::string title;
};

TEST_F(PrintPdf, PrintsTheResultsAsARuledReport) {
  // The 30 wide letters in the second case make the links column so broad that the report must
  // turn to landscape.
  const std::vector<PrintCase> cases = {
      {"defaults", {}, {}, false, "Search Results"},
      {"long link and own title",
       {"--title", "Backlinks"},
       std::string(30, 'w') + ".example.com",
       true,
       "Backlinks"},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteFile(dir / "results.lkv", ResultsFileText(300, c.longLink));
    const std::string pdf = (dir / "report.pdf").string();
    std::vector<std::string> args = {LINKVANE_BIN, "print", (dir / "results.lkv").string(), "--pdf", pdf};
    args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
    const ProcessResult run = RunProcess(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const ProcessResult info = RunProcess({pdfinfo, pdf});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    // The page count comes from pdfinfo and is then the measure for the program's own message and
    // for the numbered titles, so no fixed count is written here.
    const int pages = std::stoi(InfoValue(info.out, "Pages"));
    // With more than two pages, the title numbered 2 and the one on the last page are different
    // texts.
    EXPECT_GT(pages, 2);
    EXPECT_NE(run.err.find("Printed 300 rows on " + std::to_string(pages) + " pages to " + pdf),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Landscape(InfoValue(info.out, "Page size")), c.landscape) << info.out;

    const ProcessResult text = RunProcess({pdftotext, "-layout", pdf, "-"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    for (const std::string& expected :
         {c.title, c.title + " (2)", c.title + " (" + std::to_string(pages) + ")", std::string("Links"),
          std::string("SE Rank"), std::string("Owner Email"), std::string("Alexa Rank"),
          std::string("Link Popularity"), std::string("host1.example.com"),
          std::string("host300.example.com"), std::string("owner17@example.com"), std::string("Unavailable")})
      EXPECT_NE(text.out.find(expected), std::string::npos) << expected;
    // The numbering must stop at the last page: with 7 pages "(7)" is present and "(8)" is not.
    EXPECT_EQ(text.out.find(c.title + " (" + std::to_string(pages + 1) + ")"), std::string::npos);
  }
}

TEST_F(PrintPdf, SortClicksSetTheOrderOfTheRows) {
  TempDir dir;
  WriteFile(dir / "results.lkv", ResultsFileText(30));
  const std::string pdf = (dir / "sorted.pdf").string();
  // One click on SE Rank from the start arrows shows the down arrow: largest rank first.
  const ProcessResult run =
      RunProcess({LINKVANE_BIN, "print", (dir / "results").string(), "--pdf", pdf, "--sort", "serank"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string text = RunProcess({pdftotext, "-layout", pdf, "-"}).out;
  const std::size_t last = text.find("host30.example.com");
  // The dot after the 1 keeps this from matching host10 to host19, which come earlier in the
  // sorted report.
  const std::size_t first = text.find("host1.example.com");
  ASSERT_NE(last, std::string::npos);
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(last, first);
}

// Exit code 1 is expected for files that cannot be read or written, 2 for a wrong command line.
struct FailureCase {
  const char* name;
  std::vector<std::string> args;  // after "print"; {dir} stands for the temporary folder
  int exitCode;
  std::string message;
};

TEST_F(PrintPdf, BadRequestsEndWithAClearMessage) {
  const std::vector<FailureCase> cases = {
      {"unwritable PDF",
       {"{dir}/results.lkv", "--pdf", "{dir}/no-such-folder/out.pdf"},
       1,
       "Unable to write to"},
      {"missing results file", {"{dir}/absent.lkv", "--pdf", "{dir}/out.pdf"}, 1, "No results file"},
      {"unknown sort column",
       {"{dir}/results.lkv", "--pdf", "{dir}/out.pdf", "--sort", "rank"},
       2,
       "unknown column"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // A good results file is present in every case, so each run fails only for the reason its name
    // gives.
    WriteFile(dir / "results.lkv", ResultsFileText(3));
    std::vector<std::string> args = {LINKVANE_BIN, "print"};
    for (std::string arg : c.args) {
      // Only a leading "{dir}" is replaced; substr(5) drops its five characters and keeps the
      // rest, such as "/out.pdf".
      if (arg.rfind("{dir}", 0) == 0) arg = dir.Path().string() + arg.substr(5);
      args.push_back(arg);
    }
    const ProcessResult run = RunProcess(args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // A missing results file is an error here, where export writes an empty table, and no PDF may
    // be left behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.pdf"));
  }
}

}  // namespace
}  // namespace linkvane::test
