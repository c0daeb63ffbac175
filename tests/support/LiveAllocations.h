// Counts the blocks this test program has from operator new and not yet given back, so a test
// can see that what it made was freed, once: a leak leaves the count above where it began, a
// second free below. Linking this replaces the program's global operator new and delete.
#pragma once

namespace vxtest {

long LiveAllocations();

}  // namespace vxtest
