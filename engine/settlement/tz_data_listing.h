#pragma once

namespace engine {

struct RunState;
struct TzDataListing;

// A t-z call has run: the file will exist after the run, with the listing before if the call lists nothing.
void OpenTzDataListing(TzDataListing& listing);

// Starts the listing of a t-z call at its first record, replacing the listing of the call before.
void BeginTzDataListing(TzDataListing& listing);

// Writes the listing to "TZDATA.DAT": its curves, then for every step the tip, the settled segments and the head
// (inches, pounds and psi). When no call began a listing an earlier file stays as it was (one is created empty
// when missing); a run without a t-z call leaves the file alone.
void WriteTzDataListing(RunState& run);

} // namespace engine
