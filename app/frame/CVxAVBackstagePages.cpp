#include "CVxAVBackstagePages.h"

#include <type_traits>

#include <wx/weakref.h>

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "CVxAVBackStageShareMailChild.h"
#include "CVxAVRibbonImages.h"
#include "Cos/CQzCosObj.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

wxWeakRef<CVxAVBackStageOpenRecDocChild> gRecentDocuments;
wxWeakRef<CVxAVBackStageOpenComputerChild> gOpenComputer;
wxWeakRef<CVxAVBackStageSaveAsComputerChild> gSaveAsComputer;
wxWeakRef<CVxAVBackStageShareMailChild> gEmail;

enum Picture { kOpenComputer = 806, kRecentDocuments = 807, kSaveAsComputer = 808, kEmail = 809 };

void Attach(const char* button, const wchar_t* title, int picture, wxWindow* window)
{
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const CCT2ASText text(title);
    const vx::ribbon::RibbonImageList pictures = CVxAVRibbonImages::LoadSingle(picture);
    // The page keeps a copy of the picture.
    auto* image = reinterpret_cast<AVRibbonPngImage>(const_cast<vx::ribbon::RibbonImage*>(pictures.Get(0)));
    const AVBackstagePage page =
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddBackstagePageWithASText_Internal)(bar, QzAtom(button), image,
                                                                              text.Get(), -1);
    VX_ENTRY(gZevaDoriHFT, AVBackstagePageSetWindow_Internal)(page, reinterpret_cast<HWND>(window));
}

}  // namespace

// Made now, with no document in front, each page offers all it can: the Save As page both formats.
void CVxAVBackstagePages::Create(wxWindow& mainFrame)
{
    gSaveAsComputer = new CVxAVBackStageSaveAsComputerChild(&mainFrame);
    Attach("AVRibbon:Main:SaveAs:Btn", L"Computer", kSaveAsComputer, gSaveAsComputer.get());
    gRecentDocuments = new CVxAVBackStageOpenRecDocChild(&mainFrame);
    Attach("AVRibbon:Main:Open:Btn", L"Recent Documents", kRecentDocuments, gRecentDocuments.get());
    gOpenComputer = new CVxAVBackStageOpenComputerChild(&mainFrame);
    Attach("AVRibbon:Main:Open:Btn", L"Computer", kOpenComputer, gOpenComputer.get());
    gEmail = new CVxAVBackStageShareMailChild(&mainFrame);
    Attach("AVRibbon:Main:Share:Btn", L"Email", kEmail, gEmail.get());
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
