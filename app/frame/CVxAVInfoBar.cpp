/*
 * Holds the messages of all documents in one list, m_messages, and shows one at a time for the
 * active document. Each document keeps numbers only: in slot 0 the type it currently shows, and in
 * the slot of each type the id of its message, or -1. Adding, rewriting, removing or stepping
 * changes slot 0 and then calls ShowDocMessage, which builds the bar's text, button, check box and
 * arrow from these numbers. Initialize reads the preferences and registers the notifications of
 * opening, repairing and saving that add and remove messages; the destructor unregisters them.
 */
#include "CVxAVInfoBar.h"

#include <algorithm>
#include <string_view>

#include <wx/dc.h>
#include <wx/renderer.h>

#include "document/CVxAVDoc.h"
#include "CVxAVRibbonImages.h"
#include "CVxDocInfoDlg.h"
#include "host/HostApplication.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Files/CQzFilePath.h"
#include "Converters/CCT2ASText.h"
#include "Xml/CQzPDFADoc.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/AVExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CVxAVInfoBar";
constexpr const char* kHighlightKey = "kPrefFormsHighlightFormFields";
constexpr const char* kDisableJavaScript = "kPrefDisableJavaScript";
constexpr int kJavaScriptType = 7;
constexpr int kScannedType = 11;
// Tested against the second 32-bit word of the save record in PDDocWillSave.
constexpr ASUns32 kRecoverySave = 0x2;
constexpr int kPictureBitmap = 749;
const wxColour kAttention(255, 224, 114);
// What a save leaves untrue: the repairs are saved, the earlier revision is no longer shown.
constexpr int kObsoleteAfterSave[] = {CVxAVInfoBar::kRepaired, CVxAVInfoBar::kFileError, CVxAVInfoBar::kRevision};

// The preference that allows each switchable type.
struct Condition {
    int type;
    const char* key;
};

constexpr Condition kConditions[] = {
    {4, "kPrefInterfaceShowInfoBarIfWebDAV"},
    {6, "kPrefInterfaceShowInfoBarIfDocContainsFormFields"},
    {kJavaScriptType, "kPrefInterfaceShowInfoBarIfJavaScriptDisabled"},
    {8, "kPrefInterfaceShowInfoBarIfDocCertified"},
    {10, "kPrefInterfaceShowInfoBarIfDocSecured"},
    {kScannedType, "kPrefInterfaceShowInfoBarIfDocScanned"},
    {13, "kPrefInterfaceShowInfoBarIfFontEmbed"},
};

// The button a message type shows: its text, command, whether it is shown and enabled.
struct TypeButton {
    int type;
    int text;
    int command;
    // False keeps the button greyed whatever CanExecute says, as for type 14; true still leaves
    // the decision to CanExecute.
    bool enabled;
};

constexpr TypeButton kButtons[] = {
    {CVxAVInfoBar::kRecovered, ProgramStringIds::kOpenOriginal, ProgramCommandIds::kOpenOriginal, true},
    {8, ProgramStringIds::kInfoBarOptions, ProgramCommandIds::kShowDocInfo, true},
    {CVxAVInfoBar::kSecured, ProgramStringIds::kInfoBarOptions, ProgramCommandIds::kShowDocInfo, true},
    {kScannedType, ProgramStringIds::kMakeSearchable, ProgramCommandIds::kMakeSearchable, true},
    {CVxAVInfoBar::kRevision, ProgramStringIds::kSignatureProperties, ProgramCommandIds::kSignatureProperties, true},
    {14, ProgramStringIds::kApplyToAllPages, ProgramCommandIds::kApplyToAllPages, false},
    {15, ProgramStringIds::kApplyToAllPages, ProgramCommandIds::kApplyToAllPages, true},
};

Cab Preferences()
{
    return TheHostApplication().preferences.GetCab("kPreferences");
}

// Without preferences (a program that has not read them) every condition has its default.
bool ReadBool(const char* key, bool fallback)
{
    const Cab cab = Preferences();
    return cab ? VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, fallback) != 0 : fallback;
}

AVDoc ActiveDoc()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

std::wstring String(int id)
{
    return vx::fw::ModuleState::String(id);
}

