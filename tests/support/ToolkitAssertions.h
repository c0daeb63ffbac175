// The toolkit's assertion dialog would wait for a click that never comes, and a program only logs
// them: in a test program, a failed toolkit assertion fails the test that is running instead.
#pragma once

namespace vxtest {

void FailTestsOnToolkitAssertions();

}  // namespace vxtest
