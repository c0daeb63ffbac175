/*
 * Keeps a linear list of views with m_current as the position in it, and returns to one of them on
 * request. StoreCurrentView cuts off what lies ahead of m_current and then appends a view or
 * replaces the last scroll position. Move finds or reopens the entry's document and applies the
 * stored view to it. While Move runs, m_recording is off, so the changes it causes are not stored
 * as new steps.
 */
#include "CVxAVPageViewHistory.h"

#include <cmath>
#include <memory>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "host/CVxAVPathName.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"

namespace {

constexpr const char* kSource = "CVxAVPageViewHistory";
// Views closer than this (points, or zoom) are the same.
constexpr double kSameView = 0.5;

}  // namespace

// The kind and the temporary mark are left out of the comparison. The zoom tolerance is 0.5 / 100
// = 0.005: zooms 1.000 and 1.004 are the same view, 1.000 and 1.010 are not.
bool CVxAVPageViewHistory::SameView(const Entry& a, const Entry& b)
{
    const PageViewDestInfo &x = a.destination, &y = b.destination;
    return a.path == b.path && a.layoutMode == b.layoutMode && a.rotation == b.rotation && x.pageNum == y.pageNum &&
           std::abs(x.left - y.left) < kSameView && std::abs(x.top - y.top) < kSameView &&
           std::abs(x.zoom - y.zoom) < kSameView / 100;
}

// One change can carry several flags; the first match in this order names it. A zoom that also
// scrolled is stored as kZoom, and so is not merged with scroll entries.
ASInt32 CVxAVPageViewHistory::KindOfChange(ASInt32 flags)
{
    if (flags & CVxAVPageView::kChangedZoom) return kZoom;
    if (flags & CVxAVPageView::kChangedRotation) return kRotation;
    if (flags & CVxAVPageView::kChangedLayout) return kLayout;
    if (flags & CVxAVPageView::kChangedPages) return kPage;
    if (flags & CVxAVPageView::kChangedScrolled) return kScroll;
    return 0;
}

void CVxAVPageViewHistory::StoreCurrentView(ASInt32 kind)
{
    const CVxAVDoc& doc = m_owner;
    CVxAVPageView* view = doc.GetPageView();
    if (!m_recording || kind == 0 || !view || view->GetPageNum() < 0) return;
    Entry entry;
    entry.path = doc.PathName();
    entry.layoutMode = view->GetLayoutMode();
    // The record ToDestInfo returns is owned here and freed on return; the entry keeps its own
    // copy.
    const std::unique_ptr<PageViewDestInfo> destination(view->ToDestInfo(VX_ENTRY(gCoreHFT, Core_AtomFromString)("XYZ")));
    entry.destination = *destination;
    entry.kind = kind;
    entry.rotation = view->GetViewRotation();
    entry.temporary = doc.IsTemporary();
    // Going nowhere is no step.
    if (m_current >= 0 && SameView(m_entries[static_cast<size_t>(m_current)], entry)) return;
    // Drops the entries ahead: with five entries and m_current 2, entries 3 and 4 go. In an empty
    // history m_current is -1 and the size stays 0.
    m_entries.resize(static_cast<size_t>(m_current + 1));
    if (kind == kScroll && !m_entries.empty() && m_entries.back().kind == kScroll)
        m_entries.back() = entry;
    else
        m_entries.push_back(entry);
    m_current = static_cast<int>(m_entries.size()) - 1;
}

void CVxAVPageViewHistory::Terminate()
{
    m_entries.clear();
    m_current = -1;
}

CVxAVDoc* CVxAVPageViewHistory::DocumentOf(const Entry& entry) const
{
    if (entry.path == m_owner.PathName()) return &m_owner;
    vx::fw::Application* application = vx::fw::Application::Get();
    if (!application || entry.path.empty()) return nullptr;
    vx::fw::DocumentManager& documents = application->Documents();
    if (documents.FindDocument(entry.path)) return dynamic_cast<CVxAVDoc*>(documents.OpenDocument(entry.path, false));
    // The file the document had before it was saved under another name. One that cannot be
    // opened any more raises here: the move ends, and nobody is told.
    const CVxAVPathName pathName(entry.path);
    DocOpenParamsRecord params;
    const AVDoc opened =
        VX_ENTRY(gZevaDoriHFT, AVDocOpenFromFileWithParams_Internal)(pathName.Get(), pathName.FileSys(), nullptr, &params);
    CVxAVDoc* doc = CVxAVDoc::FromHandle(opened);
    if (doc && entry.temporary) doc->SetTemporary(1);
    return doc;
}

void CVxAVPageViewHistory::Move(int target)
{
    if (target < 0 || target >= static_cast<int>(m_entries.size())) return;
    // A copy, because opening a document or changing the view may run code that alters m_entries.
    const Entry entry = m_entries[static_cast<size_t>(target)];
    m_recording = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewHistory::Move", [&] {
        CVxAVDoc* doc = DocumentOf(entry);
        CVxAVPageView* view = doc ? doc->GetPageView() : nullptr;
        if (!view) return;
        // Rotation and layout come first, so that the destination's position and zoom are applied
        // to the arrangement they were stored with.
        view->SetViewRotation(entry.rotation);
        view->SetLayoutMode(entry.layoutMode);
        view->UseDestInfo(&entry.destination);
        view->PumpPaintMessages();
        // Reached only when the view was restored; otherwise the position in the history stays
        // where it was.
        m_current = target;
    });
    m_recording = true;
}
