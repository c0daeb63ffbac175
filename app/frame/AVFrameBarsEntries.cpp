/*
 * Gives plug-ins the bars around the main window: status bar, info bar, docking panes with their
 * tool bars, and output bar. Bars and panes travel as opaque handles that are turned back into
 * objects on entry. A bad handle raises an error for the info bar and for adding an output row,
 * while the other pane and bar entries mostly ignore it. For new panes, new buttons and output
 * rows, the 8-bit form converts its texts and calls the text form through the host table; the info
 * bar's two forms share helpers instead. Icons and buttons change owner on the way.
 */
#include "AVFrameBarsEntries.h"

#include <memory>
#include <string>

#include "CVxAVAppFrame.h"
#include "CVxAVFrameBars.h"
#include "CVxAVInfoBar.h"
#include "CVxAVMenu.h"
#include "CVxAVOutputBar.h"
#include "FrameEntryArgs.h"
#include "host/HostErrors.h"
#include "host/ProgramModuleScope.h"
#include "panes/view/PanelToolBar.h"
#include "panes/view/PanelToolBarButton.h"
#include "ribbon/model/RibbonImage.h"
#include "host/TypedHostEntry.h"
#include "Converters/CCT2ASText.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "tables/RibbonRecords.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// These go along with raised errors and logged failures as their source.
constexpr const char* kInfoBarSource = "CVxAVInfoBar";
constexpr const char* kOutputSource = "CVxAVOutputBar";
constexpr const char* kPaneSource = "CVxAVDockingControlBar";
constexpr const char* kToolBarSource = "CVxAVPanelToolBar";

using vx::panes::PanelToolBarButton;

using frame_entry::Ansi;
using frame_entry::Wide;

// What an 8-bit entry hands to its text form: the converted text, or null (an empty text there) for null.
const wchar_t* TextOrNull(const char* text, const std::wstring& converted)
{
    // The result points into the converted string, so the caller has to keep that string in a
    // variable for as long as the pointer is used.
    return text ? converted.c_str() : nullptr;
}

CVxAVFrameBars* Bars()
{
    return CVxAVFrameBars::Main();
}

// An icon handed in is the host's from then on.
wxBitmap TakeIcon(AVRibbonIcon icon)
{
    // Owned from the first line, so the image is deleted on every way out, also when it is empty.
    // The caller must not use the icon afterwards. A null icon gives an empty bitmap.
    std::unique_ptr<vx::ribbon::RibbonImage> image(reinterpret_cast<vx::ribbon::RibbonImage*>(icon));
    if (!image || image->IsEmpty()) return {};
    return wxBitmap(vx::ribbon::WxRibbonCanvas::ToWxImage(*image));
}

// The button holds its own reference to the menu while it lives; anything but a menu is none.
PanelToolBarButton::MenuProcedure MenuOf(AVMenu handle)
{
    // The handle is checked before it is turned into a menu, so a wrong one ends as a button
    // without a menu.
    CVxAVMenu* menu = CVxAVMenu::IsMenu(handle) ? CVxAVMenu::FromHandle(handle) : nullptr;
    if (!menu || !menu->Acquire()) return nullptr;
    // The deleter gives the reference back instead of deleting the menu. Copies of the procedure
    // share this one reference, and it is released when the last copy goes.
    std::shared_ptr<CVxAVMenu> held(menu, [](CVxAVMenu* m) { m->Release(); });
    return [held](const wxPoint& screen) { held->DisplayPopUp(screen.x, screen.y); };
}

// Status bar and the handles.

void* AVAppGetStatusBar_Internal()
{
    CVxAVFrameBars* bars = Bars();
    return bars ? bars->GetStatusBar().Handle() : nullptr;
}

void* AVAppGetInfoBar_Internal()
{
    CVxAVFrameBars* bars = Bars();
    // The info bar and the output bar may be missing even when the frame's bars exist, so both are
    // tested. The status bar comes by reference and needs no such test.
    return bars && bars->GetInfoBar() ? bars->GetInfoBar()->Handle() : nullptr;
}

