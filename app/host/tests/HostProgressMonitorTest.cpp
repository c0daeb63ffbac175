// The progress monitor handed out by "ZevaDori" slot 15: its procedures act on the front
// document's progress state, the status bar's element follows it, and the element draws the
// fill and the operation's text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/CVxASProgressMonitor.h"
#include "GuiTest.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "QuietFrameBars.h"
#include "ribbon/model/RibbonCanvas.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/BusyCursor.h"

namespace {

using vx::ribbon::RibbonColour;
using vx::ribbon::RibbonRect;

const AVDoc kFirst = reinterpret_cast<AVDoc>(0x100);
const AVDoc kSecond = reinterpret_cast<AVDoc>(0x200);
constexpr int kCharWidth = 6;

// A status bar that shows the element while the front document is in progress.
class FakeBars : public QuietFrameBars {
public:
    void UpdateProgressBar(AVDoc doc) override
    {
        ++updates;
        if (doc && CVxASProgressMonitor::OfDocument(doc).IsInProgress()) {
            element = CVxASProgressMonitor::NewStatusBarElement(200);
            element->SetRect(RibbonRect{0, 0, 200, 30});
        } else {
            element.reset();
        }
    }
    CVxASProgressMonitor* GetProgressElement() override { return element.get(); }
    int TextWidth(const std::wstring& text) override { return kCharWidth * static_cast<int>(text.size()); }

    std::unique_ptr<CVxASProgressMonitor> element;
    int updates = 0;
};

class ProgressMonitor : public GuiTest {
protected:
    void SetUp() override
    {
        core.Reset();
        HostFrameBars::Set(&bars);
        Front(kFirst);
        procs = VX_ENTRY(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&clientData);
        ASSERT_NE(procs, nullptr);
    }
    void TearDown() override
    {
        HostFrameBars::Set(nullptr);
        for (AVDoc doc : {kFirst, kSecond}) CVxASProgressMonitor::ForgetDocument(doc);
        Front(nullptr);
        while (vx::fw::BusyCursor::Count() > 0) vx::fw::BusyCursor::End();
    }

    static void Front(AVDoc doc) { TheHostApplication().frontDocument = doc; }
    void SetText(const char* text)
    {
        ASText status = VX_ENTRY(gASExtraHFT, ASExtra_TextFromString)(text, 0);
        procs->setText(status, clientData);
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(status);
    }
    CVxASProgressMonitor& Monitor(AVDoc doc) { return CVxASProgressMonitor::OfDocument(doc); }

    HostCore& core = HostCore::Started();
    FakeBars bars;
    ProgressMonitorProcs* procs = nullptr;
    void* clientData = nullptr;
};

TEST_F(ProgressMonitor, ValuesAreMinusOneOutsideAnOperationAndKeptWithinIt)
{
    EXPECT_EQ(procs->getDuration(clientData), -1);
    procs->setDuration(50, clientData);
    procs->beginOperation(clientData);
    EXPECT_EQ(procs->getDuration(clientData), 0);
    procs->setDuration(50, clientData);
    procs->setCurrValue(20, clientData);
    EXPECT_EQ(procs->getDuration(clientData), 50);
    EXPECT_EQ(procs->getCurrValue(clientData), 20);
    procs->endOperation(clientData);
    EXPECT_EQ(procs->getDuration(clientData), -1);
    EXPECT_EQ(procs->getCurrValue(clientData), -1);
    // The next operation starts from 0 again, the duration as last set.
    procs->beginOperation(clientData);
    EXPECT_EQ(procs->getCurrValue(clientData), 0);
    EXPECT_EQ(procs->getDuration(clientData), 50);
    procs->endOperation(clientData);
}

TEST_F(ProgressMonitor, BeginTwiceEndOnceLeavesTheDocumentIdleWithOneWaitCursorLeft)
{
    const int before = vx::fw::BusyCursor::Count();
    procs->beginOperation(clientData);
    procs->beginOperation(clientData);
    EXPECT_EQ(vx::fw::BusyCursor::Count(), before + 2);
    procs->endOperation(clientData);
    EXPECT_FALSE(Monitor(kFirst).IsInProgress());
    EXPECT_EQ(vx::fw::BusyCursor::Count(), before + 1);
    procs->endOperation(clientData);
    EXPECT_EQ(vx::fw::BusyCursor::Count(), before);
}

TEST_F(ProgressMonitor, TheStatusBarShowsTheElementWhileTheFrontDocumentIsInProgress)
{
    procs->beginOperation(clientData);
    ASSERT_NE(bars.element, nullptr);
    EXPECT_EQ(bars.element->GetRangeMax(), 100);
    procs->setDuration(200, clientData);
    procs->setCurrValue(50, clientData);
    EXPECT_EQ(bars.element->GetRangeMax(), 200);
    EXPECT_EQ(bars.element->GetPos(), 50);
    SetText("Saving");
    EXPECT_EQ(Monitor(kFirst).GetProgressText(), L"Saving");
    procs->endOperation(clientData);
    EXPECT_EQ(bars.element, nullptr);
    EXPECT_EQ(Monitor(kFirst).GetProgressText(), L"");
}

TEST_F(ProgressMonitor, ATextWiderThanTheElementKeepsThePreviousOne)
{
    procs->beginOperation(clientData);
    SetText("Saving");
    // 200 pixels hold a text up to 195 wide with the margin of 4: 32 characters, not 33.
    SetText(std::string(33, 'x').c_str());
    EXPECT_EQ(Monitor(kFirst).GetProgressText(), L"Saving");
    SetText(std::string(32, 'y').c_str());
    EXPECT_EQ(Monitor(kFirst).GetProgressText(), std::wstring(32, L'y'));
    procs->endOperation(clientData);
}

TEST_F(ProgressMonitor, AfterTheFrontDocumentChangesTheCallsActOnTheNewOne)
{
    procs->beginOperation(clientData);
    Front(kSecond);
    procs->setDuration(5, clientData);
    EXPECT_EQ(procs->getDuration(clientData), -1);
    procs->endOperation(clientData);
    EXPECT_FALSE(Monitor(kSecond).IsInProgress());
    EXPECT_TRUE(Monitor(kFirst).IsInProgress());
}

TEST_F(ProgressMonitor, TheStyleAndInfiniteSlotsSetTheFrontDocumentsMonitor)
{
    VX_ENTRY(gZevaDoriHFT, AVDocSetProgressStyle_Internal)(1);
    VX_ENTRY(gZevaDoriHFT, AVDocSetProgressInfiniteMode_Internal)(1);
    EXPECT_TRUE(Monitor(kFirst).IsTextOnly());
    EXPECT_TRUE(Monitor(kFirst).IsInfinite());
    EXPECT_FALSE(Monitor(kSecond).IsTextOnly());
    // The end of any operation clears the text-only style.
    procs->endOperation(clientData);
    EXPECT_FALSE(Monitor(kFirst).IsTextOnly());
    Front(nullptr);
    void* data = &bars;
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&data), nullptr);
    EXPECT_EQ(data, nullptr);
}

