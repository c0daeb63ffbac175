/*
 * Acts on what is selected in the front document: the Can functions answer whether a menu item may
 * run, the On functions carry it out. The markup, link, search and image commands look up the
 * document and its selection anew, so one that finds the selection gone or of another type does
 * nothing. The work goes through function tables, and those of Annots, Bookmarks, Links and
 * Evernote are tested before the first call through them. Commands that do their work here run
 * inside a guard that logs a failure and goes on. Saving an image takes the longest path, looping
 * over the save dialog until a path is settled or the user cancels.
 */
#include "CVxAVToolSelectMenu.h"

#include <filesystem>

#include <wx/filedlg.h>
#include <wx/utils.h>

#include "CVxAVAddNote.h"
#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerImage.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageView.h"
#include "Cos/CQzCosObj.h"
#include "Files/CQzFilePath.h"
#include "GUI/QzWebPage.h"
#include "host/HostApplication.h"
#include "Pdf/CQzXImage.h"
#include "host/PlugInTableCells.h"
#include "host/ProgramModuleScope.h"
#include "host/SavePathWithExtension.h"
#include "NativePath.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2PDF.h"
#include "Converters/CCT2URL.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "ui/MessagePump.h"
#include "tables/AnnotsTable.h"
#include "tables/BookmarksTable.h"
#include "tables/EvernoteTable.h"
#include "tables/LinksTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/FileDialog.h"
#include "ui/ToolkitPath.h"

namespace {

constexpr const char* kSource = "CVxAVToolSelect";
// As a bit mask, -1 has the copy and annotate bits set too, so it agrees with the bit tests in
// CanUseTextSelection.
constexpr ASInt32 kNoRestrictions = -1;
// PDModel_DocPermRequest objects and operations, and its answer for "allowed".
constexpr ASInt32 kPermDoc = 1, kPermLink = 3, kPermBookmark = 4;
constexpr ASInt32 kPermCreate = 2, kPermExport = 5;
constexpr ASInt32 kPermAllowed = 0;

// Empty unless SetSavePathPrompt fills it; while it is empty, ShowSaveDialog shows the real file
// dialog.
CVxAVToolSelectMenu::SavePathPrompt s_savePathPrompt;

CVxAVDoc* FrontDoc()
{
    return CVxAVDoc::FromHandle(TheHostApplication().frontDocument);
}

// The front document's selection of the type, or null.
void* FrontSelection(Atom type)
{
    const CVxAVDoc* doc = FrontDoc();
    // The selection is an untyped pointer whose meaning depends on its type, so the comparison is
    // what makes the casts in FrontText and FrontImage valid. With an image selected, FrontText
    // gets null and not an image read as text.
    return doc && doc->GetSelectionType() == type ? doc->GetSelection() : nullptr;
}

PDText FrontText()
{
    return static_cast<PDText>(FrontSelection(CVxAVDocSelectionServerText::Type()));
}

PDImageSelection FrontImage()
{
    return static_cast<PDImageSelection>(FrontSelection(CVxAVDocSelectionServerImage::Type()));
}

ASInt32 Permissions(const CVxAVDoc& doc)
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(doc.GetPDDoc());
}

bool Allowed(const CVxAVDoc& doc, ASInt32 object, ASInt32 operation)
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocPermRequest)(doc.GetPDDoc(), object, operation, nullptr) == kPermAllowed;
}

// The Evernote plug-in's answer; one that fails to answer offers nothing, logged as the caller.
bool EvernoteAvailable(const char* source, QzCaller caller)
{
    // Assigned only once the plug-in has answered, so a call that fails leaves it false. The table
    // is tested first because the entry is reached through it.
    bool available = false;
    QzLogAndGoOn(source, caller.function, caller.line,
                 [&] { available = gEvernoteHFT.table && VX_ENTRY(gEvernoteHFT, EvernoteIsAvailable)(); });
    return available;
}