// Reads one entry of a plug-in's function table and casts it to the caller's signature, so Proc
// must match what that slot holds. Without a table the result is null, which Execute tests before
// it calls.
template <typename Proc>
Proc PlugInSlot(const HFTCell& cell, int slot)
{
    return cell.table ? reinterpret_cast<Proc>(cell.table[slot]) : nullptr;
}

}  // namespace

CVxAVInfoBar::CVxAVInfoBar(wxWindow* parent) : MessageBar(parent) {}

CVxAVInfoBar::~CVxAVInfoBar()
{
    UnregisterHandlers();
}

// The handle points to a pointer to the bar, not to the bar itself, hence the extra step.
CVxAVInfoBar* CVxAVInfoBar::FromHandle(void* handle)
{
    return handle ? *static_cast<CVxAVInfoBar**>(handle) : nullptr;
}

void CVxAVInfoBar::Initialize()
{
    // Fills m_enabled before a message can arrive; with a null document only the flags are set and
    // no document is touched.
    for (const Condition& condition : kConditions) UpdateCondition(condition.key, nullptr);
    SetDefaultButton();
    SetText({});
    SetImage(CVxAVRibbonImages::Picture(kPictureBitmap), *wxWHITE);
    m_checkText = String(ProgramStringIds::kHighlightFields);
    m_highlight = ReadBool(kHighlightKey, true);
    SetCloseBoxToolTip(L"Close");
    // Closing writes -1 as the current type. UpdateCondition passes over such a document, so a
    // changed preference does not bring the bar back, while a new or rewritten message of an
    // enabled type does.
    SetCloseHandler([] {
        if (const AVDoc doc = ActiveDoc()) CVxAVDoc::FromHandle(doc)->SetInfoBarMessageID(0, -1);
    });
    Hide();
    const auto registerEntry = VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBar::Initialize", [&] {
        registerEntry(kCosDocDidRepair, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&CosDocDidRepair), this);
        registerEntry(AVDocDidOpen_Selector, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&AVDocDidOpen), this);
        registerEntry(kPDDocDidSave, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&PDDocDidSave), this);
        registerEntry(kPDDocWillSave, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&PDDocWillSave), this);
        m_registered = true;
    });
}

// The registrations carry this as their client data, so they must be gone before the bar is; a
// notification arriving later would reach a destroyed object. Each call here has to name the same
// selector, procedure and client data as its partner in Initialize.
void CVxAVInfoBar::UnregisterHandlers()
{
    if (!m_registered) return;
    // Cleared first, so a second call does nothing even if an unregistration fails.
    m_registered = false;
    const auto unregister = VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBar::UnregisterRepairHandler", [&] {
        unregister(kCosDocDidRepair, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&CosDocDidRepair), this);
        unregister(AVDocDidOpen_Selector, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&AVDocDidOpen), this);
        unregister(kPDDocDidSave, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&PDDocDidSave), this);
        unregister(kPDDocWillSave, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&PDDocWillSave), this);
    });
}

// Messages.

int CVxAVInfoBar::CurrentType(AVDoc doc) const
{
    // Slot 0 holds a type, not a message id: 0 for none, -1 after the user closed the bar.
    return CVxAVDoc::FromHandle(doc)->GetInfoBarMessageID(0);
}

void CVxAVInfoBar::SetCurrentType(AVDoc doc, int type)
{
    CVxAVDoc::FromHandle(doc)->SetInfoBarMessageID(0, type);
}

// The range test keeps slot 0 from being read as a message id. A type outside 1 to kTypeCount
// counts as having no message.
int CVxAVInfoBar::MessageId(AVDoc doc, int type) const
{
    return type >= 1 && type <= kTypeCount ? CVxAVDoc::FromHandle(doc)->GetInfoBarMessageID(type) : -1;
}

const InfoBarMessage* CVxAVInfoBar::FindMessage(int id) const
{
    for (const auto& message : m_messages)
        if (message->id == id) return message.get();
    return nullptr;
}