void* AVAppGetOutputBar_Internal()
{
    CVxAVFrameBars* bars = Bars();
    return bars && bars->GetOutputBar() ? bars->GetOutputBar()->Handle() : nullptr;
}

void AVStatusBarSetLabelTextWithASText_Internal(void* statusBar, ASText text)
{
    // A handle that is no status bar is ignored here, whereas the info-bar entries raise an error.
    if (CVxAVStatusBar* bar = CVxAVStatusBar::FromHandle(statusBar)) bar->SetLabelText(Wide(text));
}

// Info bar.

CVxAVInfoBar& InfoBar(void* infoBar, int line, const char* entry)
{
    // The dereference below relies on the raise not returning. Line and entry name are passed in,
    // so that the error names the entry the plug-in called and not this helper.
    CVxAVInfoBar* bar = CVxAVInfoBar::FromHandle(infoBar);
    if (!bar) frame_entry::RaiseBadParameterAt(kInfoBarSource, line, entry);
    return *bar;
}

// Common end of both AddText forms. The bar is checked before the document, so a call with both
// wrong is reported for the bar. The result is what AddMessage answers.
ASInt32 AddInfoText(void* infoBar, AVDoc doc, const std::wstring& text, ASInt32 type, int line, const char* entry)
{
    CVxAVInfoBar& bar = InfoBar(infoBar, line, entry);
    if (!doc) frame_entry::RaiseBadParameterAt(kInfoBarSource, line, entry);
    return bar.AddMessage(doc, text, type);
}

CVxAVInfoBar& InfoBarWithId(void* infoBar, ASInt32 id, int line, const char* entry)
{
    CVxAVInfoBar& bar = InfoBar(infoBar, line, entry);
    // Only -1 is refused here; any other id goes on to the bar.
    if (id == -1) frame_entry::RaiseBadParameterAt(kInfoBarSource, line, entry);
    return bar;
}

// Every info-bar entry works in the program's resources (the buttons' texts), whoever calls it.
ASInt32 AVInfoBarAddText_Internal(void* infoBar, AVDoc doc, const char* text, ASInt32 type)
{
    ProgramModuleScope scope;
    return AddInfoText(infoBar, doc, Ansi(text), type, __LINE__, __func__);
}

ASInt32 AVInfoBarAddTextWithASText_Internal(void* infoBar, AVDoc doc, ASText text, ASInt32 type)
{
    ProgramModuleScope scope;
    return AddInfoText(infoBar, doc, Wide(text), type, __LINE__, __func__);
}

void AVInfoBarRemoveText_Internal(void* infoBar, ASInt32 id)
{
    ProgramModuleScope scope;
    // The check returns the bar, so the id is tested before the message is touched.
    InfoBarWithId(infoBar, id, __LINE__, __func__).RemoveMessage(id);
}

void AVInfoBarReplaceText_Internal(void* infoBar, ASInt32 id, const char* text)
{
    ProgramModuleScope scope;
    InfoBarWithId(infoBar, id, __LINE__, __func__).ReplaceMessageText(id, Ansi(text));
}

void AVInfoBarReplaceTextWithASText_Internal(void* infoBar, ASInt32 id, ASText text)
{
    ProgramModuleScope scope;
    InfoBarWithId(infoBar, id, __LINE__, __func__).ReplaceMessageText(id, Wide(text));
}

// Docking panes.

CVxAVDockingControlBar* Pane(void* pane)
{
    return CVxAVDockingControlBar::FromHandle(pane);
}

// Gathers the arguments into a description and lets the frame's bars make the pane. The two texts
// are taken by value, so they can be moved into it.
void* NewPane(Atom low, Atom high, std::wstring title, ASInt32 side, AVRibbonIcon icon, std::wstring toolTip,
              ASInt32 order, ASInt32 withoutDocument, AVDockingPaneActivateProc activate, void* clientData)
{
    CVxAVFrameBars* bars = Bars();
    // Names the text form because that is the function that calls this helper.
    if (!bars) HostRaise(kVxErrGeneral, kPaneSource, __LINE__, "AVDockingPaneNewWithASText_Internal");
    CVxAVDockingControlBar::Description description;
    description.nameLow = low;
    description.nameHigh = high;
    description.title = std::move(title);
    description.toolTip = std::move(toolTip);
    description.icon = TakeIcon(icon);
    description.order = order;
    description.worksWithoutDocument = withoutDocument != 0;
    description.activate = activate;
    description.clientData = clientData;
    return bars->NewPane(description, side)->Handle();
}

