#pragma once

namespace engine {

struct RunState;
struct TzDataListing;

// Starts the listing of a t-z call, replacing the listing of the call before.
void BeginTzDataListing(TzDataListing& listing);

// Writes the listing of the run's last t-z call to "TZDATA.DAT": its curves, then for every step the tip, the
// settled segments and the head (inches, pounds and psi). A run without a t-z call leaves the file alone.
void WriteTzDataListing(RunState& run);

} // namespace engine
