/*
 * Holds the table of the Help category's panels and buttons, and the procedures that run when a
 * button is pressed. The link between the two is the button's name: Attach picks the procedure by
 * comparing the text and stores the name's atom as client data, and the procedure compares that
 * atom with the names it knows. A name therefore has to appear in the table, in ProcedureOf and in
 * the matching procedure for its button to work.
 */
#include "CVxAVRibbonHelpCommands.h"

#include <wx/utils.h>
#include <wx/window.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "CVxAVElementResource.h"
#include "CVxAboutDlg.h"
#include "CVxLearningCenterDlg.h"
#include "services/CVxUpdateCheck.h"
#include "host/CoreLibrary.h"
#include "host/HostApplication.h"
#include "ProgramStringIds.h"
#include "Cos/CQzCosObj.h"
#include "GUI/QzHostServices.h"
#include "NativePath.h"
#include "Registry/CQzRegKey.h"
#include "Utilities/QzLinkRedirector.h"
#include "Registry/QzRegistryPath.h"
#include "GUI/QzWebPage.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using Panel = CVxAVRibbonHelpCommands::Panel;

constexpr const char* kUserGuide = "AVRibbon:Btn:UserGuide";
constexpr const char* kLearningCenter = "AVRibbon:Btn:LearningCenter";
constexpr const char* kKnowledgeBase = "AVRibbon:Btn:KnowledgeBase";
constexpr const char* kAskAQuestion = "AVRibbon:Btn:AskAQuestion";
constexpr const char* kShareAnIdea = "AVRibbon:Btn:ShareAnIdea";
constexpr const char* kReportAProblem = "AVRibbon:Btn:ReportAProblem";
constexpr const char* kSupportTools = "AVRibbon:Btn:SupportTools";
constexpr const char* kCheckForUpdates = "AVRibbon:Btn:CheckForUpdates";
constexpr const char* kAbout = "AVRibbon:Btn:About";
constexpr const char* kSupportToolsProgram = "VeloxPDFSupportTools.exe";
constexpr const char* kUserGuideTopic = "00000005";

// A panel has room for four buttons. They must be filled from the front, because the layout stops
// at the first one without a name. The two numbers before the keys are the small and the large
// image; -1 means the button has no large image.
constexpr Panel kPanels[] = {
    {"AVRibbon:Panel:Help",
     ProgramStringIds::kHelpPanel,
     0,
     {{{kUserGuide, ProgramStringIds::kUserGuide, ProgramStringIds::kUserGuideDescription, 0, 0, "U"},
       {kLearningCenter, ProgramStringIds::kLearningCenterButton, ProgramStringIds::kLearningCenterDescription, 1, 1, "G"}}}},
    {"AVRibbon:Panel:OnlineSupport",
     ProgramStringIds::kOnlineSupportPanel,
     2,
     {{{kKnowledgeBase, ProgramStringIds::kKnowledgeBase, ProgramStringIds::kKnowledgeBaseDescription, 2, 2, "K"},
       {kAskAQuestion, ProgramStringIds::kAskAQuestion, ProgramStringIds::kAskAQuestionDescription, 14, -1, "Q"},
       {kShareAnIdea, ProgramStringIds::kShareAnIdea, ProgramStringIds::kShareAnIdeaDescription, 6, -1, "S"},
       {kReportAProblem, ProgramStringIds::kReportAProblem, ProgramStringIds::kReportAProblemDescription, 5, -1, "R"}}}},
    {"AVRibbon:Panel:Product",
     ProgramStringIds::kProductPanel,
     10,
     {{{kSupportTools, ProgramStringIds::kSupportTools, ProgramStringIds::kSupportToolsDescription, 12, 12, "T"},
       {kCheckForUpdates, ProgramStringIds::kCheckForUpdates, ProgramStringIds::kCheckForUpdatesDescription, 7, 7, "C"},
       {kAbout, ProgramStringIds::kAboutProduct, ProgramStringIds::kAboutProductDescription, 10, 10, "A"}}}},
};

// The client data of a button: its name's whole atom, which a pointer holds (an atom's low word
// alone would name no button of ours, as their high words are not 0).
static_assert(sizeof(void*) >= sizeof(Atom));

// The atom itself travels in the pointer, so there is nothing to allocate or free, and the result
// must never be dereferenced.
void* ClientDataOf(const char* name)
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(QzAtom(name)));
}

