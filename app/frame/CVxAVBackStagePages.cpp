#include "CVxAVBackStagePages.h"

#include <type_traits>

#include <wx/weakref.h>

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "CVxAVBackStageShareMailChild.h"
#include "Cos/CQzCosObj.h"
#include "Utilities/CCT2ASText.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

wxWeakRef<CVxAVBackStageOpenRecDocChild> gRecentDocuments;
wxWeakRef<CVxAVBackStageOpenComputerChild> gOpenComputer;
wxWeakRef<CVxAVBackStageSaveAsComputerChild> gSaveAsComputer;
wxWeakRef<CVxAVBackStageShareMailChild> gEmail;

void Attach(wxWindow* page, const char* button, const wchar_t* title)
{
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const CCT2ASText text(title);
    const AVBackstagePage added =
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddBackstagePageWithASText_Internal)(bar, QzAtom(button), nullptr,
                                                                              text.Get(), -1);
    if (added) VX_ENTRY(gZevaDoriHFT, AVBackstagePageSetWindow_Internal)(added, reinterpret_cast<HWND>(page));
}

}  // namespace

void CVxAVBackStagePages::Create(wxWindow& mainFrame)
{
    gSaveAsComputer = new CVxAVBackStageSaveAsComputerChild(&mainFrame);
    Attach(gSaveAsComputer.get(), "AVRibbon:Main:SaveAs:Btn", L"Computer");
    gRecentDocuments = new CVxAVBackStageOpenRecDocChild(&mainFrame);
    Attach(gRecentDocuments.get(), "AVRibbon:Main:Open:Btn", L"Recent Documents");
    gOpenComputer = new CVxAVBackStageOpenComputerChild(&mainFrame);
    Attach(gOpenComputer.get(), "AVRibbon:Main:Open:Btn", L"Computer");
    gEmail = new CVxAVBackStageShareMailChild(&mainFrame);
    Attach(gEmail.get(), "AVRibbon:Main:Share:Btn", L"Email");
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
