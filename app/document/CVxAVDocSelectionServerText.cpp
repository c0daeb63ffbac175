/*
 * Plugs text selections into the viewer: highlighting, select all, copying to the clipboard, and
 * offering the text as the primary selection. The data is a core text selection that becomes the
 * document's through SetSelection and is destroyed in LosingSelection. The copying paths turn it
 * into ranges, group those by page and feed them page by page to a SelectedTextCopy, which yields
 * plain text and, if wanted, RTF. CopiedContent does this for the clipboard and the primary
 * selection, while FirstPageText serves callers that want one page's text. Register must run
 * first, as it sets the type atom that the others compare with or pass on.
 */
#include "CVxAVDocSelectionServerText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "host/HostApplication.h"
#include "host/ProgramModuleScope.h"
#include "PageTextHighlight.h"
#include "PreferenceFlag.h"
#include "ProgramStringIds.h"
#include "SelectedTextCopy.h"
#include "TextRanges.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzCancelFlag.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/AVExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ClipboardAccess.h"

namespace {

constexpr const char* kSource = "CVxAVDocSelectionServerText";
// The bit of the document's permission mask that CanCopy tests.
constexpr ASInt32 kCopyPermission = 0x10;
// The largest signed 32-bit value, used as an end offset so that a range starting at 0 reaches
// past the end of a page's text.
constexpr ASInt32 kWholePage = 0x7FFFFFFF;

AVSelectionServerRecord s_record;
Atom s_type = kNoAtom;

// Keeps the order of the ranges; the result is empty when none lies on the page.
std::vector<PDTextRange> OnPage(const std::vector<PDTextRange>& ranges, ASInt32 page)
{
    std::vector<PDTextRange> on;
    std::copy_if(ranges.begin(), ranges.end(), std::back_inserter(on), [page](const PDTextRange& r) { return r.page == page; });
    return on;
}

void AddPage(SelectedTextCopy& copy, PDDoc pdDoc, ASInt32 page, const std::vector<PDTextRange>& ranges)
{
    const PDPage acquired = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, page);
    // The page must be released on failure too, so the exception is caught, the page released and
    // the exception passed on to the caller's guard.
    try {
        copy.AddPage(acquired, ranges);
    } catch (...) {
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
        throw;
    }
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
}

// The front document's progress monitor over a copy of several pages.
class CopyProgress {
public:
    // Pages 3 to 7 give a count of 5. A single page gives 1, so no monitor is fetched and the
    // other methods do nothing.
    CopyProgress(ASInt32 first, ASInt32 last) : m_first(first), m_count(last - first + 1)
    {
        if (m_count < 2) return;
        m_monitor = VX_ENTRY(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&m_data);
        if (!m_monitor) return;
        if (m_monitor->beginOperation) m_monitor->beginOperation(m_data);
        // The duration is the count less one, because positions start at 0: for pages 3 to 7 it is
        // 4, which AtPage reaches on page 7.
        if (m_monitor->setDuration) m_monitor->setDuration(last - first, m_data);
    }
    // Runs when the loop is left early or by an exception as well, so an operation that was begun
    // is also ended.
    ~CopyProgress()
    {
        if (m_monitor && m_monitor->endOperation) m_monitor->endOperation(m_data);
    }
    // A copy would end the same operation twice.
    CopyProgress(const CopyProgress&) = delete;
    CopyProgress& operator=(const CopyProgress&) = delete;

    // False when the user pressed Escape.
    bool AtPage(ASInt32 page)
    {
        // Without a monitor Escape is not looked for, so a copy of one page cannot be interrupted
        // here.
        if (!m_monitor) return true;
        if (PumpEscapeMessages()) return false;
        if (m_monitor->setCurrValue) m_monitor->setCurrValue(page - m_first, m_data);
        if (m_monitor->setText) {
            // The text counts from 1 while the bar counts from 0: on page 5 of pages 3 to 7 the
            // bar stands at 2 and the message gets 3 and 5.
            const std::wstring text =
                vx::fw::ModuleState::FormatString(ProgramStringIds::kCopyingPage, page - m_first + 1, m_count);
            CCT2ASText asText(text.c_str());
            m_monitor->setText(asText.Get(), m_data);
        }
        return true;
    }

private:
    ASInt32 m_first;
    ASInt32 m_count;
    ProgressMonitorProcs* m_monitor = nullptr;
    void* m_data = nullptr;
};

