#include "ui/gui.h"

#include <cstdio>

namespace linkvane {

int RunGui(int, char**, const std::optional<std::string>&) {
  std::fprintf(stderr, "linkvane: the window is not built yet; use a sub-command (see --help)\n");
  return 2;
}

}  // namespace linkvane
