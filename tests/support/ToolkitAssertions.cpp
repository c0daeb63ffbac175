#include "ToolkitAssertions.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace vxtest {

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assert " << condition.utf8_str().data() << " in " << function.utf8_str().data() << ": "
        << message.utf8_str().data();
}

}  // namespace

void FailTestsOnToolkitAssertions() { wxSetAssertHandler(&FailOnAssert); }

}  // namespace vxtest