// Shows a new annotation at once and, for a note, opens it for editing.
void ShowNewAnnot(CVxAVDoc& doc, CVxAVPageView& view, PDAnnot annot, bool edit)
{
    // The annotation's rectangle is invalidated and flushed first, so the new mark is drawn even
    // when no note is opened.
    AVDevRect rect{};
    view.GetAnnotRect(annot, &rect);
    view.InvalidateRect(&rect);
    view.FlushPendingInvalidations();
    if (!edit) return;
    // Paint messages are handled before the note opens, so the mark is on the page by the time
    // editing starts.
    vx::fw::MessagePump::PumpPaint();
    VX_ENTRY(gPDModelHFT, PDModel_AnnotSetOpen)(annot, true);
    VX_ENTRY(gAnnotsHFT, Annots_EditNote)(doc.Handle(), annot);
}

}  // namespace

// Passing an empty function brings the file dialog back.
void CVxAVToolSelectMenu::SetSavePathPrompt(SavePathPrompt prompt)
{
    s_savePathPrompt = std::move(prompt);
}

void CVxAVToolSelectMenu::OnHighlightText(void* kind)
{
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnHighlightText", ([&] {
        CVxAVDoc* doc = FrontDoc();
        const PDText text = FrontText();
        if (!gAnnotsHFT.table || !doc || !text || !doc->GetPageView()) return;
        CVxAVPageView& view = *doc->GetPageView();
        // The pointer is not an address: it carries the Markup number itself.
        const auto markup = static_cast<Markup>(reinterpret_cast<intptr_t>(kind));
        // Indexed by Markup from 0 to 3. kNoteOnText (3) is an ordinary highlight whose note is
        // opened afterwards. kReplace (4) lies past the end of the array, so it has to branch off
        // before the lookup.
        static constexpr const char* kSubtypes[] = {"Highlight", "Underline", "StrikeOut", "Highlight"};
        const PDAnnot annot = markup == kReplace
                                  ? VX_ENTRY(gAnnotsHFT, Annots_ReplaceText)(view.Handle(), text)
                                  : VX_ENTRY(gAnnotsHFT, Annots_MarkUpText)(view.Handle(), text, QzAtom(kSubtypes[markup]));
        // Leaving before ClearSelection keeps the user's text selected when no annotation came of
        // the command.
        if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot)) return;
        // The text handle comes from this selection and is not used after this point; the
        // selection must not be cleared before the markup has been made from it.
        doc->ClearSelection(1);
        ShowNewAnnot(*doc, view, annot, markup == kNoteOnText || markup == kReplace);
        view.PumpPaintMessages();
    }));
}

ASInt32 CVxAVToolSelectMenu::CanUseTextSelection(void* data)
{
    const CVxAVDoc* doc = FrontDoc();
    if (!doc || !doc->GetPDDoc()) return 0;
    // The pointer carries the permission bits. With 0x30 (copy and annotate) and a document
    // granting only 0x10, the annotate test below answers 0; with 0x10 alone, the same document
    // answers 1 if text is selected. With 0, selected text is enough.
    const auto flags = static_cast<ASInt32>(reinterpret_cast<intptr_t>(data));
    const ASInt32 p = Permissions(*doc);
    if (p != kNoRestrictions && (flags & kNeedsAnnotate) && !(p & kNeedsAnnotate)) return 0;
    if (!FrontText()) return 0;
    return !(flags & kNeedsCopy) || p == kNoRestrictions || (p & kNeedsCopy);
}

ASInt32 CVxAVToolSelectMenu::CanMarkUpText(void* flags)
{
    return gAnnotsHFT.table && CanUseTextSelection(flags);
}

void CVxAVToolSelectMenu::OnAddBookmark(void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnAddBookmark", ([&] {
        CVxAVDoc* doc = FrontDoc();
        if (!gBookmarksHFT.table || !doc || !doc->GetPageView()) return;
        const PDText text = FrontText();
        // Without a selection (or text) the plug-in gets null and 0.
        const CCT2PDF title(text ? CVxAVDocSelectionServerText::EnumText(text).c_str() : L"");
        const PDBookmark bookmark = VX_ENTRY(gBookmarksHFT, Bookmarks_NewBookmark)(doc->Handle(), title.Get(), title.m_length);
        if (!VX_ENTRY(gPDModelHFT, PDModel_BookmarkIsValid)(bookmark)) return;
        // The destination is taken from the page view, not from the selected text: the bookmark
        // returns to the position and zoom shown now, and the text only supplies its title. XYZ is
        // the PDF destination kind that stores left, top and zoom.
        const PDViewDestination dest =
            VX_ENTRY(gZevaDoriHFT, AVPageViewToViewDest_Internal)(doc->GetAVPageView(), QzAtom("XYZ"), doc->GetPDDoc());
        // The document is passed twice, as the owner of the action and as the document the
        // destination lies in, so the jump stays within the same file.
        VX_ENTRY(gPDModelHFT, PDModel_BookmarkSetAction)(
            bookmark, VX_ENTRY(gPDModelHFT, PDModel_ActionNewFromDest)(doc->GetPDDoc(), dest, doc->GetPDDoc()));
    }));
}

