// The progress entries of "ZevaDori": the front document's monitor (slot 15), its text-only
// style (623) and its infinite mode (624).
#pragma once

void InstallProgressEntries();