// The 8-bit form goes through the text form; each logs a failure and passes it on.
void* AVDockingPaneNew_Internal(Atom low, Atom high, const char* title, ASInt32 side, AVRibbonIcon icon,
                                const char* toolTip, ASInt32 order, ASInt32 withoutDocument,
                                AVDockingPaneActivateProc activate, void* clientData)
{
    try {
        // The wide strings and the texts made from them are named variables because the call below
        // uses pointers into them; temporaries would be gone too early.
        const std::wstring wideTitle = Ansi(title);
        const std::wstring wideToolTip = Ansi(toolTip);
        const CCT2ASText titleText(TextOrNull(title, wideTitle));
        const CCT2ASText toolTipText(TextOrNull(toolTip, wideToolTip));
        // Looked up in the table and not called directly, so a replacement put in by a plug-in
        // serves the 8-bit form as well.
        return VX_ENTRY(gZevaDoriHFT, AVDockingPaneNewWithASText_Internal)(
            low, high, titleText.Get(), side, icon, toolTipText.Get(), order, withoutDocument, activate, clientData);
    } catch (...) {
        vx::RethrowGuarded(kPaneSource, __func__, __LINE__);
    }
}

void* AVDockingPaneNewWithASText_Internal(Atom low, Atom high, ASText title, ASInt32 side, AVRibbonIcon icon,
                                          ASText toolTip, ASInt32 order, ASInt32 withoutDocument,
                                          AVDockingPaneActivateProc activate, void* clientData)
{
    try {
        // Conversion of the texts also happens inside the try, so a failure there is logged like
        // one from making the pane.
        return NewPane(low, high, Wide(title), side, icon, Wide(toolTip), order, withoutDocument, activate, clientData);
    } catch (...) {
        vx::RethrowGuarded(kPaneSource, __func__, __LINE__);
    }
}

HWND AVDockingPaneGetWindow_Internal(void* pane)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    // What is handed out as HWND is a wxWindow pointer. The static_cast comes first because the
    // wxWindow part of an object need not start at the object's own address, and the value is
    // later cast back as a wxWindow.
    return bar ? reinterpret_cast<HWND>(static_cast<wxWindow*>(bar->GetWindow())) : nullptr;
}

void AVDockingPaneDestroy_Internal(void* pane)
{
    if (CVxAVFrameBars* bars = Bars()) bars->DestroyPane(Pane(pane));
}

void AVDockingPaneShow_Internal(void* pane, ASInt32 show)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    CVxAVFrameBars* bars = Bars();
    if (!bar || !bars) return;
    // Showing or hiding this way always clears the expanded state, and does so before the pane
    // changes. AVDockingPaneOpen_Internal is the entry that may set it.
    bar->SetExpanded(false);
    bars->ShowPane(*bar, show != 0);
}

ASInt32 AVDockingPaneIsActive_Internal(void* pane)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    CVxAVFrameBars* bars = Bars();
    // Without a pane or without the frame's bars the answer is 0.
    return bar && bars && bars->IsPaneActive(*bar);
}

void AVDockingPaneOpen_Internal(void* pane)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    CVxAVFrameBars* bars = Bars();
    if (!bar || !bars) return;
    // Only a pane docked at the bottom opens expanded; on any other side the state is cleared. It
    // is set before ShowPane, so the pane is already in it when it appears.
    bar->SetExpanded(bar->GetSide() == vx::panes::DockSide::Bottom);
    bars->ShowPane(*bar, true);
}

