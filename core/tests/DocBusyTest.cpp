/*
 * Checks that the core refuses calls on a document made while a save or a page deletion is
 * reporting its progress. The fixture's monitor logs the operation's steps in events and, when it
 * is given non-null data, calls ReEnter at each new value, which tries two queries and a drawing.
 * The tests compare the log, the codes raised and the dark bytes drawn with what the number of
 * steps predicts.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/PDModelTable.h"

// A progress monitor that pumps messages lets a paint or a timer re-enter the core while it is
// inside an operation on the document: such calls are refused, and drawings draw nothing.
class DocBusy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The monitor takes plain function pointers, so its lambdas cannot capture the fixture and
        // reach it through this static pointer.
        s_test = this;
        doc = session.Open(CoreSession::TextPdf("busy.pdf", {"Busy", "Pages", "Here"}));
        page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
        monitor.beginOperation = [](void*) { s_test->events.push_back("begin"); };
        monitor.endOperation = [](void*) { s_test->events.push_back("end"); };
        monitor.setDuration = [](ASInt32 duration, void*) {
            s_test->events.push_back("of " + std::to_string(duration));
        };
        monitor.setCurrValue = [](ASInt32 value, void* data) {
            s_test->events.push_back(std::to_string(value));
            // The monitor's data serves only as a switch: any non-null pointer turns the calls
            // back into the core on.
            if (data) s_test->ReEnter();
        };
    }
    void TearDown() override
    {
        // The page belongs to the document and is released before the document closes.
        VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    // What a paint and a timer would do; records the codes raised and the pixels drawn.
    void ReEnter()
    {
        // Adds two codes per call, 0 standing for a call that raised nothing. The drawing is not
        // wrapped, since it has to return quietly even when it is refused.
        refusals.push_back(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(doc); }));
        refusals.push_back(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_PageGetRotate)(page); }));
        drawn.push_back(DrawnPixels());
    }

    int DrawnPixels()
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 153, 198);
        cairo_t* dc = cairo_create(surface);
        cairo_set_source_rgb(dc, 1, 1, 1);
        cairo_paint(dc);
        PDDrawParams params;
        params.dc = dc;
        // Scales to a quarter and turns y around: height 792 lands on row 0 and height 0 on row
        // 198.
        params.matrix = ASDoubleMatrix{0.25, 0, 0, -0.25, 0, 198};
        params.updateRect = ASDoubleRect{0, 0, 153, 198};
        VX_ENTRY(session.pdModel, PDModel_PageDrawWithParams)(page, &params);
        cairo_surface_flush(surface);
        int dark = 0;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Counts bytes, not whole pixels: on the opaque white ground a black pixel adds three, its
        // alpha staying 255.
        for (int i = 0; i < cairo_image_surface_get_stride(surface) * 198; ++i) dark += data[i] < 128;
        cairo_destroy(dc);
        cairo_surface_destroy(surface);
        return dark;
    }

    static DocBusy* s_test;
    CoreSession session;
    PDDoc doc = nullptr;
    PDPage page = nullptr;
    ProgressMonitorProcs monitor;
    std::vector<std::string> events;
    std::vector<ASErrorCode> refusals;
    std::vector<int> drawn;
};

DocBusy* DocBusy::s_test = nullptr;

TEST_F(DocBusy, ASaveReportsItsStepsAndRefusesCallsMadeFromItsMonitor)
{
    VX_ENTRY(session.pdModel, PDModel_DocSetInfoText)(doc, "Title", "T", 1);
    int marker = 1;
    VX_ENTRY(session.pdModel, PDModel_DocSave)(doc, kPDSaveFull, nullptr, nullptr, &monitor, &marker);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "of 2", "0", "1", "2", "end"}));
    // Three values were reported, 0, 1 and 2, with two refused queries at each.
    EXPECT_EQ(refusals, std::vector<ASErrorCode>(6, kVxErrDocBusy));
    EXPECT_EQ(drawn, std::vector<int>(3, 0));

    refusals.clear();
    drawn.clear();
    // The same calls must now succeed, which also proves that the zeros above came from the
    // refusal and not from an empty page.
    ReEnter();
    EXPECT_EQ(refusals, std::vector<ASErrorCode>(2, 0)) << "free again afterwards";
    EXPECT_GT(drawn[0], 0);
}

TEST_F(DocBusy, PageChangesReportThePagesAndRefuseCallsMadeFromTheirMonitor)
{
    VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 1, 2, &monitor, &monitor);
    // Both pages go in one step, so two values are reported and four queries refused.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "of 2", "0", "2", "end"}));
    EXPECT_EQ(refusals, std::vector<ASErrorCode>(4, kVxErrDocBusy));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(doc), 1);
}
