// Keeps the search library non-empty while it is being filled; holds the version text.
#include "search/version.h"
