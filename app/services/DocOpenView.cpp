/*
 * Gives a newly opened document its first view. Apply sets the page layout, runs the start
 * scripts, then performs the document's open action or, where that cannot be done, applies the
 * preferred zoom and the first page; messages, window placement and the remembered view follow.
 * What the document itself states goes before the user's preferences. The mapping functions only
 * compute values from their arguments, while a shared set of documents carries a wish for full
 * screen from Apply to the later activation.
 */
#include "DocOpenView.h"

#include <cwctype>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "host/AcquiredPage.h"
#include "host/CVxAVUtils.h"
#include "CVxDocumentHistory.h"
#include "host/HostApplication.h"
#include "host/HostFrameBars.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Registry/QzPreferenceText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr const char* kFunction = "CVxAVAppAVDocDidOpen";
constexpr ASInt32 kCosName = 4;
// The info bar's message type that tells of JavaScript not run.
constexpr ASInt32 kJavaScriptOffMessage = 7;

// Documents that asked for full screen and have not been activated yet: Apply adds them,
// TakeFullScreenOnActivation and Forget remove them.
std::set<AVDoc>& FullScreenDocs()
{
    static std::set<AVDoc> docs;
    return docs;
}

// Matches the layouts of LayoutOfPreference: the column layouts fit the width and the paged ones
// the whole page. For 0 the page's shape decides, so an upright page fits the width and a wide one
// is shown whole.
DocOpenView::Zoom AutomaticZoom(ASInt32 pageView, bool upright)
{
    switch (pageView) {
    case 0: return {true, upright ? DocOpenView::kFitWidth : DocOpenView::kFitPage, 1.0};
    case 1: case 3: return {true, DocOpenView::kFitPage, 1.0};
    case 2: case 4: return {true, DocOpenView::kFitWidth, 1.0};
    default: return {};
    }
}

// The catalog's "PageLayout": none when absent, an empty name when it is no name.
std::optional<std::string> PageLayoutName(CosObj catalog)
{
    const Atom key = VX_ENTRY(gCoreHFT, Core_AtomFromString)("PageLayout");
    if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(catalog, key)) return std::nullopt;
    const CosObj value = VX_ENTRY(gCOSHFT, COS_DictGet)(catalog, key);
    // The empty name differs from none on purpose: none lets the preference choose the layout,
    // while an empty name matches nothing in LayoutOfName and keeps the current one.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(value) != kCosName) return std::string();
    const char* name = VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gCOSHFT, COS_NameValue)(value));
    return std::string(name ? name : "");
}

// An action no handler serves would leave the document without any first view: the default
// zoom and first page stand in for it.
bool CanPerform(PDAction action)
{
    // Validity is tested before the subtype is asked for, since a document without an open action
    // has none to give.
    if (!VX_ENTRY(gPDModelHFT, PDModel_ActionIsValid)(action)) return false;
    const Atom type = VX_ENTRY(gPDModelHFT, PDModel_ActionGetSubtype)(action);
    return VX_ENTRY(gZevaDoriHFT, AVAppGetActionHandlerByType_Internal)(type) != nullptr;
}

}  // namespace

ASInt16 DocOpenView::LayoutOfName(const char* name)
{
    static const std::pair<std::string_view, Layout> kNames[] = {
        {"SinglePage", kSinglePage},        {"OneColumn", kOneColumn},         {"TwoPageRight", kTwoPageRight},
        {"TwoPageLeft", kTwoPageLeft},      {"TwoColumnRight", kTwoColumnRight}, {"TwoColumnLeft", kTwoColumnLeft},
    };
    // The comparison is exact, including case; a null or unknown name gives kKeepLayout, so Apply
    // leaves the view's layout alone.
    for (const auto& [text, layout] : kNames)
        if (name && text == name) return layout;
    return kKeepLayout;
}

ASInt16 DocOpenView::LayoutOfPreference(ASInt32 pageView, bool upright)
{
    // 1 and values outside 0 to 4 give a single page.
    switch (pageView) {
    case 0: return upright ? kOneColumn : kSinglePage;
    case 2: return kOneColumn;
    case 3: return kTwoPageRight;
    case 4: return kTwoColumnRight;
    default: return kSinglePage;
    }
}

DocOpenView::Zoom DocOpenView::ZoomOfPreference(const std::wstring& zoom, const ZoomNames& names, ASInt32 pageView,
                                                bool upright)
{
    // The named choices are compared as the program's own display texts, so they have to be tried
    // before the text is read as a number.
    if (zoom.empty() || zoom == names.automatic) return AutomaticZoom(pageView, upright);
    if (zoom == names.actualSize) return {true, kFixed, 1.0};
    if (zoom == names.fitPage) return {true, kFitPage, 1.0};
    if (zoom == names.fitWidth) return {true, kFitWidth, 1.0};
    long percent = 0;
    // Reads the leading digits: "125%" gives 125 and so a zoom of 1.25. The limit stops the loop
    // after at most seven significant digits, which keeps a long text from overflowing.
    for (size_t i = 0; i < zoom.size() && std::iswdigit(zoom[i]) && percent < 1000000; ++i)
        percent = percent * 10 + (zoom[i] - L'0');
    // A text without a leading number would make the page vanish: it counts as automatic.
    if (percent == 0) return AutomaticZoom(pageView, upright);
    return {true, kFixed, percent / 100.0};
}

