/*
 * Does the work behind the frame's document commands: creating, printing, mailing, bookmarking and
 * closing. Most of them look up the host's front document afresh on each call and reach the core
 * and the plug-ins through function tables. The print, bookmark and Evernote tables are tested for
 * presence before an entry is called.
 */
#include "CVxAVFrameCommands.h"

#include <string>

#include "document/CVxAVDoc.h"
#include "document/CVxAVPageView.h"
#include "host/HostApplication.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Cos/CQzCosObj.h"
#include "GUI/QzHostServices.h"
#include "Utf8.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/StringFormat.h"
#include "tables/BookmarksTable.h"
#include "tables/EvernoteTable.h"
#include "tables/PDModelTable.h"
#include "tables/PrintTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"

namespace {

constexpr const char* kSource = "CVxAVAppFrame";
constexpr ASInt32 kPrintAllowed = 0x4;
constexpr ASInt32 kModifyAllowed = 0x8;
// All bits are set in -1, so it would pass any single bit test as well.
constexpr ASInt32 kNoRestrictions = -1;

CVxAVDoc* FrontDoc()
{
    return CVxAVDoc::FromHandle(TheHostApplication().frontDocument);
}

// Needs a front document; callers check for one first, since the result of FrontDoc is used
// without a test.
ASInt32 FrontPermissions()
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(FrontDoc()->GetPDDoc());
}

}  // namespace

void CVxAVFrameCommands::NewDocument()
{
    // Declared outside the try block so that the close at the end can still reach it after an
    // exception.
    PDDoc doc = nullptr;
    try {
        doc = VX_ENTRY(gPDModelHFT, PDModel_DocCreate)();
        const std::string creator = vx::Utf8::FromWide(
            ProductWithMajorVersion(vx::fw::ModuleState::String(ProgramStringIds::kProductName)),
            vx::Utf8Policy::Replace);
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc, "Creator", creator.c_str(), static_cast<ASInt32>(creator.size()));
        // US Letter in points, at 72 to the inch: 612 / 72 = 8.5 and 792 / 72 = 11.
        const ASDoubleRect letter{0, 0, 612, 792};
        // The page reference that creation returns is not needed further and is released at once.
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(VX_ENTRY(gPDModelHFT, PDModel_DocCreatePage)(doc, -1, &letter));
        // The viewer document takes the core document over.
        if (VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(doc, nullptr)) return;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppFrame::OnFileNew", __LINE__);
    }
    // Reached when opening failed or something threw; doc is still null if creation itself threw,
    // and then there is nothing to close.
    if (doc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc);
}

void CVxAVFrameCommands::Print()
{
    if (CanPrint()) VX_ENTRY(gPrintHFT, Print_PrintDoc)(FrontDoc()->GetPDDoc());
}

void CVxAVFrameCommands::UpdatePrint(vx::fw::CommandState& state)
{
    if (!FrontDoc()) {
        state.Enable(false);
        return;
    }
    try {
        // Permissions of 0x4 enable the command, while 0x8 alone gives 0 and disables it. If the
        // query throws, the state stays as it came in.
        state.Enable((FrontPermissions() & kPrintAllowed) != 0);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppFrame::OnUpdatePrintID", __LINE__);
    }
}

bool CVxAVFrameCommands::CanPrint()
{
    return gPrintHFT.table && FrontDoc();
}

void CVxAVFrameCommands::Email()
{
    if (CanEmail()) VX_ENTRY(gPrintHFT, Print_EmailDoc)(TheHostApplication().frontDocument);
}

bool CVxAVFrameCommands::CanEmail()
{
    return gPrintHFT.table != nullptr;
}

void CVxAVFrameCommands::SendToEvernote()
{
    if (CanSendToEvernote()) VX_ENTRY(gEvernoteHFT, EvernoteSendPDFProc)();
}

bool CVxAVFrameCommands::CanSendToEvernote()
{
    // The table test must come first, because the availability entry is called through that table.
    return gEvernoteHFT.table && VX_ENTRY(gEvernoteHFT, EvernoteIsAvailable)() && FrontDoc();
}

void CVxAVFrameCommands::AddBookmark()
{
    CVxAVDoc* front = FrontDoc();
    if (!gBookmarksHFT.table || !front) return;
    const PDBookmark bookmark = VX_ENTRY(gBookmarksHFT, Bookmarks_NewBookmark)(front->Handle(), nullptr, 0);
    // A plug-in that made no bookmark leaves nothing to give the action to.
    if (!VX_ENTRY(gPDModelHFT, PDModel_BookmarkIsValid)(bookmark)) return;
    // XYZ is the PDF destination type that records a position and a zoom, so the bookmark leads
    // back to the current view.
    const PDViewDestination dest =
        VX_ENTRY(gZevaDoriHFT, AVPageViewToViewDest_Internal)(front->GetAVPageView(), QzAtom("XYZ"), front->GetPDDoc());
    VX_ENTRY(gPDModelHFT, PDModel_BookmarkSetAction)(
        bookmark, VX_ENTRY(gPDModelHFT, PDModel_ActionNewFromDest)(front->GetPDDoc(), dest, front->GetPDDoc()));
}

bool CVxAVFrameCommands::CanAddBookmark()
{
    if (!gBookmarksHFT.table || !FrontDoc()) return false;
    const ASInt32 permissions = FrontPermissions();
    // Permissions of 0x4 alone give false here, 0x8 gives true.
    return permissions == kNoRestrictions || (permissions & kModifyAllowed) != 0;
}

void CVxAVFrameCommands::CloseDocuments(bool keepFront)
{
    HostApplication& app = TheHostApplication();
    // Taken once, so the loop makes at most one attempt for each document open at the start, even
    // when some refuse to close.
    const int count = app.documents.GetSize();
    int index = 0;
    for (int n = 0; n < count && index < app.documents.GetSize(); ++n) {
        auto* doc = static_cast<CVxAVDoc*>(app.documents.ElementAt(index));
        // With A, B and C open and B in front, keepFront closes A at index 0, skips B there and
        // moves to 1, then closes C. A document that refuses to close is stepped over in the same
        // way.
        const bool skip = keepFront && doc->Handle() == app.frontDocument;
        // A document that closes leaves the list, so the next one comes to this index.
        if (skip || !vx::fw::Application::Get()->Documents().CloseDocument(*doc)) ++index;
    }
}

// Joins name and major version with a space, so major version 7 gives the product name followed by
// " 7"; the minor number is fetched but not used.
std::wstring CVxAVFrameCommands::ProductWithMajorVersion(const std::wstring& product)
{
    ASInt16 major = 0, minor = 0;
    VX_ENTRY(gZevaDoriHFT, AVAppGetVersion_Internal)(&major, &minor);
    return vx::fw::StringFormat::Format(L"%s %d", product.c_str(), major);
}

void CVxAVFrameCommands::ShowAccountNote()
{
    QzAlertNote(L"Open account dialog");
}
