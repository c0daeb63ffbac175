// A page of a core document held for one scope and released on every path.
#pragma once

#include "tables/PDModelTable.h"

class AcquiredPage {
public:
    // A document without that page raises a bad-parameter error naming the function and the
    // line of the caller.
    AcquiredPage(PDDoc doc, ASInt32 index, const char* source, const char* function,
                 int callerLine = __builtin_LINE());
    ~AcquiredPage();
    AcquiredPage(const AcquiredPage&) = delete;
    AcquiredPage& operator=(const AcquiredPage&) = delete;

    PDPage Get() const { return m_page; }

private:
    PDPage m_page;
};
