// The toolkit's assertion dialog would wait for a click that never comes, and a program only logs
// them: in a test program, a failed toolkit assertion fails the test that is running instead.
#pragma once

namespace vxtest {

void FailTestsOnToolkitAssertions();
// GTK's failed checks and warnings ("Gtk-CRITICAL" in a terminal) go to the log alone: in a test
// program with real windows, each fails the test that is running. A test that collects them
// itself (ToolkitWarnings) takes them over while it runs.
void FailTestsOnToolkitWarnings();

}  // namespace vxtest