// Returns the new message's id, or -1 when the document is null or the type is out of range. A
// message of a disabled type is stored too and gets its id, but stays out of sight until its type
// is enabled.
int CVxAVInfoBar::AddMessage(AVDoc doc, const std::wstring& text, int type, const std::wstring& path)
{
    // Type 0 would overwrite the document's current type: refused before anything is stored.
    if (!doc || type < 1 || type > kTypeCount) return -1;
    auto message = std::make_unique<InfoBarMessage>();
    // Ids come from a running counter, so removing a message does not free its id for another one.
    message->id = m_nextId++;
    message->text = text;
    message->type = type;
    message->document = doc;
    // A longer path is cut at kMaxPath characters.
    message->path = path.substr(0, InfoBarMessage::kMaxPath);
    const int id = message->id;
    m_messages.push_back(std::move(message));
    // A document has one slot for each type, so a second message of the same type takes the slot
    // over from the first. AddOrReplace avoids this by rewriting the text of the message already
    // there.
    CVxAVDoc::FromHandle(doc)->SetInfoBarMessageID(type, id);
    if (IsTypeEnabled(type)) {
        SetCurrentType(doc, type);
        ShowDocMessage(doc);
    }
    return id;
}

// Brings the rewritten message to the front of its document even when another type was current,
// unless its type is disabled; then only the stored text changes. An unknown id does nothing.
void CVxAVInfoBar::ReplaceMessageText(int id, const std::wstring& text)
{
    auto* message = const_cast<InfoBarMessage*>(FindMessage(id));
    if (!message) return;
    message->text = text;
    if (!IsTypeEnabled(message->type)) return;
    SetCurrentType(message->document, message->type);
    ShowDocMessage(message->document);
}

void CVxAVInfoBar::RemoveMessage(int id)
{
    auto it = std::find_if(m_messages.begin(), m_messages.end(), [id](const auto& m) { return m->id == id; });
    if (it == m_messages.end()) return;
    // Copied now, because the erase below destroys the message it is read from.
    const AVDoc doc = (*it)->document;
    // The slot has to be cleared before NextEnabledType runs, or the search could come back to the
    // removed message.
    CVxAVDoc::FromHandle(doc)->SetInfoBarMessageID((*it)->type, -1);
    m_messages.erase(it);
    // Only the message's own document moves on to its next message.
    SetCurrentType(doc, NextEnabledType(doc, CurrentType(doc)));
    ShowDocMessage(doc);
}