bool CopiesWithFormatting()
{
    return PreferenceFlag("kPreferences", "kPrefGeneralCopyTextWithFormatting", true);
}

}  // namespace

void CVxAVDocSelectionServerText::Register()
{
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Text");
    s_record = AVSelectionServerRecord{};
    s_record.GetType = &GetType;
    s_record.GettingSelection = &GettingSelection;
    s_record.LosingSelection = &LosingSelection;
    s_record.CanSelectAll = &CanSelectAll;
    s_record.SelectAll = &SelectAllProc;
    s_record.CanCopy = &CanCopy;
    s_record.Copy = &Copy;
    s_record.ShowSelection = &HighlightSelection;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
        kPDOCContextDidChange, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&OnOCContextDidChange), nullptr);
    VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(&s_record);
}

Atom CVxAVDocSelectionServerText::Type()
{
    return s_type;
}

Atom CVxAVDocSelectionServerText::GetType()
{
    return s_type;
}

ASBool CVxAVDocSelectionServerText::CanCopy(AVDoc doc, void* data)
{
    // A call without a document is answered for the front one; with neither, copying is refused.
    if (!doc) doc = TheHostApplication().frontDocument;
    const PDDoc pdDoc = doc ? CVxAVDoc::FromHandle(doc)->GetPDDoc() : nullptr;
    if (!pdDoc || !data) return 0;
    const ASInt32 permissions = VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(pdDoc);
    // A mask of -1 has all bits set and allows copying. Otherwise the one bit decides: 0x14 & 0x10
    // is not zero, so copying is allowed, while 0x04 & 0x10 is zero and it is refused.
    return permissions == -1 || (permissions & kCopyPermission) != 0;
}

void CVxAVDocSelectionServerText::GettingSelection(AVDoc doc, void* data, ASBool highlight)
{
    if (!data) return;
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerText_GettingSelection", [&] {
        VX_ENTRY(gZevaDoriHFT, CVxAVApp_RegisterForPageViewDrawing)(&UpdateViewProc, doc);
        if (highlight) HighlightSelection(doc, data);
        // As desktop programs do, for a middle click elsewhere; what may not be copied is not offered.
        const auto text = static_cast<PDText>(data);
        // The text is built when the lambda runs, not here, so making a selection stays cheap. The
        // lambda holds the bare text pointer, and data also serves as the key by which
        // LosingSelection withdraws the offer.
        if (CanCopy(doc, data)) vx::fw::ClipboardAccess::OfferPrimary(data, [doc, text] { return PrimaryText(doc, text); });
    });
}

void CVxAVDocSelectionServerText::LosingSelection(AVDoc doc, void* data, ASBool highlight)
{
    if (!data) return;
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerText_LosingSelection", [&] {
        // Has to come before the text is destroyed, since the offer's lambda would otherwise read
        // a freed selection.
        vx::fw::ClipboardAccess::WithdrawPrimary(data);
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterForPageViewDrawingEx_Internal)(&UpdateViewProc, doc);
        CVxAVPageView* view = CVxAVDoc::FromHandle(doc)->GetPageView();
        // Only where the text was is drawn again: a find next moves a word's highlight.
        if (highlight && view) PageTextHighlight::InvalidateText(*view, static_cast<PDText>(data));
    });
    // Separate from the block above, so a failure there does not keep the text from being
    // destroyed.
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerText_LosingSelection",
               [&] { VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(static_cast<PDText>(data)); });
}

ASBool CVxAVDocSelectionServerText::CanSelectAll(AVDoc, void*)
{
    return 1;
}

ASBool CVxAVDocSelectionServerText::SelectAllProc(AVDoc doc, void*)
{
    ASBool selected = 0;
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerText_SelectAll", [&] { selected = SelectAll(*CVxAVDoc::FromHandle(doc)) != nullptr; });
    return selected;
}