void AVDockingPaneSetHidden_Internal(void* pane, ASInt32 hidden)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    if (CVxAVFrameBars* bars = Bars(); bar && bars) bars->SetPaneTabHidden(*bar, hidden != 0);
}

// Panel tool bars.

void AVDockingPaneCreateToolBar_Internal(void* pane, HWND window)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    // Reverses the cast in AVDockingPaneGetWindow_Internal: the HWND has to be a wxWindow pointer,
    // not a native window handle.
    if (bar && bar->GetWindow()) CVxAVFrameBars::CreatePanelToolBar(*bar->GetWindow(), reinterpret_cast<wxWindow*>(window));
}

ASInt32 AVDockingPaneGetToolBarHeight_Internal(void* pane)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    // 0 stands for no pane or no window as well as for a height of 0.
    return bar && bar->GetWindow() ? bar->GetWindow()->GetToolBarHeight() : 0;
}

void AVDockingPaneSetToolBarSize_Internal(void* pane, ASUns16 width, ASUns16 height)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    if (bar && bar->GetWindow()) bar->GetWindow()->SetToolBarSize(width, height);
}

void AVDockingPaneAddToolBarButton_Internal(void* pane, void* button)
{
    CVxAVDockingControlBar* bar = Pane(pane);
    // Without a tool bar to take it, the button stays its caller's.
    if (!bar || !bar->GetWindow() || !bar->GetWindow()->GetToolBar() || !button) return;
    // From here on the pane's window owns the button, and the caller must not add it a second
    // time.
    bar->GetWindow()->AddToolBarButton(std::unique_ptr<PanelToolBarButton>(static_cast<PanelToolBarButton*>(button)));
}

// Makes a button with a fresh id. It belongs to the caller until
// AVDockingPaneAddToolBarButton_Internal takes it. The icon is used up by the call, while the menu
// is shared by reference.
void* AVPanelToolBarButtonNewWithASText_Internal(ASText text, AVRibbonIcon icon, AVMenu menu)
{
    return new PanelToolBarButton(CVxAVFrameBars::NextPanelButtonId(), Wide(text), TakeIcon(icon), MenuOf(menu));
}

// Through the table, so that a text form a plug-in put in its place makes these buttons too.
void* AVPanelToolBarButtonNew_Internal(const char* text, AVRibbonIcon icon, AVMenu menu)
{
    try {
        const std::wstring wide = Ansi(text);
        // Both strings stay alive until the call below has returned. A null text stays null on the
        // way to the text form.
        const CCT2ASText converted(TextOrNull(text, wide));
        return VX_ENTRY(gZevaDoriHFT, AVPanelToolBarButtonNewWithASText_Internal)(converted.Get(), icon, menu);
    } catch (...) {
        vx::RethrowGuarded(kToolBarSource, __func__, __LINE__);
    }
}

PanelToolBarButton* Button(void* button)
{
    // A plain cast that checks nothing: the pointer must come from one of the two entries that
    // make buttons. The setters below test it for null first.
    return static_cast<PanelToolBarButton*>(button);
}

void AVPanelToolBarButtonSetExecuteProc_Internal(void* button, AVRibbonProc proc, void* clientData)
{
    // A null procedure clears the one set before. The client data is only kept as a pointer, so it
    // has to stay valid for as long as the button can call the procedure.
    if (button) Button(button)->SetExecute(proc ? PanelToolBarButton::Procedure([proc, clientData] { proc(clientData); }) : nullptr);
}

void AVPanelToolBarButtonSetComputeEnabledProc_Internal(void* button, AVRibbonComputeProc proc, void* clientData)
{
    // The plug-in's answer is a number; anything but 0 counts as enabled.
    if (button) Button(button)->SetComputeEnabled(proc ? PanelToolBarButton::Query([proc, clientData] { return proc(clientData) != 0; }) : nullptr);
}

void AVPanelToolBarButtonSetComputeMarkedProc_Internal(void* button, AVRibbonComputeProc proc, void* clientData)
{
    // Works like the enabled query, with anything but 0 shown as marked.
    if (button) Button(button)->SetComputeMarked(proc ? PanelToolBarButton::Query([proc, clientData] { return proc(clientData) != 0; }) : nullptr);
}