// Drops the document's messages and clears their slots, but leaves its current type and the bar on
// screen as they are.
void CVxAVInfoBar::RemoveDocMessages(AVDoc doc)
{
    if (!doc) return;
    // Runs from the back, so that an erase moves only entries already looked at. With entries 0 to
    // 3, erasing 2 shifts 3 down, and 1 comes next as planned.
    for (size_t i = m_messages.size(); i-- > 0;) {
        if (m_messages[i]->document != doc) continue;
        CVxAVDoc::FromHandle(doc)->SetInfoBarMessageID(m_messages[i]->type, -1);
        m_messages.erase(m_messages.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::wstring CVxAVInfoBar::GetPathToOriginalFile(AVDoc doc) const
{
    for (const auto& message : m_messages)
        if (message->document == doc && message->type == kRecovered) return message->path;
    return {};
}

// The first type after `from`, cyclically over 18 steps, that is enabled and has a message;
// 0 when there is none. From -1 the steps try 0 (no type) and 1 to 17.
int CVxAVInfoBar::NextEnabledType(AVDoc doc, int from) const
{
    int type = from;
    for (int step = 0; step < kTypeCount; ++step) {
        // Past the last type the search wraps to 1, not 0. Starting from a valid type, it tries
        // that type last: from 5 it tries 6 up to kTypeCount, then 1 to 5, so a document's only
        // message is found again.
        type = type + 1 > kTypeCount ? 1 : type + 1;
        if (IsTypeEnabled(type) && MessageId(doc, type) != -1) return type;
    }
    return 0;
}

// Stepping with a single enabled message ends on the same message, and a document without one gets
// the type 0, which hides the bar.
void CVxAVInfoBar::NextMessage()
{
    const AVDoc doc = ActiveDoc();
    if (!doc) return;
    SetCurrentType(doc, NextEnabledType(doc, CurrentType(doc)));
    ShowDocMessage(doc);
}

bool CVxAVInfoBar::IsTypeEnabled(int type) const
{
    if (type < 1 || type > kTypeCount) return false;
    const auto found = m_enabled.find(type);
    // A type without an entry in m_enabled has no preference to switch it off and counts as
    // enabled.
    return found == m_enabled.end() || found->second;
}

// Rereads the preference behind the key and, when a document is given, moves open documents off
// types that are now disabled. A key missing from kConditions changes no flag, but the documents
// are still gone through.
void CVxAVInfoBar::UpdateCondition(const char* key, AVDoc doc)
{
    if (!key) return;
    for (const Condition& condition : kConditions) {
        if (std::string_view(key) != condition.key) continue;
        bool on = ReadBool(key, true);
        // This type needs two preferences: its own, on by default, and the one that disables
        // JavaScript, off by default. With neither set, the result is true && false, so the type
        // is off.
        if (condition.type == kJavaScriptType) on = on && ReadBool(kDisableJavaScript, false);
        m_enabled[condition.type] = on;
    }
    if (!doc) return;
    CQzArray& documents = TheHostApplication().documents;
    for (int i = 0; i < documents.GetSize(); ++i) {
        const AVDoc open = static_cast<AVDoc>(documents.ElementAt(i));
        const int current = CurrentType(open);
        // The user closed the bar for this document, and a changed preference does not reopen it.
        if (current == -1) continue;
        // A type of 0 is searched again as well, because a message stored while its type was
        // disabled may be allowed now. If type 6 was current and has been switched off, the search
        // goes on from 7 and gives 0 when nothing is left.
        if (current == 0 || !IsTypeEnabled(current)) SetCurrentType(open, NextEnabledType(open, current));
        // The other documents only get their new current type; the bar is redrawn from it when
        // they are shown through ShowDocMessage.
        if (open == doc) ShowDocMessage(doc);
    }
}

// Showing.

void CVxAVInfoBar::SetDefaultButton()
{
    // The default button keeps its text and command but is neither drawn nor clickable; the
    // bar's height still counts its text.
    SetButton(String(ProgramStringIds::kInfoBarOptions), ProgramCommandIds::kShowDocInfo);
    ShowButton(false);
    EnableButton(false);
}

void CVxAVInfoBar::ApplyType(int type)
{
    SetBarColour(type == kRecovered || type == kScannedType ? std::optional<wxColour>(kAttention) : std::nullopt);
    // Resets the button first, so that a type without an entry in kButtons does not keep the text
    // and command of the type shown before.
    SetDefaultButton();
    for (const TypeButton& button : kButtons) {
        if (button.type != type) continue;
        SetButton(String(button.text), button.command);
        ShowButton(true);
        // A button whose plug-in is absent is shown greyed rather than doing nothing.
        EnableButton(button.enabled && CanExecute(button.command));
    }
    m_checkShown = type == kFormFields;
}

void CVxAVInfoBar::ShowDocMessage(AVDoc doc)
{
    // The bar is shared: it shows the front document's messages only.
    if (!doc || doc != ActiveDoc()) return;
    const int current = CurrentType(doc);
    // Both 0 and -1 mean there is nothing to look up, and the bar is emptied and hidden below.
    const InfoBarMessage* message = current >= 1 ? FindMessage(MessageId(doc, current)) : nullptr;
    const bool show = message && !message->text.empty();
    if (show) {
        int count = 0;
        // Adds 1 for each type that is enabled and has a message. The arrow needs at least two:
        // with messages of types 6 and 10 and type 6 disabled, the count is 1 and there is no
        // arrow.
        for (int type = 1; type <= kTypeCount; ++type) count += IsTypeEnabled(type) && MessageId(doc, type) != -1;
        m_nextShown = count > 1;
        ApplyType(current);
        SetText(message->text);
    } else {
        SetText({});
        SetBarColour(std::nullopt);
        SetDefaultButton();
        m_checkShown = false;
        m_nextShown = false;
    }
    // The rectangles depend on m_checkShown and m_nextShown, so this has to follow both branches
    // above.
    RecalcLayout();
    // In full screen the bar stays hidden even with a message to show.
    Show(show && current != -1 && !VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)());
    // Lets the neighbouring windows give up or take back the bar's space.
    if (GetParent()) GetParent()->Layout();
}

// Layout, drawing and the mouse on the parts the base bar does not have.

int CVxAVInfoBar::ExtraWidth() const
{
    // The 20 pixels hold the 13-pixel box and the gap before its label; DrawExtras takes the same
    // 20 off the label's width, so the two must change together. A text 100 wide with a margin of
    // 6 needs 100 + 12 + 20 = 132.
    return m_checkShown ? TextExtent(m_checkText).x + 2 * HorizontalMargin() + 20 : 0;
}

void CVxAVInfoBar::RecalcLayout()
{
    // The base class has to place the text and the close box first, since the two extra rectangles
    // are measured from them.
    MessageBar::RecalcLayout();
    const wxRect text = GetTextRect();
    const wxRect close = GetCloseBoxRect();
    // Under the close box, in the bar's own height.
    m_nextRect = m_nextShown ? wxRect(close.x, close.y + 15, close.width, close.height) : wxRect();
    // GetRight is the last pixel inside the text, so the 1 steps to the first one outside it.
    m_checkRect = m_checkShown ? wxRect(text.GetRight() + 1 + HorizontalMargin(), text.y, ExtraWidth(), text.height) : wxRect();
    Refresh();
}

void CVxAVInfoBar::DrawExtras(wxDC& dc)
{
    if (m_checkShown) {
        // Centres the 13-pixel box in the row: in a height of 25 it starts (25 - 13) / 2 = 6
        // pixels down.
        const wxRect box(m_checkRect.x, m_checkRect.y + (m_checkRect.height - 13) / 2, 13, 13);
        wxRendererNative::Get().DrawCheckBox(this, dc, box, m_highlight ? static_cast<int>(wxCONTROL_CHECKED) : 0);
        dc.DrawLabel(m_checkText, wxRect(box.GetRight() + 7, m_checkRect.y, m_checkRect.width - 20, m_checkRect.height),
                     wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    if (m_nextShown) {
        const wxRect& r = m_nextRect;
        const vx::ribbon::RibbonRoleColours& roles = vx::ribbon::RibbonVisualManager::Default().Roles();
        // The background is painted only under the pointer, so a pressed arrow loses it while the
        // pointer is dragged off.
        if (m_nextHot) {
            dc.SetBrush(vx::ribbon::WxRibbonCanvas::ToWx(m_nextPressed ? roles.pressedFill : roles.highlightFill));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(r);
        }
        const wxPoint arrow[] = {{r.x + 4, r.y + 3}, {r.x + 12, r.y + r.height / 2}, {r.x + 4, r.y + r.height - 3}};
        dc.SetBrush(dc.GetTextForeground());
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawPolygon(3, arrow);
    }
}

// Returns true when the event belonged to the check box or the arrow and has been dealt with. The
// check box acts on the press, the arrow on the release.
bool CVxAVInfoBar::OnExtraMouse(const wxMouseEvent& event)
{
    const wxPoint point = event.GetPosition();
    const bool overNext = m_nextShown && m_nextRect.Contains(point);
    if (event.Leaving()) {
        // Leaving also drops the pressed state, so a later release does not step to the next
        // message.
        SetNextArrowState(false, false);
        return false;
    }
    // wxWidgets sends a double click in place of the second press; taking it as a press lets quick
    // clicks on the arrow each count.
    if (event.LeftDown() || event.LeftDClick()) {
        if (m_checkShown && m_checkRect.Contains(point)) {
            Execute(ProgramCommandIds::kToggleHighlight);
            return true;
        }
        if (!overNext) return false;
        SetNextArrowState(true, true);
        return true;
    }
    if (event.LeftUp()) {
        // The press was not on the arrow, so the release is not ours.
        if (!m_nextPressed) return false;
        SetNextArrowState(overNext, false);
        // Released over the arrow it was pressed on: the next message.
        if (overNext) NextMessage();
        return true;
    }
    // Moving: the arrow is hot under the pointer, and stays pressed while the button is held.
    SetNextArrowState(overNext, m_nextPressed && event.LeftIsDown());
    return false;
}

void CVxAVInfoBar::SetNextArrowState(bool hot, bool pressed)
{
    // Mouse movement calls this constantly; without the test the arrow would be repainted for each
    // move.
    if (hot == m_nextHot && pressed == m_nextPressed) return;
    m_nextHot = hot;
    m_nextPressed = pressed;
    if (!m_nextRect.IsEmpty()) RefreshRect(m_nextRect);
}

std::wstring CVxAVInfoBar::ExtraToolTip(const wxPoint& point) const
{
    if (m_nextShown && m_nextRect.Contains(point)) return L"Next string";
    if (GetTextRect().Contains(point)) {
        // Works on a copy, so the \b characters are taken out of the tip and stay in the bar's
        // text.
        std::wstring text = GetText();
        std::erase(text, L'\b');
        return text;
    }
    return {};
}

// Commands.

bool CVxAVInfoBar::CanExecute(int id) const
{
    // Three commands are always available; the others need the table of their plug-in, and the
    // signature properties an active document too. ApplyType greys the button of a command refused
    // here.
    switch (id) {
    case ProgramCommandIds::kShowDocInfo:
    case ProgramCommandIds::kToggleHighlight:
    case ProgramCommandIds::kOpenOriginal: return true;
    case ProgramCommandIds::kSignatureProperties: return gDigSigHFT.table && ActiveDoc();
    case ProgramCommandIds::kMakeSearchable: return gOCRHFT.table != nullptr;
    case ProgramCommandIds::kApplyToAllPages: return gWatermarksHFT.table != nullptr;
    default: return false;
    }
}

void CVxAVInfoBar::Execute(int id)
{
    switch (id) {
    // CallAfter puts the dialog off until the current event has been handled, so it does not run
    // inside the bar's own click.
    case ProgramCommandIds::kShowDocInfo: CallAfter([] { CVxDocInfoDlg::RunForActiveDocument(); }); break;
    case ProgramCommandIds::kToggleHighlight: ToggleHighlight(); break;
    case ProgramCommandIds::kOpenOriginal: OpenOriginalFile(); break;
    case ProgramCommandIds::kSignatureProperties:
        if (auto show = PlugInSlot<void (*)(CosObj)>(gDigSigHFT, 3); show && ActiveDoc())
            show(CVxAVDoc::FromHandle(ActiveDoc())->GetRevisionSignature());
        break;
    case ProgramCommandIds::kMakeSearchable:
        if (auto ocr = PlugInSlot<void (*)(ASInt32)>(gOCRHFT, 1)) ocr(0);
        break;
    case ProgramCommandIds::kApplyToAllPages:
        if (auto apply = PlugInSlot<void (*)()>(gWatermarksHFT, 2)) apply();
        break;
    default: break;
    }
}

void CVxAVInfoBar::ToggleHighlight()
{
    // Starts from the stored preference and not from m_highlight, so the switch is right even if
    // the preference was changed elsewhere.
    const bool on = !ReadBool(kHighlightKey, true);
    if (const Cab cab = Preferences()) VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, kHighlightKey, on);
    // Sent after the new value is stored, so that listeners who read the preference find it.
    TheHostApplication().BroadcastNotification(AVAppPreferenceChanged_Selector, "kPreferences", kHighlightKey);
    m_highlight = on;
    Refresh();
    // Refresh only marks the bar for painting; Update paints it at once.
    Update();
}

void CVxAVInfoBar::OpenOriginalFile()
{
    const AVDoc doc = ActiveDoc();
    // Without a recovered message there is no path to open, and the command ends quietly.
    if (!doc || MessageId(doc, kRecovered) == -1) return;
    const std::wstring path = GetPathToOriginalFile(doc);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBar::OnIBAutoRecovery", [&] {
        HostApplication& app = TheHostApplication();
        // An empty path, a file that is gone and a program without an openFile handler all end in
        // the same note to the user.
        if (!path.empty() && CQzFilePath(path.c_str()).Exists() && app.openFile) {
            app.openFile(path, true);
            return;
        }
        const CCT2ASText message(String(ProgramStringIds::kOriginalMissing).c_str());
        VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
    });
}

// Notifications.

void CVxAVInfoBar::AddOrReplace(AVDoc doc, int type, int stringId)
{
    const int existing = MessageId(doc, type);
    if (existing != -1) ReplaceMessageText(existing, String(stringId));
    else AddMessage(doc, String(stringId), type);
}

void CVxAVInfoBar::CosDocDidRepair(CosDoc cosDoc, ASInt32 kind, ASBool flag, void* clientData)
{
    // A call with the flag set leaves no message.
    if (flag) return;
    auto* bar = static_cast<CVxAVInfoBar*>(clientData);
    PDDoc pdDoc = nullptr;
    AVDoc doc = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBarCosDocDidRepair", [&] {
        pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocFromCosDoc)(cosDoc);
        doc = pdDoc ? VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(pdDoc) : nullptr;
    });
    if (!doc) {
        // The message follows when the document has opened.
        if (pdDoc) (kind == kCosDocRepaired ? bar->m_pendingRepairs[pdDoc].repaired : bar->m_pendingRepairs[pdDoc].fileError) = true;
        return;
    }
    if (kind == kCosDocRepaired) bar->AddOrReplace(doc, kRepaired, ProgramStringIds::kDocumentRepaired);
    else bar->AddOrReplace(doc, kFileError, ProgramStringIds::kFileErrorFound);
}