// Selects the pages the layout mode puts together, or the whole document in the other modes.
// Returns null when there is no view or no current page. The returned text belongs to the
// document's selection, so the caller must not destroy it.
PDText CVxAVDocSelectionServerText::SelectAll(CVxAVDoc& doc)
{
    CVxAVPageView* view = doc.GetPageView();
    const PageData* current = view ? view->GetPageData(view->GetPageNum(), true) : nullptr;
    if (!current || !current->page) return nullptr;
    const ASInt32 page = view->GetPageNum(), count = view->PageRecordCount();
    ASInt32 first = page, last = page;
    switch (view->GetLayoutMode()) {
    case 1: break;
    // Pairs start on even page numbers, counted from 0: pages 4 and 5 both give 4 to 5.
    case 5: first = page - page % 2, last = first + 1; break;
    case 6:
        // Page 0 stands alone and pairs then start on odd numbers: page 3 gives 3 - 0 = 3 and page
        // 4 gives 4 - 1 = 3, so both select 3 to 4.
        first = page == 0 ? 0 : page - (page + 1) % 2;
        last = page == 0 ? 0 : first + 1;
        break;
    default: first = 0, last = count - 1; break;
    }
    // A pair can reach past the end: in a document of five pages, page 4 in mode 5 gives 4 to 5,
    // and the last page is cut back to 4.
    first = std::clamp(first, 0, count - 1);
    last = std::clamp(last, 0, count - 1);
    const PDText text = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(current->page);
    std::vector<PDTextRange> ranges;
    // One range per page, since a range names a single page. They replace the need to start from
    // the first page: the text object is created on the current page whatever the span.
    for (ASInt32 p = first; p <= last; ++p) ranges.push_back(PDTextRange{0, kWholePage, 0, 0, p});
    VX_ENTRY(gPDModelHFT, PDModel_PDTextSelectRects)(text, ranges.data(), static_cast<ASInt32>(ranges.size()));
    doc.SetSelection(s_type, text, 1);
    return text;
}

ASBool CVxAVDocSelectionServerText::Copy(AVDoc doc, void* data)
{
    ProgramModuleScope scope;
    bool copied = false;
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerText_Copy",
               [&] { copied = data && CopyTextSelectToClipboard(doc, static_cast<PDText>(data)); });
    return copied ? 1 : 0;
}

bool CVxAVDocSelectionServerText::CopyTextSelectToClipboard(AVDoc doc, PDText text)
{
    // Nothing selected leaves the clipboard as it was and reports false.
    if (!text || !doc || TextRanges(text).empty()) return false;
    vx::fw::ClipboardAccess::Put(CopiedContent(doc, text, CopiesWithFormatting(), true));
    return true;
}

// Builds the content without touching the clipboard, so the primary selection can use it too. That
// caller asks for no formatting and no progress, as it may run at any time another program
// requests the text.
vx::fw::ClipboardContent CVxAVDocSelectionServerText::CopiedContent(AVDoc doc, PDText text, bool formatting,
                                                                    bool showProgress)
{
    const std::vector<PDTextRange> ranges = TextRanges(text);
    vx::fw::ClipboardContent content;
    if (ranges.empty()) return content;
    const PDDoc pdDoc = CVxAVDoc::FromHandle(doc)->GetPDDoc();
    const ASInt32 first = std::min_element(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) {
                              return a.page < b.page;
                          })->page;
    const ASInt32 last = ranges.back().page;
    SelectedTextCopy copy(SelectedTextCopy::kClipboard, formatting);
    {
        // The inner scope ends the progress operation before the text is put together. The
        // optional leaves the monitor untouched when no progress is wanted.
        std::optional<CopyProgress> progress;
        if (showProgress) progress.emplace(first, last);
        for (ASInt32 page = first; page <= last; ++page) {
            const std::vector<PDTextRange> onPage = OnPage(ranges, page);
            // Pages without selected text are passed over before the progress is moved or the page
            // acquired.
            if (onPage.empty()) continue;
            // Escape ends the loop but not the copy: the pages already added still go into the
            // result.
            if (progress && !progress->AtPage(page)) break;
            AddPage(copy, pdDoc, page, onPage);
        }
    }
    std::wstring plain = copy.Text();
    // The space after the last word selected is not part of the selection.
    if (!plain.empty() && plain.back() == L' ') plain.pop_back();
    // An empty result leaves the field unset, so no empty text is offered as a format; the RTF
    // below is treated likewise.
    if (!plain.empty()) content.text = std::move(plain);
    if (formatting) {
        std::string rtf = copy.Rtf();
        if (!rtf.empty()) content.rtf = std::move(rtf);
    }
    return content;
}

std::wstring CVxAVDocSelectionServerText::PrimaryText(AVDoc doc, PDText text)
{
    std::wstring primary;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDocSelectionServerText::PrimaryText",
                     [&] { primary = CopiedContent(doc, text, false, false).text.value_or(std::wstring()); });
    return primary;
}