bool DocOpenView::IsUpright(const ASDoubleRect& box, ASInt32 rotation)
{
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    // Brings the rotation into 0 to 359 first, as the remainder of a negative number is negative:
    // -90 becomes 270 and counts as turned. A box 612 wide and 792 high is upright at 0 but not at
    // 90; a square is upright either way.
    const bool turned = ((rotation % 360 + 360) % 360) % 180 == 90;
    return turned ? width >= height : height >= width;
}

void DocOpenView::Apply(AVDoc doc)
{
    const PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc);
    const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
    CVxAVAppPreference& preferences = TheHostApplication().preferences;
    const ASInt32 pageView = preferences.Int("kPrefGeneralDefaultPageView", 0);
    const wchar_t* zoomText = CabGetWideText(preferences.Main(), "kPrefGeneralDefaultZoom");
    const CosDoc cosDoc = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(pdDoc);
    const CosObj catalog = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(cosDoc);

    // The block ends the life of the acquired page before scripts and actions run; the page's
    // shape is kept for the zoom below.
    bool upright = true;
    {
        const AcquiredPage first(pdDoc, 0, kSource, kFunction);
        ASDoubleRect crop;
        VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(first.Get(), &crop);
        upright = IsUpright(crop, VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(first.Get()));
        const std::optional<std::string> name = PageLayoutName(catalog);
        // The preference counts only when the catalog has no PageLayout at all.
        const ASInt16 layout = name ? LayoutOfName(name->c_str()) : LayoutOfPreference(pageView, upright);
        if (layout != kKeepLayout) VX_ENTRY(gZevaDoriHFT, AVPageViewSetLayoutMode_Internal)(view, layout);
    }

    if (const auto& startScripts = TheHostApplication().startDocumentScripts) startScripts(doc);

    // Asked for after the start scripts have run, so the action performed is the one in force
    // then.
    const PDAction action = VX_ENTRY(gPDModelHFT, PDModel_DocGetOpenAction)(pdDoc);
    const bool performed = CanPerform(action);
    if (performed) VX_ENTRY(gZevaDoriHFT, AVDocPerformAction_Internal)(doc, action);
    if (!performed) {
        using vx::fw::ModuleState;
        const ZoomNames names{
            ModuleState::String(ProgramStringIds::kAutomaticZoom), ModuleState::String(ProgramStringIds::kActualSize),
            ModuleState::String(ProgramStringIds::kFitPage), ModuleState::String(ProgramStringIds::kFitWidth)};
        // A missing preference is passed as an empty text, which counts as automatic.
        const Zoom zoom = ZoomOfPreference(zoomText ? zoomText : L"", names, pageView, upright);
        if (zoom.apply) VX_ENTRY(gZevaDoriHFT, AVPageViewZoomTo_Internal)(view, zoom.type, zoom.zoom);
    }
    if (HostFrameBars* bars = HostFrameBars::Get()) bars->ShowDocMessage(doc);
    // Skipped after a performed action, because it would undo the page that action went to.
    if (!performed) VX_ENTRY(gZevaDoriHFT, AVPageViewSetPageNum_Internal)(view, 0);
    if (const auto& holdsJavaScript = TheHostApplication().holdsJavaScript; holdsJavaScript && holdsJavaScript(doc)) {
        const CCT2ASText notice(vx::fw::ModuleState::String(ProgramStringIds::kJavaScriptNotRun).c_str());
        VX_ENTRY(gZevaDoriHFT, AVInfoBarAddTextWithASText_Internal)(VX_ENTRY(gZevaDoriHFT, AVAppGetInfoBar_Internal)(),
                                                                    doc, notice.Get(), kJavaScriptOffMessage);
    }
    if (CVxAVUtils::IsCenterWindowSet(cosDoc)) CVxAVUtils::CenterMainWindow();
    // Only noted here; the switch to full screen waits until the document is activated.
    if (CVxAVUtils::IsFullScreenModeSet(cosDoc)) FullScreenDocs().insert(doc);
    // Comes last so that the steps above do not overwrite the view it restores.
    CVxDocumentHistory::Instance().RestoreView(doc);
}

bool DocOpenView::TakeFullScreenOnActivation(AVDoc doc)
{
    // Erasing while asking makes the answer true once for each request, so activating the document
    // again does not bring full screen back.
    return FullScreenDocs().erase(doc) > 0;
}

void DocOpenView::Forget(AVDoc doc)
{
    // For a document that goes away before activation; a handle left in the set could match a
    // later document.
    FullScreenDocs().erase(doc);
}