void CVxAVInfoBar::AVDocDidOpen(AVDoc doc, void* clientData)
{
    auto* bar = static_cast<CVxAVInfoBar*>(clientData);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBarAVDocDidOpen", [&] {
        const PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc);
        VX_ENTRY(gZevaDoriHFT, AVDocUpdateSecurityInfoBar_Internal)(doc, pdDoc);
        if (const auto pending = bar->m_pendingRepairs.find(pdDoc); pending != bar->m_pendingRepairs.end()) {
            // Copied before the erase destroys the entry. Erasing it shows each repair once and
            // keeps a later document at the same address from inheriting it.
            const Repairs repairs = pending->second;
            bar->m_pendingRepairs.erase(pending);
            if (repairs.repaired) bar->AddOrReplace(doc, kRepaired, ProgramStringIds::kDocumentRepaired);
            if (repairs.fileError) bar->AddOrReplace(doc, kFileError, ProgramStringIds::kFileErrorFound);
        }
        // AddMessage makes an enabled type the current one, so the last message added is the one
        // on show: a repaired PDF/A document opens with the PDF/A message, and the arrow leads to
        // the other.
        if (CQzPDFADoc(pdDoc).IsPDFA()) bar->AddMessage(doc, String(ProgramStringIds::kPdfADocument), kPdfA);
        if (!CVxAVDoc::FromHandle(doc)->HasSearchableText()) bar->AddMessage(doc, String(ProgramStringIds::kScannedDocument), kScannedType);
    });
}