// Output bar.

void AVOutputBarAddRowWithASText_Internal(void* outputBar, ASText text, ASInt32)
{
    // A wrong handle is an error here, while AVOutputBarClear_Internal passes over it. The last
    // argument is accepted but not used.
    CVxAVOutputBar* bar = RequireArgument(CVxAVOutputBar::FromHandle(outputBar), kOutputSource, __func__);
    bar->AddRow(Wide(text));
}

// The 8-bit form goes through the text form, so both raise alike; this one also logs the failure.
void AVOutputBarAddRow_Internal(void* outputBar, const char* text, ASInt32 word)
{
    try {
        const std::wstring wide = Ansi(text);
        const CCT2ASText converted(TextOrNull(text, wide));
        // The last argument is handed on although the text form above ignores it, since a
        // replacement in the table may read it.
        VX_ENTRY(gZevaDoriHFT, AVOutputBarAddRowWithASText_Internal)(outputBar, converted.Get(), word);
    } catch (...) {
        vx::RethrowGuarded(kOutputSource, __func__, __LINE__);
    }
}

void AVOutputBarClear_Internal(void* outputBar)
{
    if (CVxAVOutputBar* bar = CVxAVOutputBar::FromHandle(outputBar)) bar->Clear();
}

void AVOutputBarShow_Internal(void*, ASInt32 show)
{
    CVxAVFrameBars* bars = Bars();
    CVxAVOutputBar* output = bars ? bars->GetOutputBar() : nullptr;
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    // The command does not say whether to show or hide, so it is sent only when the pane's state
    // differs from the one asked for. With show 1 and the pane already active nothing happens;
    // with show 0 the same pane gets the command. The handle is ignored, and the main window's
    // output bar is used.
    if (!output || !frame || (show != 0) == bars->IsPaneActive(output->GetPane())) return;
    // As the pane's command, so that the usage log records it like a click on the pane's tab.
    frame->ExecuteCommand({output->GetPane().GetID(), vx::fw::CommandOrigin::Mouse});
}

}  // namespace

// The order of these lines does not matter: the 8-bit forms look up their text forms when they are
// called, not while the table is being filled.
void InstallFrameBarsEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetStatusBar_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetInfoBar_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetOutputBar_Internal);
    VX_SET_HOST_ENTRY(t, AVStatusBarSetLabelTextWithASText_Internal);
    VX_SET_HOST_ENTRY(t, AVInfoBarAddText_Internal);
    VX_SET_TYPED_ENTRY(t, AVInfoBarAddTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVInfoBarRemoveText_Internal);
    VX_SET_HOST_ENTRY(t, AVInfoBarReplaceText_Internal);
    VX_SET_HOST_ENTRY(t, AVInfoBarReplaceTextWithASText_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVDockingPaneNewWithASText_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneGetWindow_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneDestroy_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneShow_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneIsActive_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneOpen_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneSetHidden_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneCreateToolBar_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneGetToolBarHeight_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneSetToolBarSize_Internal);
    VX_SET_HOST_ENTRY(t, AVDockingPaneAddToolBarButton_Internal);
    VX_SET_HOST_ENTRY(t, AVPanelToolBarButtonNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVPanelToolBarButtonNewWithASText_Internal);
    VX_SET_HOST_ENTRY(t, AVPanelToolBarButtonSetExecuteProc_Internal);
    VX_SET_HOST_ENTRY(t, AVPanelToolBarButtonSetComputeEnabledProc_Internal);
    VX_SET_HOST_ENTRY(t, AVPanelToolBarButtonSetComputeMarkedProc_Internal);
    VX_SET_HOST_ENTRY(t, AVOutputBarAddRow_Internal);
    VX_SET_TYPED_ENTRY(t, AVOutputBarAddRowWithASText_Internal);
    VX_SET_HOST_ENTRY(t, AVOutputBarClear_Internal);
    VX_SET_HOST_ENTRY(t, AVOutputBarShow_Internal);
}
