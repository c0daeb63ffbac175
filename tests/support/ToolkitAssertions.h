// The toolkit's assertion dialog would wait for a click that never comes, and a program only logs
// them: in a test program, a failed toolkit assertion fails the test that is running instead. So
// do GTK's failed checks and warnings ("Gtk-CRITICAL" in a terminal), which go to the log alone.
#pragma once

namespace vxtest {

void FailTestsOnToolkitAssertions();

}  // namespace vxtest
