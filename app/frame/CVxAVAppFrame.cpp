#include "CVxAVAppFrame.h"

#include "CVxAVCommandLine.h"
#include "CVxDocManager.h"
#include "CVxPrefDlg.h"
#include "HostApplication.h"
#include "VxTableCells.h"
#include "model/StandardIds.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"

namespace {

// The user guide's first page: a topic without a number.
constexpr const char* kUserGuideStart = "0";
constexpr std::uint16_t kF1 = 0x70;

vx::fw::DocumentManager& Documents()
{
    return vx::fw::Application::Get()->Documents();
}

}  // namespace

CVxAVAppFrame::CVxAVAppFrame(const std::wstring& title) : MainFrame(title, wxSize(800, 900))
{
    AddCommands();
    AddShortcuts();
    SetDropHandler([this](const std::vector<std::wstring>& paths) { OpenFiles(paths); });
    TheHostApplication().mainWindow = reinterpret_cast<HWND>(static_cast<wxWindow*>(this));
}

CVxAVAppFrame::~CVxAVAppFrame()
{
    TheHostApplication().mainWindow = nullptr;
}

void CVxAVAppFrame::AddCommands()
{
    using vx::fw::StandardIds;
    // The key or click that sent a command may come from a window of the document, so the
    // windows go once that event is over.
    Commands().On(StandardIds::FileClose, [this](const vx::fw::CommandEvent&) {
        CallAfter([] {
            if (vx::fw::Document* document = Documents().ActiveDocument()) Documents().CloseDocument(*document);
        });
    });
    Commands().OnUpdate(StandardIds::FileClose,
                        [](vx::fw::CommandState& state) { state.Enable(Documents().ActiveDocument() != nullptr); });
    Commands().On(StandardIds::AppExit, [this](const vx::fw::CommandEvent&) { CallAfter([this] { Close(); }); });
    Commands().On(StandardIds::Help, [](const vx::fw::CommandEvent&) {
        VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpTopic_Internal)(kUserGuideStart);
    });
    Commands().On(kPreferencesCommand, [this](const vx::fw::CommandEvent&) { CallAfter([] { CVxPrefDlg::RunModal(); }); });
}

void CVxAVAppFrame::AddShortcuts()
{
    using vx::fw::StandardIds;
    vx::fw::AcceleratorTable& keys = Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable);
    const std::uint8_t control = vx::fw::Accelerator::VirtualKey | vx::fw::Accelerator::Control;
    keys.Add({control, 'O', StandardIds::FileOpen});
    keys.Add({control, 'S', StandardIds::FileSave});
    keys.Add({static_cast<std::uint8_t>(control | vx::fw::Accelerator::Shift), 'S', StandardIds::FileSaveAs});
    keys.Add({control, 'W', StandardIds::FileClose});
    keys.Add({control, 'Q', StandardIds::AppExit});
    keys.Add({vx::fw::Accelerator::VirtualKey, kF1, StandardIds::Help});
    keys.Add({control, 'K', kPreferencesCommand});
}

void CVxAVAppFrame::OpenFiles(const std::vector<std::wstring>& paths)
{
    CVxDocManager* documents = CVxDocManager::Current();
    if (!documents) return;
    // Dropped files go the way of a command line: FDF files import, others convert.
    std::vector<std::wstring> arguments{L"", L"/drop"};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    CVxAVCommandLine(*documents).Process(arguments);
}
