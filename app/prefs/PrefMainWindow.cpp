#include "PrefMainWindow.h"

#include <string>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "HostApplication.h"
#include "Utilities/CQzRegKey.h"
#include "Utilities/QzRegistryPath.h"
#include "ui/MainFrame.h"

namespace {

vx::fw::MainFrame* Frame()
{
    return dynamic_cast<vx::fw::MainFrame*>(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow));
}

}  // namespace

int PrefMainWindow::ColorSchemeIndex()
{
    // The frame keeps its scheme under these names in the user's settings.
    std::wstring name;
    CQzRegKey key;
    if (key.Open(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead))
        key.GetString(L"colorscheme", name);
    if (name == L"gray") return 1;
    if (name == L"darkgray") return 2;
    return 0;
}

void PrefMainWindow::ApplyColorScheme(int index)
{
    vx::fw::MainFrame* frame = Frame();
    if (!frame) return;
    frame->ExecuteCommand({kFirstColorScheme + index, vx::fw::CommandOrigin::Program});
    frame->Refresh();
    frame->Update();
}

void PrefMainWindow::RedrawFrontDocument()
{
    const AVDoc front = TheHostApplication().frontDocument;
    CVxAVPageView* view = front ? CVxAVDoc::FromHandle(front)->GetPageView() : nullptr;
    if (!view) return;
    // The whole view marked and drawn at once, as AVPageViewInvalidateRect (no rectangle) and
    // AVPageViewDrawNow do.
    view->DropCachedImage();
    view->InvalidateRect(nullptr);
    view->FlushPendingInvalidations();
    view->Update();
}
