// Starting the window where there is no display gives a clear message, not Qt's abort.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support.h"

TEST(WindowStart, NoDisplayIsAClearError) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("QT_QPA_PLATFORM");
  const auto result = linkvane::test::RunProcess({LINKVANE_BIN});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("no display"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("linkvane --help"), std::string::npos) << result.err;
}
