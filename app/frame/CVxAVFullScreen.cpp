/*
 * Begin saves the layout, zoom type and zoom of each open document's view in m_saved, keyed by
 * document handle, and then changes the views, the main window and the window colours; End puts
 * them back and empties the map. Whether the mode is on is not stored here but asked of the main
 * window, which both methods test first.
 */
#include "CVxAVFullScreen.h"

#include "document/CVxAVDoc.h"
#include "CVxAVFrameBars.h"
#include "document/CVxAVPageView.h"
#include "host/CVxAVUtils.h"
#include "host/HostApplication.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MainFrame.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr ASInt32 kFitPage = 1;

// The open documents in opening order.
template <class Visit>
void ForEachDocument(const Visit& visit)
{
    const CQzArray documents(TheHostApplication().documents);
    for (int i = 0; i < documents.GetSize(); ++i) visit(*static_cast<CVxAVDoc*>(documents.ElementAt(i)));
}

}  // namespace

bool CVxAVFullScreen::Begin(const AVColorValue* color, ASInt16 layoutMode)
{
    HostApplication& app = TheHostApplication();
    if (!app.frontDocument || IsOn()) return false;
    try {
        ForEachDocument([this, layoutMode](CVxAVDoc& doc) {
            CVxAVPageView* view = doc.GetPageView();
            if (!view) return;
            // Must come before the calls below, which overwrite the values it reads.
            m_saved[doc.Handle()] = {view->GetLayoutMode(), view->GetZoomType(), view->GetZoom()};
            view->SetLayoutMode(layoutMode);
            view->ZoomTo(kFitPage, 0, 0);
            view->HideVertScrollBar(true);
            doc.ClearSelection(0);
            VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(doc.Handle(), nullptr, 1);
        });
        m_frame.SetFullScreen(true);
        if (CVxAVFrameBars* bars = CVxAVFrameBars::Main()) bars->SetFullScreen(true);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVApp::BeginFullScreen", __LINE__);
    }
    // A COLORREF of 0 is black.
    const COLORREF background = color ? CVxAVUtils::ColorToColorRef(*color) : 0;
    app.windowColors[0] = app.windowColors[1] = background;
    return true;
}

void CVxAVFullScreen::End()
{
    if (!IsOn()) return;
    ForEachDocument([this](CVxAVDoc& doc) {
        CVxAVPageView* view = doc.GetPageView();
        const auto saved = m_saved.find(doc.Handle());
        // A document opened during full screen has no saved view and keeps the one it has.
        if (!view || saved == m_saved.end()) return;
        view->SetLayoutMode(saved->second.layoutMode);
        view->ZoomTo(saved->second.zoomType, saved->second.zoom, 0);
        view->HideVertScrollBar(false);
        // The tool is not part of the saved view; the document itself tells which one was last
        // active.
        VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(doc.Handle(), doc.GetLastActiveTool(), 1);
    });
    // Keeps handles of documents closed since from staying in the map until the next Begin.
    m_saved.clear();
    HostApplication& app = TheHostApplication();
    app.windowColors[0] = HostApplication::kDefaultWindowColors[0];
    app.windowColors[1] = HostApplication::kDefaultWindowColors[1];
    m_frame.SetFullScreen(false);
    if (CVxAVFrameBars* bars = CVxAVFrameBars::Main()) bars->SetFullScreen(false);
}

bool CVxAVFullScreen::IsOn() const
{
    return m_frame.IsFullScreen();
}