std::wstring CVxAVDocSelectionServerText::GetTextFromTextSelect(AVDoc doc, PDText text)
{
    return FirstPageText(doc, text, SelectedTextCopy::kPlain);
}

std::wstring CVxAVDocSelectionServerText::GetWordsFromTextSelect(AVDoc doc, PDText text)
{
    // Line breaks and tabs become spaces one for one, and then the ends are trimmed: "one\r\ntwo "
    // turns into "one", two spaces, "two". Runs of spaces inside stay as they are, and text of
    // nothing but spaces gives an empty string.
    std::wstring words = FirstPageText(doc, text, SelectedTextCopy::kClipboard);
    std::replace_if(words.begin(), words.end(), [](wchar_t c) { return c == L'\n' || c == L'\r' || c == L'\t'; }, L' ');
    const size_t first = words.find_first_not_of(L' '), last = words.find_last_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : words.substr(first, last - first + 1);
}

std::wstring CVxAVDocSelectionServerText::EnumText(PDText text)
{
    std::wstring collected;
    // The callback is a plain function pointer and cannot capture, so the string travels as client
    // data. Returning 1 asks for the next chunk.
    VX_ENTRY(gPDModelHFT, PDModel_PDTextEnumText)(
        text,
        [](const wchar_t* chunk, void* clientData) -> ASBool {
            static_cast<std::wstring*>(clientData)->append(chunk);
            return 1;
        },
        &collected);
    return collected;
}

std::wstring CVxAVDocSelectionServerText::FirstPageText(AVDoc doc, PDText text, int mode)
{
    std::wstring result;
    QZ_LOG_AND_GO_ON(kSource, "GetTextFromTextSelect", [&] {
        if (!text || !doc) return;
        // Only ranges on the page the selection reports as its own are used; a selection over
        // several pages loses the rest here.
        const ASInt32 page = VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(text);
        const std::vector<PDTextRange> onPage = OnPage(TextRanges(text), page);
        if (onPage.empty()) return;
        const PDDoc pdDoc = CVxAVDoc::FromHandle(doc)->GetPDDoc();
        if (!pdDoc) return;
        // No formatting is asked for, because only the plain text is read.
        SelectedTextCopy copy(static_cast<SelectedTextCopy::Mode>(mode), false);
        AddPage(copy, pdDoc, page, onPage);
        result = copy.Text();
    });
    return result;
}

// Serves both as the record's ShowSelection callback and as the first highlight of a new
// selection. Returns 0 when there is no view or no text to show.
ASBool CVxAVDocSelectionServerText::HighlightSelection(AVDoc doc, void* data)
{
    CVxAVPageView* view = doc ? CVxAVDoc::FromHandle(doc)->GetPageView() : nullptr;
    if (!view || !data) return 0;
    PageTextHighlight::Highlight(*view, static_cast<PDText>(data));
    return 1;
}

void CVxAVDocSelectionServerText::UpdateViewProc(AVPageView pageView, AVDevRect*, void* clientData)
{
    QZ_LOG_AND_GO_ON(kSource, "TextSelect_UpdateViewProc", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        auto* doc = CVxAVDoc::FromHandle(static_cast<AVDoc>(clientData));
        // A paint of another document's view, or one after the selection was cleared or changed
        // type, is ignored. The type test is what makes the cast below valid.
        if (!view || !doc || view->GetAVDoc() != doc || doc->GetSelectionType() != s_type || !doc->GetSelection()) return;
        PageTextHighlight::TintWorkingPage(*view, static_cast<PDText>(doc->GetSelection()));
    });
}

void CVxAVDocSelectionServerText::OnOCContextDidChange(PDOCContext context, ASInt32, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerText_PDOCContextDidChange", [&] {
        const PDDoc pdDoc = VX_ENTRY(gPDModelHFT, PDModel_OCContextGetDoc)(context);
        // Only the document's own context matters; a change to another context made for the same
        // document keeps the selection.
        if (!pdDoc || VX_ENTRY(gPDModelHFT, PDModel_DocGetOCContext)(pdDoc) != context) return;
        const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(pdDoc);
        if (doc && CVxAVDoc::FromHandle(doc)->GetSelectionType() == s_type) CVxAVDoc::FromHandle(doc)->ClearSelection(1);
    });
}
