#include "CVxAVAppFrame.h"

#include "HostApplication.h"
#include "model/StandardIds.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"

namespace {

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
    Commands().On(StandardIds::FileOpen, [this](const vx::fw::CommandEvent&) { OpenFiles(Documents().PromptOpen()); });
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
}

void CVxAVAppFrame::AddShortcuts()
{
    using vx::fw::StandardIds;
    vx::fw::AcceleratorTable& keys = Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable);
    const std::uint8_t control = vx::fw::Accelerator::VirtualKey | vx::fw::Accelerator::Control;
    keys.Add({control, 'O', StandardIds::FileOpen});
    keys.Add({control, 'W', StandardIds::FileClose});
    keys.Add({control, 'Q', StandardIds::AppExit});
}

void CVxAVAppFrame::OpenFiles(const std::vector<std::wstring>& paths)
{
    for (const std::wstring& path : paths) Documents().OpenDocument(path);
}