void CVxAVToolSelectMenu::OnCreateLink(void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnCreateLink", ([&] {
        CVxAVDoc* doc = FrontDoc();
        const PDText text = FrontText();
        if (!gLinksHFT.table || !doc || !text || !doc->GetPageView()) return;
        // The text's bounds are in page coordinates, while the link is created from a device
        // rectangle, hence the conversion through the view. A selection over several lines gives
        // one rectangle round them all.
        ASDoubleRect bounds{};
        VX_ENTRY(gPDModelHFT, PDModel_PDTextGetBoundingRect)(text, &bounds);
        AVDevRect rect{};
        doc->GetPageView()->RectToDevice(&bounds, &rect);
        VX_ENTRY(gLinksHFT, Links_CreateLink)(doc->GetAVPageView(), &rect);
    }));
}

ASInt32 CVxAVToolSelectMenu::CanAddBookmarkOrLink(void* data)
{
    const auto target = static_cast<Target>(reinterpret_cast<intptr_t>(data));
    // A target other than kLink is treated as a bookmark, here and in the permission request
    // below.
    if (!(target == kLink ? gLinksHFT.table : gBookmarksHFT.table)) return 0;
    const CVxAVDoc* doc = FrontDoc();
    const PDText text = FrontText();
    // A text selection can exist and yet hold no ranges; it counts as no selection.
    if (!doc || !text || VX_ENTRY(gPDModelHFT, PDModel_PDTextGetNumRanges)(text) == 0) return 0;
    return Allowed(*doc, target == kLink ? kPermLink : kPermBookmark, kPermCreate);
}

std::wstring CVxAVToolSelectMenu::WebSearchAddress(const std::wstring& text)
{
    // Encoding keeps characters such as & or # in the text from ending the query early. If the
    // converter yields null, the result is the bare search address.
    const CCT2URL encoded(text.c_str());
    return kWebSearch + std::wstring(encoded.Get() ? encoded.Get() : L"");
}

void CVxAVToolSelectMenu::OnWebSearch(void*)
{
    // The log knows this command as OnGoogleSearch, not by its method name.
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnGoogleSearch", ([&] {
        CVxAVDoc* doc = FrontDoc();
        const PDText text = FrontText();
        if (!doc || !text) return;
        const std::wstring words = CVxAVDocSelectionServerText::GetWordsFromTextSelect(doc->Handle(), text);
        // The program's own search page, for a command the user chose: not a document's address.
        if (!words.empty()) QzOpenWebPage(WebSearchAddress(words));
    }));
}

