/*
 * Adapts wx's help controller to the viewer interface: paths are converted to the toolkit's form,
 * and each Display hooks Escape on the window the controller has by then.
 */
#include "WxHtmlHelpViewer.h"

#include <wx/filename.h>
#include <wx/html/helpfrm.h>

#include "ui/ToolkitPath.h"

namespace vx::html {

bool WxHtmlHelpViewer::AddBook(const std::wstring& path)
{
    return m_controller.AddBook(wxFileName(vx::fw::ToolkitPath::ToToolkit(path)), false);
}

bool WxHtmlHelpViewer::Display(int context)
{
    const bool shown = m_controller.Display(context);
    CloseOnEscape();
    return shown;
}

void WxHtmlHelpViewer::CloseOnEscape()
{
    // The controller makes a new window after the user closed the last one.
    wxHtmlHelpFrame* frame = m_controller.GetFrame();
    if (!frame || frame == m_closesOnEscape.get()) return;
    // The weak reference empties itself when the frame is destroyed, so a later frame is bound
    // even if it reuses the old address.
    m_closesOnEscape = frame;
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
            frame->Close();
        else
            event.Skip();
    });
}

}  // namespace vx::html
