// The cloud client where the HTTP library cannot be used: a program of its own, whose library
// path leads to a libcurl without libcurl's functions.
#include <gtest/gtest.h>

#include "LibraryCore.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "cloud/Common/CQzWinInet.h"
#include "tables/ASTable.h"

TEST(HttpUnavailable, TheClientRaisesTheGeneralErrorWithItsMessage)
{
    LibraryCore core;
    EXPECT_EQ(RaisedCode([] { CQzWinInet client; }), kVxErrGeneral);
    char text[128] = {};
    VX_ENTRY(gASHFT, AS_GetErrorString)(kVxErrGeneral, text, sizeof text);
    EXPECT_STREQ(text, "Cannot initialize WinInet functions.");
}
