#pragma once

#include "kit/journal/journal.h"

namespace stillreel {

/// Opens the journal in the program's log folder and makes it the process's: it gets every log call, every panic and
/// the exit. Call it before anything logs. A later call gives the same journal and ignores its arguments.
const Journal& init_journal(const AppIdentity& identity, std::string_view version, JournalOptions options = {});

/// Records that the process is ending in order, if it has a journal and no thread has panicked.
void mark_clean_exit();

} // namespace stillreel
