// The display-free parts of the common library's windows: units, DPI scaling, where a page
// preview goes, and the names downloads are written under.
#include <gtest/gtest.h>

#include <unistd.h>

#include "GUI/QzDownloadTarget.h"
#include "GUI/QzPreviewLayout.h"
#include "GUI/QzScreenDpi.h"
#include "LibraryCore.h"
#include "ScratchFolder.h"
#include "Utilities/QzUnit.h"

// Ten millimetres are 10 / 25.4 inches, times 72 points. An unknown unit on either side (9 or 7
// here) returns the value as it came. The doubles are compared exactly, so reordering the
// arithmetic in ConvertUnit can fail this in the last bit.
TEST(UnitTest, ConvertsEveryPairAndLeavesUnknownUnitsAlone)
{
    struct Case {
        int from;
        double value;
        int to;
        double expected;
    };
    for (const Case& c : {Case{kQzUnitInch, 1, kQzUnitPoint, 72}, Case{kQzUnitMillimetre, 25.4, kQzUnitInch, 1},
                          Case{kQzUnitPoint, 72, kQzUnitCentimetre, 2.54},
                          Case{kQzUnitCentimetre, 1, kQzUnitMillimetre, 10},
                          Case{kQzUnitMillimetre, 10, kQzUnitPoint, 720 / 25.4},
                          Case{kQzUnitPoint, 5, kQzUnitPoint, 5}, Case{kQzUnitMillimetre, 5, 9, 5},
                          Case{7, 3, kQzUnitInch, 3}})
        EXPECT_EQ(ConvertUnit(c.from, c.value, c.to), c.expected) << c.from << " -> " << c.to;
}

// A unit that has no label gives an empty string, not an error.
TEST(UnitTest, LabelsComeFromTheStringTable)
{
    LibraryCore core;
    EXPECT_EQ(GetUnitLabel(kQzUnitMillimetre), L"mm");
    EXPECT_EQ(GetUnitLabel(kQzUnitInch), L"in");
    EXPECT_EQ(GetUnitLabel(4), L"");
}

// 80 * 120 / 96 is exactly 100, while 15 * 120 / 96 is 18.75 and must round to 19, where
// truncation would give 18. A resolution of 0 leaves the length unchanged.
TEST(ScreenDpiTest, ScalesFrom96AndRoundsLikeMulDiv)
{
    int width = 80, height = 15;
    ScaleForDpi(width, height, 120, 120);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 19);
    width = 80, height = 15;
    ScaleForDpi(width, height, 96, 0);
    EXPECT_EQ(width, 80);
    EXPECT_EQ(height, 15);
}

// The resolution outlives the test, so the first values are read before anything is set and put
// back at the end. The image scale follows the horizontal value: 144 / 96 is 1.5, where 120 would
// give 1.25.
TEST(ScreenDpiTest, ASetResolutionStandsForTheScreensAndScalesImages)
{
    int x = 0, y = 0;
    GetScreenDpi(x, y);
    SetScreenDpi(144, 120);
    int dpiX = 0, dpiY = 0;
    GetScreenDpi(dpiX, dpiY);
    EXPECT_EQ(dpiX, 144);
    EXPECT_EQ(dpiY, 120);
    EXPECT_DOUBLE_EQ(ScreenImageScale(), 1.5);
    SetScreenDpi(96, 96);
    EXPECT_DOUBLE_EQ(ScreenImageScale(), 1.0);
    SetScreenDpi(x, y);
}

// At scale 200 / 792 the page is 200 by 154 pixels. Two pixels off each side leave 196 by 150, and
// (200 - 150) / 2 puts the top at 25. The scale is that of the full width, not of the reduced 196.
TEST(PreviewLayoutTest, FitsAndCentresThePageTwoPixelsIn)
{
    QzPreviewLayout layout;
    ASDoubleRect landscape{0, 612, 792, 0};
    ASSERT_TRUE(QzLayoutPreview(wxSize(200, 200), landscape, layout));
    EXPECT_EQ(layout.previewRect, wxRect(2, 25, 196, 150));
    EXPECT_DOUBLE_EQ(layout.scale, 200.0 / 792);
    // A portrait page turned a quarter arrives with its box turned: landscape proportions.
    ASDoubleRect turned{-792, 612, 0, 0};
    ASSERT_TRUE(QzLayoutPreview(wxSize(200, 200), turned, layout));
    EXPECT_GT(layout.previewRect.width, layout.previewRect.height);
    // Left and right are both 0, so there is no width to scale by and the layout is refused.
    ASDoubleRect empty{0, 0, 0, 792};
    EXPECT_FALSE(QzLayoutPreview(wxSize(200, 200), empty, layout));
}

// Query and fragment are cut off first. A last segment that is empty or ".." falls back to
// "download", and backslashes separate segments too, so no path can slip into the name.
TEST(DownloadTargetTest, NamesAreTheAddressesLastSegmentMadeSafe)
{
    EXPECT_EQ(QzDownloadFileName(L"https://example.org/files/setup.exe"), L"setup.exe");
    EXPECT_EQ(QzDownloadFileName(L"https://example.org/get/report.pdf?id=3#top"), L"report.pdf");
    EXPECT_EQ(QzDownloadFileName(L"https://example.org/files/"), L"download");
    EXPECT_EQ(QzDownloadFileName(L"https://example.org/a/.."), L"download");
    EXPECT_EQ(QzDownloadFileName(L"https://example.org/a\\..\\..\\evil.sh"), L"evil.sh");
}

// The number goes before the extension. The file is created and left open, so the caller owns fd
// and must close it. The folder may be given with or without a trailing slash.
TEST(DownloadTargetTest, TakenNamesGetTheFirstFreeNumber)
{
    ScratchFolder folder;
    folder.Write("setup.exe", "a");
    folder.Write("setup(1).exe", "b");
    int fd = -1;
    EXPECT_EQ(QzCreateDownloadTarget(folder.Wide() + L"/", L"setup.exe", fd), folder.Wide("setup(2).exe"));
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(QzCreateDownloadTarget(folder.Wide(), L"notes", fd), folder.Wide("notes"));
    close(fd);
    // On failure the name is empty and fd is reset to -1, so the caller cannot close the previous
    // descriptor a second time.
    EXPECT_EQ(QzCreateDownloadTarget(folder.Wide("missing"), L"notes", fd), L"");
    EXPECT_EQ(fd, -1);
}