// The reverse of ClientDataOf: the pointer is turned back into a number and compared at full
// width, so no part of the atom is dropped.
bool Is(void* clientData, const char* name)
{
    return reinterpret_cast<std::uintptr_t>(clientData) == QzAtom(name);
}

// Takes an identifier rather than an address; the redirector supplies the address, which is then
// opened as a web page.
void OpenLink(const wchar_t* linkId)
{
    std::wstring url;
    GetLinkRedirectorURL(url, linkId, L"");
    QzOpenWebPage(url);
}

// The host keeps its main window as an opaque handle, and this cast holds only while that handle
// really is a wxWindow pointer.
wxWindow* MainWindow()
{
    return reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow);
}

// Client data that matches neither name is ignored, as in the other two procedures.
void OnHelp(void* clientData)
{
    if (Is(clientData, kUserGuide)) VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpTopic_Internal)(kUserGuideTopic);
    else if (Is(clientData, kLearningCenter)) CVxLearningCenterDlg::Show(MainWindow());
}

void OnOnlineSupport(void* clientData)
{
    if (Is(clientData, kKnowledgeBase)) OpenLink(L"knowledgebase");
    else if (Is(clientData, kAskAQuestion)) OpenLink(L"userforum");
    else if (Is(clientData, kShareAnIdea)) OpenLink(L"suggestideas");
    else if (Is(clientData, kReportAProblem)) OpenLink(L"submitabug");
}

void OnProduct(void* clientData)
{
    if (Is(clientData, kSupportTools)) {
        // The note is shown for every failure alike, whether the program is absent or could not be
        // started.
        if (!CVxAVRibbonHelpCommands::StartSupportTools())
            QzAlertNote(vx::fw::ModuleState::String(ProgramStringIds::kSupportToolsMissing));
    } else if (Is(clientData, kCheckForUpdates)) {
        CVxUpdateCheck::CheckNow(MainWindow());
    } else if (Is(clientData, kAbout)) {
        // The dialog lives on the stack, which works because DoModal returns only after it has
        // been closed.
        CVxAboutDlg dialog(MainWindow());
        dialog.DoModal();
    }
}

// The buttons whose work the program has; the others stay without a procedure, so disabled.
AVRibbonProc ProcedureOf(const char* name)
{
    if (std::strcmp(name, kUserGuide) == 0 || std::strcmp(name, kLearningCenter) == 0) return &OnHelp;
    for (const char* support : {kKnowledgeBase, kAskAQuestion, kShareAnIdea, kReportAProblem})
        if (std::strcmp(name, support) == 0) return &OnOnlineSupport;
    for (const char* product : {kSupportTools, kCheckForUpdates, kAbout})
        if (std::strcmp(name, product) == 0) return &OnProduct;
    return nullptr;
}

}  // namespace

std::span<const Panel> CVxAVRibbonHelpCommands::Panels()
{
    return kPanels;
}

// With no procedure for the name, the record is left exactly as it was.
void CVxAVRibbonHelpCommands::Attach(CVxAVElementResource& record, const Button& button)
{
    if (AVRibbonProc proc = ProcedureOf(button.name)) record.execute = {proc, ClientDataOf(button.name)};
}

bool CVxAVRibbonHelpCommands::StartSupportTools()
{
    std::wstring folder;
    CQzRegKey key;
    // The checks run in order, so the value is read only from a key that opened, and an empty path
    // counts as not recorded.
    const bool recorded = key.Open(HKEY_LOCAL_MACHINE, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead) &&
                          key.GetString(L"installpath", folder) && !folder.empty();
    // Only the installation's own program is started, never one found by searching; where no
    // installation folder is recorded, the tools lie beside the program.
    const std::filesystem::path program =
        (recorded ? vx::NativePath::ToPath(folder) : std::filesystem::path(CoreLibrary::ProgramFolder())) /
        kSupportToolsProgram;
    // With an error code, is_regular_file reports a failed lookup as false instead of throwing.
    std::error_code error;
    // A relative path would depend on the current directory, so it is refused before the file is
    // looked at.
    if (!program.is_absolute() || !std::filesystem::is_regular_file(program, error)) return false;
    // Passing an argument array instead of a command line means that spaces in the folder's path
    // need no quoting. The array must end with null, and its first entry points into program,
    // which has to outlive the call.
    const char* const argv[] = {program.c_str(), nullptr};
    // An asynchronous wxExecute returns the process id, or 0 when the start failed; the tools keep
    // running on their own.
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}
