#include "CVxAVBackstagePages.h"

#include <type_traits>

#include <wx/weakref.h>

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "CVxAVBackStageShareMailChild.h"
#include "CVxAVBackstagePage.h"
#include "CVxAVRibbonImages.h"
#include "Cos/CQzCosObj.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

wxWeakRef<wxWindow> gMainFrame;
wxWeakRef<CVxAVBackStageOpenRecDocChild> gRecentDocuments;
wxWeakRef<CVxAVBackStageOpenComputerChild> gOpenComputer;
wxWeakRef<CVxAVBackStageSaveAsComputerChild> gSaveAsComputer;
wxWeakRef<CVxAVBackStageShareMailChild> gEmail;

enum Picture { kOpenComputer = 806, kRecentDocuments = 807, kSaveAsComputer = 808, kEmail = 809 };

// The page's window, made under the main window the first time it is asked for.
template <class Child>
Child* Made(wxWeakRef<Child>& child)
{
    if (!child && gMainFrame) child = new Child(gMainFrame.get());
    return child.get();
}

template <class Child>
HWND Window(Child* child)
{
    return reinterpret_cast<HWND>(static_cast<wxWindow*>(child));
}

void Attach(const char* button, const wchar_t* title, int picture, HWND (*makeWindow)())
{
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const CCT2ASText text(title);
    const vx::ribbon::RibbonImageList pictures = CVxAVRibbonImages::LoadSingle(picture);
    // The page keeps a copy of the picture.
    auto* image = reinterpret_cast<AVRibbonPngImage>(const_cast<vx::ribbon::RibbonImage*>(pictures.Get(0)));
    const AVBackstagePage added =
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddBackstagePageWithASText_Internal)(bar, QzAtom(button), image,
                                                                              text.Get(), -1);
    if (CVxAVBackstagePage* page = CVxAVBackstagePage::FromHandle(added)) page->makeWindow = makeWindow;
}

}  // namespace

void CVxAVBackstagePages::Create(wxWindow& mainFrame)
{
    gMainFrame = &mainFrame;
    Attach("AVRibbon:Main:SaveAs:Btn", L"Computer", kSaveAsComputer, [] { return Window(SaveAsComputer()); });
    Attach("AVRibbon:Main:Open:Btn", L"Recent Documents", kRecentDocuments, [] { return Window(RecentDocuments()); });
    Attach("AVRibbon:Main:Open:Btn", L"Computer", kOpenComputer, [] { return Window(OpenComputer()); });
    Attach("AVRibbon:Main:Share:Btn", L"Email", kEmail, [] { return Window(Email()); });
}

CVxAVBackStageOpenRecDocChild* CVxAVBackstagePages::RecentDocuments()
{
    return Made(gRecentDocuments);
}

CVxAVBackStageOpenComputerChild* CVxAVBackstagePages::OpenComputer()
{
    return Made(gOpenComputer);
}

CVxAVBackStageSaveAsComputerChild* CVxAVBackstagePages::SaveAsComputer()
{
    return Made(gSaveAsComputer);
}

CVxAVBackStageShareMailChild* CVxAVBackstagePages::Email()
{
    return Made(gEmail);
}
