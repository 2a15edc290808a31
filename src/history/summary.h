// The figures of the history page, read from the database.
#pragma once

#include <sqlite3.h>

#include "history/history.h"

namespace history {

// Fills *out from the database as of local day `today`; false when a query failed.
bool read_summary(sqlite3* db, int today, Summary* out);

}  // namespace history
