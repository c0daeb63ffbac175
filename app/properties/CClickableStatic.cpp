/*
 * Underlined link-style label that shows the front document's file in the desktop's file manager.
 * Pointer motion turns on the hover colour and starts a timer, and the timer turns it off once the
 * pointer is outside. A click asks the host application's function tables for the active
 * document's path, then sends a D-Bus request through gdbus. If that command ends with an error,
 * the containing folder is opened with xdg-open instead.
 */
#include "CClickableStatic.h"

#include <filesystem>
#include <system_error>

#include <wx/process.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "Files/FileUri.h"
#include "NativePath.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "ui/TextContrast.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CClickableStatic";
constexpr int kContentMargin = 3;

// The pointers in argv borrow from command, which outlives the wxExecute call, and the list must
// end in a null pointer. Arguments go straight to the program with no shell, so spaces and quotes
// in a path need no escaping. Run takes over process and deletes it if the launch fails; otherwise
// the object must delete itself on termination.
void Run(const std::vector<std::string>& command, wxProcess* process = nullptr)
{
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    if (wxExecute(argv.data(), wxEXEC_ASYNC, process) <= 0) delete process;
}

// The folder opens when the file manager could not be asked.
class FolderFallback : public wxProcess {
public:
    explicit FolderFallback(std::string folder) : m_folder(std::move(folder)) {}

    void OnTerminate(int, int status) override
    {
        if (status != 0) Run({"xdg-open", m_folder});
        // Overriding OnTerminate replaces the base class's own self-deletion, so the object has to
        // free itself here.
        delete this;
    }

private:
    std::string m_folder;
};

}  // namespace

CClickableStatic::CClickableStatic(wxWindow* parent, wxWindowID id, long style)
    : wxStaticText(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style)
{
    SetFont(GetFont().Underlined());
    ShowColour(NormalColour());
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_MOTION, &CClickableStatic::OnMotion, this);
    Bind(wxEVT_TIMER, &CClickableStatic::OnHoverTimer, this, m_hoverTimer.GetId());
    Bind(wxEVT_LEFT_DOWN, &CClickableStatic::OnClick, this);
}

wxColour CClickableStatic::NormalColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT);
}

wxColour CClickableStatic::HoverColour()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
}

void CClickableStatic::ShowColour(const wxColour& colour)
{
    SetForegroundColour(vx::fw::TextContrast::For(vx::fw::TextContrast::BackgroundOf(*this), colour));
}

void CClickableStatic::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_hovering) SetHovering(true);
    // Each motion restarts the timer, which then keeps polling after the pointer has left and
    // motion events no longer arrive.
    m_hoverTimer.Start(kHoverCheckMs);
}

void CClickableStatic::OnHoverTimer(wxTimerEvent&)
{
    if (GetClientRect().Contains(ScreenToClient(wxGetMousePosition()))) return;
    m_hoverTimer.Stop();
    SetHovering(false);
}

void CClickableStatic::SetHovering(bool hovering)
{
    m_hovering = hovering;
    ShowColour(hovering ? HoverColour() : NormalColour());
    Refresh();
}

void CClickableStatic::OnClick(wxMouseEvent& event)
{
    event.Skip();
    std::wstring path;
    // path is assigned only when the lookup returns, so a lookup that throws leaves it empty and
    // nothing is opened.
    QZ_LOG_AND_GO_ON(kSource, "CClickableStatic::OnLButtonDown", [&] { path = FrontDocumentPath(); });
    if (!path.empty()) ShowInFolder(path);
}

std::wstring CClickableStatic::FrontDocumentPath()
{
    const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
    const PDDoc pdDoc = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
    if (!pdDoc) return {};
    const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
    const ASPathName pathName = VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file);
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_FileGetFileSys)(file);
    char* shown = nullptr;
    try {
        shown = VX_ENTRY(gASHFT, AS_FileSysDisplayStringFromPath)(fileSys, pathName);
    } catch (...) {
        // The acquired path name has to be released on the throwing route as well as on the normal
        // one.
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        throw;
    }
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    const std::wstring path = shown ? vx::NativePath::FromBytes(shown) : std::wstring();
    if (shown) VX_ENTRY(gASHFT, AS_MemFree)(shown);
    return path;
}

// Shrinks the control only when the text is narrower than the client area. With 60 by 14 text in a
// 100 wide control at x 10, the new size is 66 by 20 and horizontal centring gives x = 10 + (100 -
// 66) / 2 = 27.
wxSize CClickableStatic::SizeToContent(bool centreVertically, bool centreHorizontally)
{
    const wxSize text = GetTextExtent(GetLabelText());
    if (text.x >= GetClientSize().x) return text;
    const wxRect former = GetRect();
    wxRect fitted(former.GetPosition(), text + wxSize(2 * kContentMargin, 2 * kContentMargin));
    if (centreHorizontally) fitted.x = former.x + (former.width - fitted.width) / 2;
    if (centreVertically) fitted.y = former.y + (former.height - fitted.height) / 2;
    SetSize(fitted);
    return fitted.GetSize();
}

void CClickableStatic::ShowInFolder(const std::wstring& path)
{
    const std::string file = vx::NativePath::ToBytes(path);
    std::error_code error;
    // The error_code overload reports a failed check as false rather than throwing, so a missing
    // file or a directory ends here quietly.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    Run(ShowItemsCommand(file), new FolderFallback(std::filesystem::path(file).parent_path().string()));
}

// The bracketed argument is GVariant text for an array holding one string. The five second timeout
// makes an unanswered call fail, which sets off the folder fallback.
std::vector<std::string> CClickableStatic::ShowItemsCommand(const std::string& path)
{
    // The URI holds no quote or backslash, so it stands as it is in the call's array.
    return {"gdbus", "call", "--session", "--timeout", "5", "--dest", "org.freedesktop.FileManager1",
            "--object-path", "/org/freedesktop/FileManager1", "--method", "org.freedesktop.FileManager1.ShowItems",
            "['" + FileUri::Of(path) + "']", ""};
}