void CVxAVInfoBar::PDDocWillSave(PDDoc pdDoc, void* saveRecord, void* clientData)
{
    const auto* words = static_cast<const ASUns32*>(saveRecord);
    auto* bar = static_cast<CVxAVInfoBar*>(clientData);
    // The record is read as 32-bit words, and bit 0x2 of the second one marks a save that must
    // leave the PDF/A information and its message alone. A null record counts as an ordinary save.
    if (words && (words[1] & kRecoverySave)) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBarPDDocWillSave", [&] {
        // Done before the document is written, so the saved file no longer carries the
        // information.
        CQzPDFADoc(pdDoc).RemovePDFAInformations();
        if (const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(pdDoc))
            if (const int id = bar->MessageId(doc, kPdfA); id != -1) bar->RemoveMessage(id);
    });
}

void CVxAVInfoBar::PDDocDidSave(PDDoc pdDoc, ASErrorCode, void* clientData)
{
    auto* bar = static_cast<CVxAVInfoBar*>(clientData);
    // The saved document's messages, whichever document is in front. The recovered message stays:
    // it names the original file that the recovery information keeps pointing to.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVInfoBarPDDocDidSave", [&] {
        const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(pdDoc);
        // A document that is not open in a view has no messages to remove.
        if (!doc) return;
        for (int type : kObsoleteAfterSave)
            if (const int id = bar->MessageId(doc, type); id != -1) bar->RemoveMessage(id);
        // The revision is reset together with its message, which the loop above has removed.
        CVxAVDoc::FromHandle(doc)->SetRevision({}, VX_ENTRY(gCOSHFT, COS_NewNull)());
    });
}
