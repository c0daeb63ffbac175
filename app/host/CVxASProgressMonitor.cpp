/*
 * Tracks a long operation and paints its progress, with one class in two roles. A monitor per
 * document keeps the running flag, duration, value and text; the status-bar element keeps the
 * range and position that are drawn. The static callbacks update the front document's monitor and
 * then the element, and OnDraw combines the element's fill with the monitor's text. Durations,
 * values and texts are accepted only between BeginOperation and EndOperation.
 */
#include "CVxASProgressMonitor.h"

#include <algorithm>
#include <map>

#include "HostApplication.h"
#include "HostFrameBars.h"
#include "ribbon/model/RibbonTextFormat.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "ui/BusyCursor.h"
#include "ProgramCommandIds.h"

using vx::ribbon::RibbonColour;
using vx::ribbon::RibbonRect;

namespace {

// A document's own monitor, as dynamic creation makes one.
constexpr int kDefaultWidth = 90;
constexpr int kDefaultHeight = 22;
// The element's drawing sits this far above its rectangle, and the bar this far inside it.
constexpr int kLift = 4;
constexpr int kInset = 5;
// A text is kept only when it fits the element with this much to spare.
constexpr int kTextMargin = 4;
constexpr RibbonColour kWhite = RibbonColour::Rgb(255, 255, 255);

// The map owns the monitors through pointers, so a monitor's address stays the same when other
// documents are added.
std::map<AVDoc, std::unique_ptr<CVxASProgressMonitor>>& Monitors()
{
    static std::map<AVDoc, std::unique_ptr<CVxASProgressMonitor>> monitors;
    return monitors;
}

}  // namespace

CVxASProgressMonitor::CVxASProgressMonitor() : CVxASProgressMonitor(kDefaultWidth, kDefaultHeight) {}

CVxASProgressMonitor::CVxASProgressMonitor(int width, int height)
    : RibbonProgressBar(ProgramCommandIds::kProgressMonitor, width, height), m_procs(std::make_unique<ProgressMonitorProcs>())
{
    // The callbacks are static and ignore their client data. They act on whichever document is in
    // front at the time of the call, not on the monitor from which the caller got the table.
    m_procs->beginOperation = &BeginOperation;
    m_procs->endOperation = &EndOperation;
    m_procs->setDuration = &SetDuration;
    m_procs->setCurrValue = &SetCurrValue;
    m_procs->getDuration = &GetDuration;
    m_procs->getCurrValue = &GetCurrValue;
    m_procs->setText = &SetText;
}

CVxASProgressMonitor::~CVxASProgressMonitor() = default;

std::unique_ptr<CVxASProgressMonitor> CVxASProgressMonitor::NewStatusBarElement(int width)
{
    auto element = std::make_unique<CVxASProgressMonitor>(std::min(width, kStatusBarMaxWidth), kStatusBarHeight);
    // Starts with a range of 0 to 100, which stays until an operation sets its duration.
    element->SetRange(0, 100);
    element->SetPos(0, false);
    element->m_inStatusBar = true;
    return element;
}

// Creates the monitor on first request: the lookup inserts an empty slot, which is filled at once.
// A call after ForgetDocument therefore starts again with a fresh monitor.
CVxASProgressMonitor& CVxASProgressMonitor::OfDocument(AVDoc doc)
{
    std::unique_ptr<CVxASProgressMonitor>& monitor = Monitors()[doc];
    if (!monitor) monitor = std::make_unique<CVxASProgressMonitor>();
    return *monitor;
}

// Destroys the monitor, so pointers and references obtained for this document must not be used
// afterwards.
void CVxASProgressMonitor::ForgetDocument(AVDoc doc)
{
    Monitors().erase(doc);
}

CVxASProgressMonitor* CVxASProgressMonitor::OfFrontDocument()
{
    const AVDoc front = TheHostApplication().frontDocument;
    return front ? &OfDocument(front) : nullptr;
}

// The gate for the value and text callbacks: outside an operation it gives null, and they change
// nothing.
CVxASProgressMonitor* CVxASProgressMonitor::Running()
{
    CVxASProgressMonitor* monitor = OfFrontDocument();
    return monitor && monitor->m_inProgress ? monitor : nullptr;
}

CVxASProgressMonitor* CVxASProgressMonitor::StatusElement()
{
    HostFrameBars* bars = HostFrameBars::Get();
    return bars ? bars->GetProgressElement() : nullptr;
}

void CVxASProgressMonitor::BeginOperation(void*)
{
    // Comes before the early return because EndOperation ends the busy cursor on every path;
    // otherwise the calls would not pair up.
    vx::fw::BusyCursor::Begin();
    CVxASProgressMonitor* monitor = OfFrontDocument();
    if (!monitor || monitor->m_inProgress) return;
    // Set before the bar is updated, so anything that reads the monitor during the update finds
    // the operation running. Operations are not counted: one EndOperation ends it, even after two
    // calls here.
    monitor->m_inProgress = true;
    if (HostFrameBars* bars = HostFrameBars::Get()) bars->UpdateProgressBar(TheHostApplication().frontDocument);
}

void CVxASProgressMonitor::EndOperation(void*)
{
    if (CVxASProgressMonitor* monitor = OfFrontDocument()) {
        if (monitor->m_inProgress) {
            monitor->m_inProgress = false;
            if (HostFrameBars* bars = HostFrameBars::Get())
                bars->UpdateProgressBar(TheHostApplication().frontDocument);
            monitor->m_text.clear();
            monitor->m_currentValue = 0;
        }
        // Reset even if no operation was running, so a text-only style set beforehand does not
        // carry over to the next operation.
        monitor->m_textOnly = false;
    }
    vx::fw::BusyCursor::End();
}

