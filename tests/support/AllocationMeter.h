// The heap of this process as malloc and its kin hand it out (C++'s new, MuPDF, cairo and the
// toolkit included), measured by standing in for them: what is in use, and the most that was
// in use since the peak was last reset. A program gets the meter by using it.
#pragma once

#include <cstddef>

class AllocationMeter {
public:
    static std::size_t InUse();
    static std::size_t Peak();
    // A new peak starts from what is in use now.
    static void ResetPeak();
};