std::wstring CVxAVToolSelectMenu::ProposedImageName(const std::wstring& documentPath)
{
    // Both separators are accepted. Without one, find_last_of gives npos, and npos + 1 wraps to 0,
    // so the whole string is kept. Only the last extension goes: /docs/report.v2.pdf gives
    // report.v2.
    std::wstring name = documentPath.substr(documentPath.find_last_of(L"/\\") + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return name;
}

std::optional<std::wstring> CVxAVToolSelectMenu::ShowSaveDialog(const std::wstring& folder, const std::wstring& proposed)
{
    // The prompt replaces the dialog completely and receives the proposed name only, not the
    // folder.
    if (s_savePathPrompt) return s_savePathPrompt(proposed);
    ProgramModuleScope scope;
    // Without a folder the dialog would start in the working folder.
    vx::fw::FileDialog dialog(TheHostApplication().MainWindow(), wxFileSelectorPromptStr,
                        folder.empty() ? wxGetHomeDir() : vx::fw::ToolkitPath::ToToolkit(folder),
                        vx::fw::ToolkitPath::ToToolkit(proposed),
                        vx::fw::ModuleState::String(ProgramStringIds::kImageFileFilter),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.ChosenPath();
}

std::optional<std::wstring> CVxAVToolSelectMenu::AskSavePath(const std::wstring& documentPath)
{
    std::wstring folder = vx::NativePath::FromPath(vx::NativePath::ToPath(documentPath).parent_path());
    std::wstring proposed = ProposedImageName(documentPath);
    // A name typed without an extension is saved as JPEG; a file already there under that name is
    // replaced only when the user says so, else the dialog comes back with the name as typed.
    for (;;) {
        // Each round starts from what was typed last. If /pics/scan is turned down by
        // SavePathWithExtension, the dialog returns with folder /pics and name scan; cancelling is
        // the other way out.
        const std::optional<std::wstring> typed = ShowSaveDialog(folder, proposed);
        if (!typed) return std::nullopt;
        if (std::optional<std::wstring> path = SavePathWithExtension(*typed, L"jpg")) return path;
        const std::filesystem::path again = vx::NativePath::ToPath(*typed);
        folder = vx::NativePath::FromPath(again.parent_path());
        proposed = vx::NativePath::FromPath(again.filename());
    }
}

void CVxAVToolSelectMenu::OnExtractImage(void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnExtractImage", ([&] {
        const CVxAVDoc* doc = FrontDoc();
        const PDImageSelection selection = FrontImage();
        if (!doc || !selection) return;
        // Fetched before the dialog opens, so the user is not asked for a file name when the
        // selection yields no image.
        const PDEImage image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetImage)(selection);
        if (!image) return;
        const std::optional<std::wstring> path = AskSavePath(doc->PathName());
        if (path) CQzXImage::SavePDEImageAsFile(image, CQzFilePath(path->c_str()), 0, true, 0);
    }));
}

ASInt32 CVxAVToolSelectMenu::CanExtractImage(void*)
{
    const CVxAVDoc* doc = FrontDoc();
    // Besides a selected image this needs the document's export permission, a different request
    // from the copy bit that governs text.
    return doc && FrontImage() && Allowed(*doc, kPermDoc, kPermExport);
}

void CVxAVToolSelectMenu::OnSendToEvernoteText(void*)
{
    if (gEvernoteHFT.table)
        QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnSendToEvernoteText", [] { VX_ENTRY(gEvernoteHFT, EvernoteSendTextProc)(); });
}

ASInt32 CVxAVToolSelectMenu::CanSendTextToEvernote(void*)
{
    // Sending text needs the same copy bit as copying it. The plug-in is asked first, so without
    // it the selection is not looked at.
    return EvernoteAvailable(kSource, "CAVToolSelect::CanSendTextToEvernote") && CanUseTextSelection(reinterpret_cast<void*>(intptr_t{kNeedsCopy}));
}

void CVxAVToolSelectMenu::OnSendToEvernoteImage(void*)
{
    if (gEvernoteHFT.table)
        QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::OnSendToEvernoteImage", [] { VX_ENTRY(gEvernoteHFT, EvernoteSendImageProc)(); });
}

ASInt32 CVxAVToolSelectMenu::CanSendImageToEvernote(void*)
{
    // CanExtractImage ignores its argument, hence the null; sending an image needs the same export
    // permission as saving it.
    return EvernoteAvailable(kSource, "CAVToolSelect::CanSendImageToEvernote") && CanExtractImage(nullptr);
}

void CVxAVToolSelectMenu::OnSendPDFToEvernote(void*)
{
    // Logged under the Snapshot tool's source name, not kSource, as is the matching Can function.
    if (gEvernoteHFT.table)
        QZ_LOG_AND_GO_ON("CVxAVToolSnapshot", "OnSendPDFToEvernote", [] { VX_ENTRY(gEvernoteHFT, EvernoteSendPDFProc)(); });
}

ASInt32 CVxAVToolSelectMenu::CanSendPDFToEvernote(void*)
{
    // The whole document is sent, so no selection is looked up and the plug-in's answer alone
    // decides.
    return EvernoteAvailable("CVxAVToolSnapshot", "CanSendPDFToEvernote");
}

void CVxAVToolSelectMenu::OnAddNote(void*)
{
    CVxAVAddNote::OnAddNote();
}

ASInt32 CVxAVToolSelectMenu::CanAddNote(void*)
{
    return CVxAVAddNote::CanAddNote();
}
