/*
 * Attaches four built-in pages to three ribbon buttons and gives them their windows in two steps.
 * Create first adds the titles and pictures through the host table and keeps the page handles it
 * gets back; a deferred call then makes each child window and hands it to its page. The weak
 * references are the state shared with the accessors, and they turn null by themselves when a
 * window is destroyed.
 */
#include "CVxAVBackstagePages.h"

#include <type_traits>

#include <wx/weakref.h>

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "CVxAVBackStageShareMailChild.h"
#include "CVxAVRibbonImages.h"
#include "ProgramStringIds.h"
#include "Cos/CQzCosObj.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The main window owns the children as their parent; these references only watch them and delete
// nothing.
wxWeakRef<CVxAVBackStageOpenRecDocChild> gRecentDocuments;
wxWeakRef<CVxAVBackStageOpenComputerChild> gOpenComputer;
wxWeakRef<CVxAVBackStageSaveAsComputerChild> gSaveAsComputer;
wxWeakRef<CVxAVBackStageShareMailChild> gEmail;

enum Picture { kOpenComputer = 806, kRecentDocuments = 807, kSaveAsComputer = 808, kEmail = 809 };

// Adds a page to the button of that atom name and returns the handle that Give later needs to set
// the window.
AVBackstagePage Attach(const char* button, const std::wstring& title, int picture)
{
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const CCT2ASText text(title.c_str());
    // Has to stay alive until the call below returns, since the image pointer leads into this
    // list.
    const vx::ribbon::RibbonImageList pictures = CVxAVRibbonImages::LoadSingle(picture);
    // The page keeps a copy of the picture.
    auto* image = reinterpret_cast<AVRibbonPngImage>(const_cast<vx::ribbon::RibbonImage*>(pictures.Get(0)));
    return VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddBackstagePageWithASText_Internal)(bar, QzAtom(button), image,
                                                                                 text.Get(), -1);
}

template <class Child>
void Give(AVBackstagePage page, wxWeakRef<Child>& child, wxWindow& mainFrame)
{
    child = new Child(&mainFrame);
    // The step to wxWindow* comes first because the page host turns the handle back into a
    // wxWindow*, and a pointer to the derived class need not hold the same address.
    VX_ENTRY(gZevaDoriHFT, AVBackstagePageSetWindow_Internal)(page, reinterpret_cast<HWND>(static_cast<wxWindow*>(child.get())));
}

}  // namespace

// The pages take their places now, before any plug-in adds its own; their windows, which take a
// while to make, come in the first idle step of the main loop, once start-up is over.
void CVxAVBackstagePages::Create(wxWindow& mainFrame)
{
    using vx::fw::ModuleState;
    const std::wstring computer = ModuleState::String(ProgramStringIds::kBackstageComputer);
    const AVBackstagePage saveAs = Attach("AVRibbon:Main:SaveAs:Btn", computer, kSaveAsComputer);
    const AVBackstagePage recent = Attach("AVRibbon:Main:Open:Btn",
                                          ModuleState::String(ProgramStringIds::kBackstageRecentDocuments), kRecentDocuments);
    const AVBackstagePage open = Attach("AVRibbon:Main:Open:Btn", computer, kOpenComputer);
    const AVBackstagePage email =
        Attach("AVRibbon:Main:Share:Btn", ModuleState::String(ProgramStringIds::kBackstageEmail), kEmail);
    // The handles are captured by value because Create has returned by the time they are used. The
    // call is queued on the main window, whose pending events go with it, so the captured
    // reference is still good when it runs.
    mainFrame.CallAfter([&mainFrame, saveAs, recent, open, email] {
        Give(saveAs, gSaveAsComputer, mainFrame);
        Give(recent, gRecentDocuments, mainFrame);
        Give(open, gOpenComputer, mainFrame);
        Give(email, gEmail, mainFrame);
    });
}

CVxAVBackStageOpenRecDocChild* CVxAVBackstagePages::RecentDocuments()
{
    return gRecentDocuments.get();
}

CVxAVBackStageOpenComputerChild* CVxAVBackstagePages::OpenComputer()
{
    return gOpenComputer.get();
}

CVxAVBackStageSaveAsComputerChild* CVxAVBackstagePages::SaveAsComputer()
{
    return gSaveAsComputer.get();
}

CVxAVBackStageShareMailChild* CVxAVBackstagePages::Email()
{
    return gEmail.get();
}