void CVxASProgressMonitor::SetDuration(ASInt32 duration, void*)
{
    CVxASProgressMonitor* monitor = Running();
    if (!monitor) return;
    monitor->m_duration = duration;
    if (CVxASProgressMonitor* element = StatusElement()) element->SetRange(0, duration);
}

void CVxASProgressMonitor::SetCurrValue(ASInt32 value, void*)
{
    CVxASProgressMonitor* monitor = Running();
    if (!monitor) return;
    // Stored as sent. The clamping below serves only the test for a moved edge, so GetCurrValue
    // returns the caller's own number.
    monitor->m_currentValue = value;
    CVxASProgressMonitor* element = StatusElement();
    if (!element) return;
    // Redrawn only when the fill grows by a pixel: a long operation sets its value far more
    // often than the bar can show.
    const bool moved = element->FillEdgeMoved(std::clamp(value, element->GetRangeMin(), element->GetRangeMax()));
    element->SetPos(value, moved);
}

ASInt32 CVxASProgressMonitor::GetDuration(void*)
{
    const CVxASProgressMonitor* monitor = Running();
    // -1 means that no operation is running, which keeps it apart from a real duration of 0.
    return monitor ? monitor->m_duration : -1;
}

ASInt32 CVxASProgressMonitor::GetCurrValue(void*)
{
    const CVxASProgressMonitor* monitor = Running();
    return monitor ? monitor->m_currentValue : -1;
}

void CVxASProgressMonitor::SetText(ASText text, void*)
{
    CVxASProgressMonitor* monitor = Running();
    CVxASProgressMonitor* element = StatusElement();
    if (!monitor || !element || !text) return;
    const wchar_t* unicode = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(text);
    const std::wstring wide = unicode ? unicode : L"";
    // The bars are known to exist here, since the status element came from them. In an element 100
    // wide, a text of 95 is kept (99 < 100), but one of 96 is not, and the previous text stays.
    if (HostFrameBars::Get()->TextWidth(wide) + kTextMargin < element->GetRect().Width()) monitor->m_text = wide;
    element->Redraw();
}

// Multiplies before dividing, because 50 / 100 alone would be 0 in integers. With an inner width
// of 80 and a range of 0 to 100, position 50 gives 40, less one pixel on each side. The position
// counts from 0, as in both SetRange calls here. An empty range gives no width instead of a
// division by zero.
RibbonRect CVxASProgressMonitor::FillRect(const RibbonRect& inner, int position) const
{
    const int span = GetRangeMax() - GetRangeMin();
    const int width = span > 0 ? inner.Width() * position / span : 0;
    return RibbonRect{inner.left, inner.top, inner.left + width, inner.bottom}.Deflated(1, 1);
}

// Uses the same lift and inset as OnDraw, and the two must stay in step. At an inner width of 80
// and a range of 100, positions 50 and 51 both give 40, so no redraw is needed; 52 gives 41. The
// edge is remembered, so asking twice about one position answers false the second time.
bool CVxASProgressMonitor::FillEdgeMoved(int position)
{
    const int edge = FillRect(GetRect().Offset(0, -kLift).Deflated(kInset, kInset), position).right;
    const bool moved = edge != m_lastFillEdge;
    m_lastFillEdge = edge;
    return moved;
}

std::unique_ptr<vx::ribbon::RibbonElement> CVxASProgressMonitor::Clone() const
{
    auto copy = std::make_unique<CVxASProgressMonitor>();
    copy->CopyFrom(*this);
    return copy;
}

// Adds only the status-bar flag to what the base copies. The text, value and running state stay
// behind, and the cast allows for a source of another element type.
void CVxASProgressMonitor::CopyFrom(const vx::ribbon::RibbonElement& source)
{
    RibbonProgressBar::CopyFrom(source);
    if (const auto* monitor = dynamic_cast<const CVxASProgressMonitor*>(&source))
        m_inStatusBar = monitor->m_inStatusBar;
}

void CVxASProgressMonitor::OnDraw(vx::ribbon::RibbonCanvas& canvas)
{
    using namespace vx::ribbon;
    const CVxASProgressMonitor* front = OfFrontDocument();
    const RibbonRect rect = GetRect().Offset(0, -kLift);
    // A range below 1 has nothing to show, and without a front document there is no text or style
    // to draw.
    if (!front || rect.IsEmpty() || GetRangeMax() - GetRangeMin() < 1) return;
    const RibbonVisualManager& look = RibbonVisualManager::Default();
    const RibbonColour textColour = look.Globals().text;
    // Text-only style uses the whole lifted rectangle, left-aligned, and returns before any part
    // of the bar is painted.
    if (front->m_textOnly) {
        canvas.DrawText(front->m_text, rect, textColour, kTextLeft | kTextVCentre | kTextSingleLine);
        return;
    }
    const RibbonRect inner = rect.Deflated(kInset, kInset);
    RibbonColour border = look.Globals().darkBorder;
    // The status bar gets its own background and a white border in any theme. Elsewhere only a
    // dark theme fills the background; in a light one, what lies beneath stays visible.
    if (m_inStatusBar) {
        border = kWhite;
        canvas.FillRect(inner, kStatusBarBackground);
    } else if (look.IsDarkTheme()) {
        canvas.FillRect(inner, look.Globals().face);
    }
    // Painted before the frame and the text, so that the fill covers neither.
    canvas.FillRect(FillRect(inner, GetPos()), kWhite);
    canvas.FrameRect(inner, border);
    canvas.DrawText(front->m_text, inner, textColour, kTextCentre | kTextVCentre | kTextSingleLine);
}