TEST_F(ProgressMonitor, TheElementIsRedrawnOnlyWhenItsFillGrowsByAPixel)
{
    auto element = CVxASProgressMonitor::NewStatusBarElement(500);
    EXPECT_EQ(element->GetRangeMax(), 100);
    // Capped at 230 wide: 220 inside the 5-pixel margins, 2.2 pixels per percent.
    element->SetRect(RibbonRect::FromSize(0, 0, 230, 30));
    EXPECT_TRUE(element->FillEdgeMoved(50));
    EXPECT_FALSE(element->FillEdgeMoved(50));
    EXPECT_TRUE(element->FillEdgeMoved(51));
    EXPECT_FALSE(element->FillEdgeMoved(51));
}

struct Call {
    std::string what;
    RibbonRect rect;
    RibbonColour colour;
    std::wstring text;
    bool operator==(const Call&) const = default;
};

class RecordingCanvas : public vx::ribbon::RibbonCanvas {
public:
    vx::ribbon::RibbonSize TextExtent(const std::wstring& text, unsigned) override
    {
        return {kCharWidth * static_cast<int>(text.size()), 12};
    }
    int DrawText(const std::wstring& text, const RibbonRect& rect, RibbonColour, unsigned) override
    {
        calls.push_back({"text", rect, {}, text});
        return 12;
    }
    void FillRect(const RibbonRect& rect, RibbonColour colour) override { calls.push_back({"fill", rect, colour, {}}); }
    void FrameRect(const RibbonRect& rect, RibbonColour colour) override { calls.push_back({"frame", rect, colour, {}}); }
    void DrawLine(vx::ribbon::RibbonPoint, vx::ribbon::RibbonPoint, RibbonColour) override {}
    void FillPolygon(const std::vector<vx::ribbon::RibbonPoint>&, RibbonColour) override {}
    void FillEllipse(const RibbonRect&, RibbonColour, RibbonColour) override {}
    void DrawImage(const vx::ribbon::RibbonImage&, const RibbonRect&, bool) override {}

    std::vector<Call> calls;
};

TEST_F(ProgressMonitor, TheStatusElementDrawsItsFillAndTheTextOrTheTextAlone)
{
    procs->beginOperation(clientData);
    SetText("Saving");
    procs->setCurrValue(50, clientData);
    RecordingCanvas canvas;
    bars.element->OnDraw(canvas);
    // Lifted by 4 and inset by 5: (5, 1) to (195, 21); half of 190 filled, less a pixel a side.
    const RibbonRect inner{5, 1, 195, 21};
    const RibbonColour white = RibbonColour::Rgb(255, 255, 255);
    const std::vector<Call> bar{{"fill", inner, CVxASProgressMonitor::kStatusBarBackground, {}},
                                {"fill", RibbonRect{6, 2, 99, 20}, white, {}},
                                {"frame", inner, white, {}},
                                {"text", inner, {}, L"Saving"}};
    EXPECT_EQ(canvas.calls, bar);

    VX_ENTRY(gZevaDoriHFT, AVDocSetProgressStyle_Internal)(1);
    RecordingCanvas textOnly;
    bars.element->OnDraw(textOnly);
    EXPECT_EQ(textOnly.calls, (std::vector<Call>{{"text", RibbonRect{0, -4, 200, 26}, {}, L"Saving"}}));
    procs->endOperation(clientData);

    EXPECT_EQ(bars.element, nullptr);

    // Without a front document there is nothing to show.
    Front(nullptr);
    auto element = CVxASProgressMonitor::NewStatusBarElement(200);
    element->SetRect(RibbonRect{0, 0, 200, 30});
    RecordingCanvas nothing;
    element->OnDraw(nothing);
    EXPECT_TRUE(nothing.calls.empty());
}

}  // namespace
