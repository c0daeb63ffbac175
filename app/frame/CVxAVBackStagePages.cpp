/*
 * Makes the pages as children of the main window and attaches each one to a ribbon button through
 * the host table. Only weak references are kept here, so the windows belong to their parent and
 * the accessors give null once a page is gone. Create makes the four fixed pages; AddPlugInPages
 * adds Evernote's when its table is there.
 */
#include "CVxAVBackStagePages.h"

#include <type_traits>

#include <wx/weakref.h>

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "CVxAVBackStageShareEvernoteChild.h"
#include "CVxAVBackStageShareMailChild.h"
#include "CVxAVRibbonImages.h"
#include "Cos/CQzCosObj.h"
#include "PlugInTableCells.h"
#include "Utilities/CCT2ASText.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// A wxWeakRef turns null when its window is destroyed, so nothing here has to delete or reset a
// page.
wxWeakRef<CVxAVBackStageOpenRecDocChild> gRecentDocuments;
wxWeakRef<CVxAVBackStageOpenComputerChild> gOpenComputer;
wxWeakRef<CVxAVBackStageSaveAsComputerChild> gSaveAsComputer;
wxWeakRef<CVxAVBackStageShareMailChild> gEmail;
wxWeakRef<CVxAVBackStageShareEvernoteChild> gEvernote;

enum Picture { kNoPicture = 0, kOpenComputer = 806, kRecentDocuments = 807, kSaveAsComputer = 808, kEmail = 809 };

// Adds a page under the named button, then hands the window to the page handle that the add
// returned. When the add fails there is no handle, and the window stays unattached.
void Attach(wxWindow* page, const char* button, const wchar_t* title, int picture = kNoPicture)
{
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const CCT2ASText text(title);
    // Held in a local because the image pointer taken from the list has to stay good through the
    // add call.
    const vx::ribbon::RibbonImageList pictures = CVxAVRibbonImages::LoadSingle(picture);
    // The page keeps a copy of the picture.
    auto* image = reinterpret_cast<AVRibbonPngImage>(const_cast<vx::ribbon::RibbonImage*>(pictures.Get(0)));
    const AVBackstagePage added =
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddBackstagePageWithASText_Internal)(bar, QzAtom(button), image,
                                                                              text.Get(), -1);
    // The HWND parameter carries the wxWindow pointer itself, not a native handle, so code that
    // reads it back must cast it to wxWindow.
    if (added) VX_ENTRY(gZevaDoriHFT, AVBackstagePageSetWindow_Internal)(added, reinterpret_cast<HWND>(page));
}

}  // namespace

void CVxAVBackStagePages::Create(wxWindow& mainFrame)
{
    // There is no guard against a second call, which would attach a second set of pages and point
    // the references at it.
    gSaveAsComputer = new CVxAVBackStageSaveAsComputerChild(&mainFrame);
    Attach(gSaveAsComputer.get(), "AVRibbon:Main:SaveAs:Btn", L"Computer", kSaveAsComputer);
    gRecentDocuments = new CVxAVBackStageOpenRecDocChild(&mainFrame);
    Attach(gRecentDocuments.get(), "AVRibbon:Main:Open:Btn", L"Recent Documents", kRecentDocuments);
    gOpenComputer = new CVxAVBackStageOpenComputerChild(&mainFrame);
    Attach(gOpenComputer.get(), "AVRibbon:Main:Open:Btn", L"Computer", kOpenComputer);
    gEmail = new CVxAVBackStageShareMailChild(&mainFrame);
    Attach(gEmail.get(), "AVRibbon:Main:Share:Btn", L"Email", kEmail);
}

void CVxAVBackStagePages::AddPlugInPages(wxWindow& mainFrame)
{
    // A repeated call adds no second page, and a call made before the table is there can simply be
    // made again.
    if (gEvernote || !gEvernoteHFT.table) return;
    gEvernote = new CVxAVBackStageShareEvernoteChild(&mainFrame);
    Attach(gEvernote.get(), "AVRibbon:Main:Share:Btn", L"Evernote");
}

CVxAVBackStageOpenRecDocChild* CVxAVBackStagePages::RecentDocuments()
{
    return gRecentDocuments.get();
}

CVxAVBackStageOpenComputerChild* CVxAVBackStagePages::OpenComputer()
{
    return gOpenComputer.get();
}

CVxAVBackStageSaveAsComputerChild* CVxAVBackStagePages::SaveAsComputer()
{
    return gSaveAsComputer.get();
}

CVxAVBackStageShareMailChild* CVxAVBackStagePages::Email()
{
    return gEmail.get();
}

CVxAVBackStageShareEvernoteChild* CVxAVBackStagePages::Evernote()
{
    return gEvernote.get();
}
