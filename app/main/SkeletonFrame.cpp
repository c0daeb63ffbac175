#include "SkeletonFrame.h"

#include <wx/sizer.h>

#include <cstdlib>

#include "HostApplication.h"
#include "ui/Application.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentManager.h"
#include "ui/DocumentView.h"

namespace {

constexpr std::uint32_t kCrossColour = 0xFFC42B1C;

vx::fw::DocumentManager& Documents()
{
    return vx::fw::Application::Get()->Documents();
}

// A red diagonal cross, the close button's icon.
vx::ribbon::RibbonImage CrossIcon(int size)
{
    vx::ribbon::RibbonImage image{size, size, std::vector<std::uint32_t>(static_cast<size_t>(size) * size, 0)};
    const int inset = size / 5, half = size / 12 + 1;
    for (int y = inset; y < size - inset; ++y)
        for (int x = inset; x < size - inset; ++x)
            if (std::abs(x - y) < half || std::abs(x + y - (size - 1)) < half)
                image.pixels[static_cast<size_t>(y) * size + x] = kCrossColour;
    return image;
}

}  // namespace

SkeletonFrame::SkeletonFrame(const std::wstring& title) : MainFrame(title, wxSize(800, 900))
{
    AddCommands();
    AddShortcuts();
    AddRibbon();
    TheHostApplication().mainWindow = reinterpret_cast<HWND>(static_cast<wxWindow*>(this));
}

SkeletonFrame::~SkeletonFrame()
{
    TheHostApplication().mainWindow = nullptr;
    // The window reads the bar, which goes before the frame's children do.
    m_ribbonWindow->Destroy();
}

void SkeletonFrame::AddCommands()
{
    // The key or click that sent a command may come from a window of the document, so the
    // windows go once that event is over.
    Commands().On(kCloseCommand, [this](const vx::fw::CommandEvent&) {
        CallAfter(&SkeletonFrame::CloseActiveDocument);
    });
    Commands().OnUpdate(kCloseCommand, [](vx::fw::CommandState& state) {
        state.Enable(Documents().ActiveDocument() != nullptr);
    });
    Commands().On(kExitCommand, [this](const vx::fw::CommandEvent&) { CallAfter([this] { Close(); }); });
    // A tab's close button takes the same way, focus included.
    Groups()->SetCloseRequestHandler([this](vx::fw::DocumentFrame* frame) { CloseDocument(frame->GetDocument()); });
}

void SkeletonFrame::AddShortcuts()
{
    vx::fw::AcceleratorTable& keys = Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable);
    const std::uint8_t control = vx::fw::Accelerator::VirtualKey | vx::fw::Accelerator::Control;
    keys.Add({control, 'W', kCloseCommand});
    keys.Add({control, 'Q', kExitCommand});
}

void SkeletonFrame::AddRibbon()
{
    vx::ribbon::RibbonCategory* home = m_ribbon.AddCategory(L"Home");
    const int cross = home->GetImageList(true).Append(CrossIcon(32));
    home->AddPanel(L"Document")->Add(std::make_unique<vx::ribbon::RibbonButton>(kCloseCommand, L"Close", -1, cross));
    m_ribbon.SetCommandTarget(&m_ribbonLink);
    m_ribbonWindow = new vx::ribbon::RibbonBarWindow(this, m_ribbon);
    GetSizer()->Insert(0, m_ribbonWindow, 0, wxEXPAND);
    Layout();
}

void SkeletonFrame::CloseActiveDocument()
{
    if (vx::fw::Document* document = Documents().ActiveDocument()) CloseDocument(*document);
}

void SkeletonFrame::CloseDocument(vx::fw::Document& document)
{
    if (!Documents().CloseDocument(document)) return;
    // The closed view held the keyboard focus. Left to itself it lands on the empty tab row,
    // which gets no keys, and the shortcuts stop working.
    if (vx::fw::DocumentView* view = Documents().ActiveView()) view->SetFocus();
    else m_ribbonWindow->SetFocus();
}
