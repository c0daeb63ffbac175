/*
 * Exposes the ribbon to plug-ins through opaque handles and atoms. An entry resolves the bar or
 * record handle, finds the category, panel or element by its atoms, acts on it and hands back the
 * record's handle. When something is not found the answer is mostly null, -1, 0 or no action; the
 * two panel insert entries raise instead. Ownership differs by kind: panel icons are consumed,
 * elements change hands only when added, and page pictures are copied. Narrow and ASText variants
 * differ only in how they make the wide string that a shared helper takes.
 */
#include "AVRibbonBarEntries.h"

#include <memory>
#include <optional>
#include <string>

#include "CVxAVAppFrame.h"
#include "CVxAVRibbonBar.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVRibbonShortcut.h"
#include "FrameEntryArgs.h"
#include "host/CVxAVAccelerators.h"
#include "host/HostTables.h"
#include "host/TypedHostEntry.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Name under which exceptions caught in this file are logged, next to the name of the entry that
// caught them.
constexpr const char* kSource = "CVxAVRibbonBar";

using vx::ribbon::RibbonElement;
using vx::ribbon::RibbonImage;
using vx::ribbon::RibbonImageList;
using ElementRecord = CVxAVElementResource;
using PanelRecord = CVxAVRibbonPanel;

// The result may be null, and the entries below test it before use; that test is what turns a call
// without a bar into a harmless default answer.
CVxAVRibbonBar* Bar(AVRibbonBar bar)
{
    return CVxAVRibbonBar::FromHandle(bar);
}

using frame_entry::Ansi;
using frame_entry::RaiseBadParameter;
using frame_entry::Wide;

// A plain change of pointer type with no lookup, so the handle must really point to a
// ResourceModule. Null stays null.
const vx::fw::ResourceModule* ModuleOf(AVResourceModule module)
{
    return reinterpret_cast<const vx::fw::ResourceModule*>(module);
}

// An icon handed in belongs to the ribbon from then on.
std::optional<RibbonImage> TakeIcon(AVRibbonIcon icon)
{
    // The image is copied into the result and the handed-in object is deleted on return, so the
    // handle is dead after this call. It must come from new, as those of
    // AVRibbonImageListExtractIcon_Internal do. A null icon gives an empty optional.
    std::unique_ptr<RibbonImage> owned(reinterpret_cast<RibbonImage*>(icon));
    return owned ? std::optional(*owned) : std::nullopt;
}

// The ribbon takes the element only when it adds it; the caller keeps one that failed.
template <class Add>
AVElementResource Adopt(AVRibbonElement object, const Add& add)
{
    // Held here only for the length of the call; add receives it by rvalue reference, so the
    // pointer leaves this variable only if something further down moves from it. A null object
    // skips add and gives null.
    std::unique_ptr<RibbonElement> element(reinterpret_cast<RibbonElement*>(object));
    ElementRecord* record = element ? add(std::move(element)) : nullptr;
    // After a successful add the pointer is already empty and this does nothing. After a refused
    // one it lets go without deleting, because the object is still the caller's.
    element.release();
    return record ? record->Handle() : nullptr;
}

// Common body of the element record setters; the member pointer selects which callback is
// replaced. Procedure and client data are stored as one pair, and a handle that gives no record is
// ignored.
template <class Proc>
void SetProcedure(AVElementResource record, RibbonProcedure<Proc> ElementRecord::*member, Proc proc, void* clientData)
{
    if (ElementRecord* r = ElementRecord::FromHandle(record)) r->*member = {proc, clientData};
}

// Categories.

AVRibbonCategory AVRibbonBarGetCategory_Internal(AVRibbonBar bar, Atom category)
{
    CVxAVRibbonCategory* record = Bar(bar) ? Bar(bar)->FindCategory(category) : nullptr;
    return record ? record->Handle() : nullptr;
}

// Common to the narrow and the ASText entry, which have already made the title wide.
AVRibbonCategory AddCategory(AVRibbonBar bar, Atom category, const std::wstring& title)
{
    CVxAVRibbonCategory* record = Bar(bar) ? Bar(bar)->AddCategory(category, title) : nullptr;
    return record ? record->Handle() : nullptr;
}

AVRibbonCategory AVRibbonBarAddCategory_Internal(AVRibbonBar bar, Atom category, const char* title)
{
    return AddCategory(bar, category, Ansi(title));
}

AVRibbonCategory AVRibbonBarAddCategoryWithASText_Internal(AVRibbonBar bar, Atom category, ASText title)
{
    return AddCategory(bar, category, WideTextOf(title));
}

// ASBool is an integer, so the comparison makes each nonzero value mean show, not just 1.
void AVRibbonBarShowCategory_Internal(AVRibbonBar bar, Atom category, ASBool show)
{
    if (Bar(bar)) Bar(bar)->ShowCategory(category, show != 0);
}

// -1 is the answer without a bar, since 0 would name the first category.
ASInt32 AVRibbonBarGetCategoryIndex_Internal(AVRibbonBar bar, Atom category)
{
    return Bar(bar) ? Bar(bar)->GetCategoryRecordIndex(category) : -1;
}

ASInt32 AVRibbonBarSetActiveCategory_Internal(AVRibbonBar bar, Atom category)
{
    return Bar(bar) ? Bar(bar)->ActivateCategory(category) : 0;
}

ASBool AVRibbonBarIsCategoryActive_Internal(AVRibbonBar bar, Atom category)
{
    return Bar(bar) && Bar(bar)->IsCategoryActive(category);
}

void AVRibbonBarSetCategoryText_Internal(AVRibbonBar bar, Atom category, const char* text)
{
    if (Bar(bar)) Bar(bar)->SetCategoryText(category, Ansi(text));
}

// Procedures are appended, so several can be registered for one category, and one registered twice
// is held twice. Contrast AVRibbonBarSetCategoryActivateProc_Internal, which keeps a single one.
// The result is 0 only when the category is not found.
ASInt32 AVRibbonBarAddCategoryActivateOnceProc_Internal(AVRibbonBar bar, Atom category,
                                                        AVRibbonCategoryActivateProc proc, void* clientData)
{
    CVxAVRibbonCategory* record = Bar(bar) ? Bar(bar)->FindCategory(category) : nullptr;
    if (!record) return 0;
    record->activateOnce.push_back({proc, clientData});
    return 1;
}

// Replaces whatever procedure the category had, and leaves its activate-once list alone. Taking
// the procedure away also returns 1; 0 means that there was no such category.
ASInt32 AVRibbonBarSetCategoryActivateProc_Internal(AVRibbonBar bar, Atom category, AVRibbonCategoryActivateProc proc,
                                                    void* clientData)
{
    CVxAVRibbonCategory* record = Bar(bar) ? Bar(bar)->FindCategory(category) : nullptr;
    if (!record) return 0;
    // A null procedure takes the category's procedure away rather than leaving one to call.
    if (proc) record->activate = CVxAVRibbonCategory::ActivateProcedure{proc, clientData};
    else record->activate.reset();
    return 1;
}

ASInt32 AVRibbonBarCallCategoryActivateProc_Internal(AVRibbonBar bar, Atom context)
{
    return Bar(bar) ? Bar(bar)->CallCategoryActivateProc(context) : 0;
}

// Context categories.

AVRibbonCategory AddContextCategory(AVRibbonBar bar, Atom category, const std::wstring& name, Atom context,
                                    const std::wstring& caption)
{
    // Two atoms are in play. The category atom is the one the activate and show entries take
    // later, while the context atom is the one the caption entries take; swapping them makes those
    // later calls look for the wrong thing.
    CVxAVRibbonCategory* record = Bar(bar) ? Bar(bar)->AddContextCategory(category, name, context, caption) : nullptr;
    return record ? record->Handle() : nullptr;
}

AVRibbonCategory AVRibbonBarAddContextCategory_Internal(AVRibbonBar bar, Atom category, const char* name, Atom context,
                                                        const char* caption)
{
    return AddContextCategory(bar, category, Ansi(name), context, Ansi(caption));
}

AVRibbonCategory AVRibbonBarAddContextCategoryWithASText_Internal(AVRibbonBar bar, Atom category, ASText name,
                                                                  Atom context, ASText caption)
{
    return AddContextCategory(bar, category, WideTextOf(name), context, WideTextOf(caption));
}

// False covers both a missing bar and a refusal by the ribbon, so the caller cannot tell the two
// apart.
ASBool AVRibbonBarActivateContextCategory_Internal(AVRibbonBar bar, Atom category)
{
    return Bar(bar) && Bar(bar)->ActivateContextCategoryOf(category);
}

ASBool AVRibbonBarShowContextCategory_Internal(AVRibbonBar bar, Atom category, ASBool show)
{
    return Bar(bar) && Bar(bar)->ShowContextCategory(category, show != 0);
}

ASBool AVRibbonBarHideAllContextCategories_Internal(AVRibbonBar bar)
{
    return Bar(bar) && Bar(bar)->HideAllContexts();
}

// Addressed by the context atom, not by the category atom that the neighbouring entries use.
void AVRibbonBarSetContextCategoryCaption_Internal(AVRibbonBar bar, Atom context, const char* text)
{
    if (Bar(bar)) Bar(bar)->SetContextCategoryCaption(context, Ansi(text));
}

void AVRibbonBarSetContextCategoryCaptionWithASText_Internal(AVRibbonBar bar, Atom context, ASText text)
{
    if (Bar(bar)) Bar(bar)->SetContextCategoryCaption(context, WideTextOf(text));
}

// Panels.

AVRibbonPanel AVRibbonBarGetPanel_Internal(AVRibbonBar bar, Atom category, Atom panel)
{
    // A panel is looked up by category and panel atom together, so the right panel atom under the
    // wrong category finds nothing.
    PanelRecord* record = Bar(bar) ? Bar(bar)->FindPanel(category, panel) : nullptr;
    return record ? record->Handle() : nullptr;
}

AVRibbonPanel AddPanel(AVRibbonBar bar, Atom category, Atom panel, const std::wstring& name, AVRibbonIcon icon,
                       int index)
{
    // Done before the bar is checked, so the icon is consumed even when there is no bar or the
    // panel is refused. The caller must not use or free it after any call that gets this far.
    std::optional<RibbonImage> image = TakeIcon(icon);
    PanelRecord* record = Bar(bar) ? Bar(bar)->AddPanel(category, panel, name, std::move(image), index) : nullptr;
    return record ? record->Handle() : nullptr;
}

// Passes -1 as the index, which stands for no position asked for; the insert entries pass the
// caller's own index instead.
AVRibbonPanel AVRibbonBarAddPanelName_Internal(AVRibbonBar bar, Atom category, Atom panel, const char* name,
                                               AVRibbonIcon icon)
{
    return AddPanel(bar, category, panel, Ansi(name), icon, -1);
}

AVRibbonPanel AVRibbonBarAddPanelNameWithASText_Internal(AVRibbonBar bar, Atom category, Atom panel, ASText name,
                                                         AVRibbonIcon icon)
{
    return AddPanel(bar, category, panel, WideTextOf(name), icon, -1);
}

AVRibbonPanel AVRibbonBarInsertPanelName_Internal(ASInt32 index, AVRibbonBar bar, Atom category, Atom panel,
                                                  const char* name, AVRibbonIcon icon)
{
    // Raised before AddPanel runs, so the icon has not been taken and still belongs to the caller.
    // The add entries differ: without a bar they return null and the icon is gone. Checking here
    // rather than in the helper also lets __func__ name the entry that was called.
    if (!Bar(bar)) RaiseBadParameter(__func__);
    return AddPanel(bar, category, panel, Ansi(name), icon, index);
}

AVRibbonPanel AVRibbonBarInsertPanelNameWithASText_Internal(ASInt32 index, AVRibbonBar bar, Atom category, Atom panel,
                                                            ASText name, AVRibbonIcon icon)
{
    if (!Bar(bar)) RaiseBadParameter(__func__);
    return AddPanel(bar, category, panel, WideTextOf(name), icon, index);
}

// Asks the ribbon's own category for the position instead of searching the records. A handle
// without a record, or a panel that is in no category, gives -1.
ASInt32 AVRibbonPanelGetIndex_Internal(AVRibbonPanel panel)
{
    const PanelRecord* record = PanelRecord::FromHandle(panel);
    const vx::ribbon::RibbonCategory* category = record ? record->panel->GetCategory() : nullptr;
    return category ? category->GetPanelIndex(record->panel) : -1;
}

void AVRibbonBarRemovePanel_Internal(AVRibbonBar bar, Atom category, Atom panel)
{
    const CVxAVRibbonCategory* owner = Bar(bar) ? Bar(bar)->FindCategory(category) : nullptr;
    if (!owner) return;
    // The bar removes panels by index, so the atom is first turned into one. With panels A, B and
    // C, asking for B stops at i = 1 and removes index 1. An atom that matches nothing removes
    // nothing.
    for (size_t i = 0; i < owner->panels.size(); ++i)
        if (owner->panels[i]->name == panel) {
            // The loop must end right after this call: the removal changes the list being walked.
            // It also means that at most one panel goes per call.
            Bar(bar)->RemovePanel(category, static_cast<int>(i));
            return;
        }
}

// Works one way only: there is no flag, so this entry can switch the setting on but not off.
void AVRibbonBarSetPanelCenterColumnVert_Internal(AVRibbonBar bar, Atom category, Atom panel)
{
    if (PanelRecord* record = Bar(bar) ? Bar(bar)->FindPanel(category, panel) : nullptr)
        record->panel->SetCenterColumnVert(true);
}

void AVRibbonBarSetPanelJustifyColumns_Internal(AVRibbonBar bar, Atom category, Atom panel, ASBool on)
{
    if (PanelRecord* record = Bar(bar) ? Bar(bar)->FindPanel(category, panel) : nullptr)
        record->panel->SetJustifyColumns(on != 0);
}

void AVRibbonBarInvokePanel_Internal(AVRibbonBar bar, Atom category, Atom panel)
{
    if (PanelRecord* record = Bar(bar) ? Bar(bar)->FindPanel(category, panel) : nullptr) record->panel->Invoke();
}

// Only stores the callback. The launch button itself is switched on separately, by
// AVRibbonPanelEnableLaunchButton_Internal.
void AVRibbonPanelSetLaunchProc_Internal(AVRibbonPanel panel, AVRibbonProc proc, void* clientData)
{
    if (PanelRecord* record = PanelRecord::FromHandle(panel)) record->launch = {proc, clientData};
}

void AVRibbonPanelSetComputeLaunchEnabledProc_Internal(AVRibbonPanel panel, AVRibbonComputeProc proc, void* clientData)
{
    if (PanelRecord* record = PanelRecord::FromHandle(panel)) record->computeLaunchEnabled = {proc, clientData};
}

// The button is given the launch id kept in the panel's record, so the caller does not choose a
// command id.
void AVRibbonPanelEnableLaunchButton_Internal(AVRibbonPanel panel)
{
    if (PanelRecord* record = PanelRecord::FromHandle(panel))
        record->panel->EnableLaunchButton(static_cast<std::uint32_t>(record->launchId));
}

void AVRibbonPanelSetLaunchButtonToolTip_Internal(AVRibbonPanel panel, const char* text)
{
    PanelRecord* record = PanelRecord::FromHandle(panel);
    // Either a missing record or a panel that returns no launch button ends in null here, and the
    // text is then dropped silently.
    if (vx::ribbon::RibbonButton* launch = record ? record->panel->GetLaunchButton() : nullptr)
        launch->SetToolTipText(Ansi(text));
}

void AVRibbonPanelSetLaunchButtonDescription_Internal(AVRibbonPanel panel, const char* text)
{
    PanelRecord* record = PanelRecord::FromHandle(panel);
    if (vx::ribbon::RibbonButton* launch = record ? record->panel->GetLaunchButton() : nullptr)
        launch->SetDescription(Ansi(text));
}

void AVRibbonPanelSetImage_Internal(AVRibbonPanel panel, ASInt32 resourceId, AVResourceModule module)
{
    // The new list is loaded before the assignment frees the old one, so an exception while
    // loading leaves the former image in place. A pointer to the old list must not be kept across
    // this call.
    if (PanelRecord* record = PanelRecord::FromHandle(panel))
        record->image = std::make_unique<RibbonImageList>(CVxAVRibbonImages::LoadSingle(resourceId, ModuleOf(module)));
}

// Elements.

AVElementResource AVRibbonBarGetElementResource_Internal(AVRibbonBar bar, Atom category, Atom panel, Atom element)
{
    // The three atoms together form the path to an element; the record comes back as a handle for
    // the AVElementResource entries below.
    ElementRecord* record = Bar(bar) ? Bar(bar)->FindElement(category, panel, element) : nullptr;
    return record ? record->Handle() : nullptr;
}

// The id is reinterpreted as unsigned for the search, so -1 is looked up as 4294967295. A nonzero
// last argument limits the search to the active category.
AVElementResource AVRibbonBarFindElementResourceByID_Internal(AVRibbonBar bar, ASInt32 id, ASBool activeCategoryOnly)
{
    ElementRecord* record =
        Bar(bar) ? Bar(bar)->FindElementByID(static_cast<std::uint32_t>(id), activeCategoryOnly != 0) : nullptr;
    return record ? record->Handle() : nullptr;
}

AVElementResource InsertElement(int index, AVRibbonBar bar, Atom category, Atom panel, Atom element,
                                AVRibbonElement object)
{
    // Leaves before Adopt touches the object, so a missing bar ends like a refused add: null, with
    // the element still the caller's.
    if (!Bar(bar)) return nullptr;
    // The lambda captures by reference, which is sound because Adopt calls it before returning and
    // does not store it.
    return Adopt(object, [&](std::unique_ptr<RibbonElement>&& made) {
        return Bar(bar)->AddElement(category, panel, element, std::move(made), index);
    });
}

// As with panels, -1 stands for no position asked for.
AVElementResource AVRibbonBarAddElement_Internal(AVRibbonBar bar, Atom category, Atom panel, Atom element,
                                                 AVRibbonElement object)
{
    return InsertElement(-1, bar, category, panel, element, object);
}

AVElementResource AVRibbonBarInsertElement_Internal(ASInt32 index, AVRibbonBar bar, Atom category, Atom panel,
                                                    Atom element, AVRibbonElement object)
{
    return InsertElement(index, bar, category, panel, element, object);
}

// Null means that the replacement did not take place; an object that was not taken then stays with
// the caller, by the rule in Adopt.
AVElementResource AVRibbonBarReplaceElement_Internal(AVRibbonBar bar, Atom category, Atom panel, Atom element,
                                                     AVRibbonElement object)
{
    if (!Bar(bar)) return nullptr;
    return Adopt(object, [&](std::unique_ptr<RibbonElement>&& made) {
        return Bar(bar)->ReplaceElement(category, panel, element, std::move(made));
    });
}

void AVRibbonBarRemoveElement_Internal(AVRibbonBar bar, Atom category, Atom panel, Atom element)
{
    if (Bar(bar)) Bar(bar)->RemoveElement(category, panel, element);
}

// Elements in the tab row have no category or panel, so a single atom identifies them.
AVElementResource AVRibbonBarAddToTabs_Internal(AVRibbonBar bar, Atom element, AVRibbonElement object)
{
    if (!Bar(bar)) return nullptr;
    return Adopt(object, [&](std::unique_ptr<RibbonElement>&& made) { return Bar(bar)->AddToTabRow(element, std::move(made)); });
}

// Backstage buttons and pages.

AVElementResource AVRibbonBarGetBackstageElement_Internal(AVRibbonBar bar, Atom element)
{
    ElementRecord* record = Bar(bar) ? Bar(bar)->FindBackstageElement(element) : nullptr;
    return record ? record->Handle() : nullptr;
}

// The last argument is accepted but ignored; unlike the search among panel elements, this one
// cannot be narrowed.
AVElementResource AVRibbonBarFindBackstageElementByID_Internal(AVRibbonBar bar, ASInt32 id, ASInt32)
{
    ElementRecord* record = Bar(bar) ? Bar(bar)->FindBackstageByID(static_cast<std::uint32_t>(id)) : nullptr;
    return record ? record->Handle() : nullptr;
}

// The button follows the same ownership rule as panel elements: it passes to the ribbon only if it
// is added.
AVElementResource AVRibbonBarInsertBackstageButton_Internal(AVRibbonBar bar, Atom element, AVRibbonElement button,
                                                            ASInt32 index)
{
    if (!Bar(bar)) return nullptr;
    return Adopt(button, [&](std::unique_ptr<RibbonElement>&& made) {
        return Bar(bar)->AddBackstageButton(element, std::move(made), index);
    });
}

// Calls the insert function directly rather than through the host table, with -1 for no position
// asked for.
AVElementResource AVRibbonBarAddBackstageButton_Internal(AVRibbonBar bar, Atom element, AVRibbonElement button)
{
    return AVRibbonBarInsertBackstageButton_Internal(bar, element, button, -1);
}

ASInt32 AVRibbonBarGetBackstageElementIndex_Internal(AVRibbonBar bar, Atom element)
{
    return Bar(bar) ? Bar(bar)->GetBackstageIndex(element) : -1;
}

ASInt32 AVRibbonBarGetBackstageElementID_Internal(AVRibbonBar bar, Atom element)
{
    // An atom that names no button gives -1 rather than reading a record that is not there.
    const ElementRecord* record = Bar(bar) ? Bar(bar)->FindBackstageElement(element) : nullptr;
    // The unsigned command id is returned as a signed number, and
    // AVRibbonBarFindBackstageElementByID_Internal casts it back, so an id survives the round trip
    // through the caller.
    return record ? static_cast<ASInt32>(record->commandId) : -1;
}

AVBackstagePage AVRibbonBarAddBackstagePageWithASText_Internal(AVRibbonBar bar, Atom button, AVRibbonPngImage image,
                                                               ASText title, ASInt32 index)
{
    CVxAVRibbonBar* ribbon = Bar(bar);
    if (!ribbon) return nullptr;
    // The page is made here, not by the caller, so there is nothing to hand back if the ribbon
    // refuses it; the caller just gets null.
    auto page = std::make_unique<CVxAVBackstagePage>();
    page->title = WideTextOf(title);
    // The picture is copied and not taken over, unlike a panel icon. The caller still owns the
    // image and has to dispose of it; a null image leaves the page without one.
    if (const auto* picture = reinterpret_cast<const RibbonImage*>(image)) page->image = *picture;
    CVxAVBackstagePage* added = ribbon->AddBackstagePage(button, std::move(page), index);
    return added ? added->Handle() : nullptr;
}

// A page is described either by these two values or by a window, and the latest call wins. After a
// window has been set, storing 5 and 7 leaves the data as 5 and 7 and the window null.
void AVBackstagePageSetData_Internal(AVBackstagePage page, intptr_t a, intptr_t b)
{
    if (CVxAVBackstagePage* record = CVxAVBackstagePage::FromHandle(page)) {
        record->data[0] = a;
        record->data[1] = b;
        record->window = nullptr;
    }
}

void AVBackstagePageSetWindow_Internal(AVBackstagePage page, HWND window)
{
    if (CVxAVBackstagePage* record = CVxAVBackstagePage::FromHandle(page)) {
        record->window = window;
        // Clears the pair so that values from an earlier AVBackstagePageSetData_Internal do not
        // remain beside the window.
        record->data[0] = record->data[1] = 0;
    }
}

void AVRibbonBarCloseBackstageView_Internal(AVRibbonBar bar)
{
    if (Bar(bar)) Bar(bar)->CloseBackstageView();
}

// Element records.

void AVElementResourceSetExecuteProc_Internal(AVElementResource record, AVRibbonProc proc, void* clientData)
{
    // This setter and those after it differ only in the record field they name. The callbacks are
    // independent, so setting one leaves the others as they were.
    SetProcedure(record, &ElementRecord::execute, proc, clientData);
}

void AVElementResourceSetPopupProc_Internal(AVElementResource record, AVRibbonProc proc, void* clientData)
{
    SetProcedure(record, &ElementRecord::popup, proc, clientData);
}

void AVElementResourceSetComputeEnabledProc_Internal(AVElementResource record, AVRibbonComputeProc proc, void* clientData)
{
    SetProcedure(record, &ElementRecord::computeEnabled, proc, clientData);
}

void AVElementResourceSetComputeMarkedProc_Internal(AVElementResource record, AVRibbonComputeProc proc, void* clientData)
{
    SetProcedure(record, &ElementRecord::computeMarked, proc, clientData);
}

void AVElementResourceSetComputePermittedProc_Internal(AVElementResource record, AVRibbonComputeProc proc,
                                                       void* clientData)
{
    SetProcedure(record, &ElementRecord::computePermitted, proc, clientData);
}

// Fills initPopup, a field apart from the popup one set by AVElementResourceSetPopupProc_Internal;
// setting one does not set the other.
void AVElementResourceSetInitPopupProc_Internal(AVElementResource record, AVRibbonProc proc, void* clientData)
{
    SetProcedure(record, &ElementRecord::initPopup, proc, clientData);
}

AVElementResource AVElementResourceInsertSubItem_Internal(ASInt32 index, AVElementResource parent, Atom element,
                                                          AVRibbonElement object)
{
    ElementRecord* record = ElementRecord::FromHandle(parent);
    // No bar handle is passed in, so the change goes through the main bar. Until that exists the
    // call returns null, with the object untouched.
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    if (!record || !bar) return nullptr;
    try {
        return Adopt(object, [&](std::unique_ptr<RibbonElement>&& made) {
            return bar->InsertSubItem(index, *record, element, std::move(made));
        });
    } catch (...) {
        // The exception stops here: it is logged under this entry's name and the caller sees only
        // null, the same as for a refused item.
        vx::LogHandledException(kSource, "AVElementResourceInsertSubItem_Internal", __LINE__);
        return nullptr;
    }
}

// Goes through the insert function with -1, and so shares its checks and its handling of
// exceptions.
AVElementResource AVElementResourceAddSubItem_Internal(AVElementResource parent, Atom element, AVRibbonElement object)
{
    return AVElementResourceInsertSubItem_Internal(-1, parent, element, object);
}

AVElementResource AVElementResourceReplaceSubItem_Internal(AVElementResource parent, Atom element, AVRibbonElement object)
{
    // The parent must already have a record, and the main bar must exist; if either is missing the
    // object is not touched and stays with the caller.
    ElementRecord* record = ElementRecord::FromHandle(parent);
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    if (!record || !bar) return nullptr;
    return Adopt(object, [&](std::unique_ptr<RibbonElement>&& made) {
        return bar->ReplaceSubItem(*record, element, std::move(made));
    });
}

void AVElementResourceRemoveAllSubItems_Internal(AVElementResource record)
{
    ElementRecord* r = ElementRecord::FromHandle(record);
    // The bar does the removal, not the record itself, so without a main bar the sub items stay as
    // they are.
    if (r && CVxAVRibbonBar::Main()) CVxAVRibbonBar::Main()->RemoveAllSubItems(*r);
}

// Returns false when there is no record or no main frame, and also when applying the shortcut
// throws; that case is logged.
ASBool AVElementResourceSetShortcut_Internal(AVElementResource record, ASInt32 key, ASInt32 flags)
{
    const ElementRecord* r = ElementRecord::FromHandle(record);
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    if (!r || !frame) return false;
    try {
        // The key is bound to the record's command id in the default accelerator table, so the
        // element object plays no part. Whether a user table is stored is passed along for Apply
        // to take into account.
        return CVxAVRibbonShortcut::Apply(frame->Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable),
                                          r->commandId, key, flags, CVxAVAccelerators::UserTableStored());
    } catch (...) {
        vx::LogHandledException(kSource, "AVElementResourceSetShortcut_Internal", __LINE__);
        return false;
    }
}

ASInt32 AVElementResourceGetIndex_Internal(AVElementResource record)
{
    const ElementRecord* r = ElementRecord::FromHandle(record);
    // Both the record and its element are checked before the panel is asked for; an element that
    // sits in no panel gives -1.
    const vx::ribbon::RibbonPanel* panel = r && r->element ? r->element->GetPanel() : nullptr;
    return panel ? panel->GetIndex(r->element) : -1;
}

void AVElementResourceSetKeys_Internal(AVElementResource record, const char* keys)
{
    if (ElementRecord* r = ElementRecord::FromHandle(record)) r->element->SetKeys(Ansi(keys));
}

// The bar as a window, and image lists.

intptr_t AVRibbonBarSendMessage_Internal(AVRibbonBar, ASUns32, uintptr_t, intptr_t)
{
    // Window messages have no meaning for this ribbon.
    return 0;
}

void AVRibbonBarRecalcLayout_Internal(AVRibbonBar bar)
{
    if (Bar(bar)) Bar(bar)->ForceRecalcLayout();
}

// The list is allocated here and belongs to the caller, who frees it with
// AVRibbonImageListDestroy_Internal.
AVRibbonImageList AVRibbonImageListNew_Internal(ASInt32 resourceId, ASInt32 width, ASInt32 height, AVResourceModule module)
{
    return reinterpret_cast<AVRibbonImageList>(
        new RibbonImageList(CVxAVRibbonImages::LoadList(resourceId, width, height, ModuleOf(module))));
}

AVRibbonImageList AVRibbonImageListLoad_Internal(ASInt32 resourceId, ASBool large, AVResourceModule module)
{
    // The flag chooses one of two fixed sizes, used for both width and height, so the pictures are
    // square. For other shapes call AVRibbonImageListNew_Internal.
    const int size = large ? CVxAVRibbonImages::kLarge : CVxAVRibbonImages::kSmall;
    return AVRibbonImageListNew_Internal(resourceId, size, size, module);
}

AVRibbonIcon AVRibbonImageListExtractIcon_Internal(AVRibbonImageList list, ASInt32 index)
{
    const auto* images = reinterpret_cast<const RibbonImageList*>(list);
    const RibbonImage* image = images ? images->Get(index) : nullptr;
    // The icon is a new object copied from the list, so the list can be destroyed while the icon
    // is still in use. Passing it to one of the panel entries hands it over, and TakeIcon deletes
    // it. No list, or no image at the index, gives null.
    return image ? reinterpret_cast<AVRibbonIcon>(new RibbonImage(*image)) : nullptr;
}

void AVRibbonImageListDestroy_Internal(AVRibbonImageList list)
{
    // Deleting null does nothing, so the result of a failed load can be passed in. Icons extracted
    // earlier are objects of their own and are not deleted with the list.
    delete reinterpret_cast<RibbonImageList*>(list);
}

AVRibbonPngImage AVRibbonPngImageNew_Internal(ASInt32 resourceId, AVResourceModule module)
{
    return CVxAVRibbonImages::NewPngImage(resourceId, ModuleOf(module));
}

// Starting point for callers, since the handle it returns is what the AVRibbonBar entries take. It
// is null as long as there is no main bar, and those entries then fall back to their empty
// answers.
AVRibbonBar AVAppGetRibbonBar_Internal()
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    return bar ? bar->Handle() : nullptr;
}

}  // namespace

// The functions above are local to this file, so other files reach them through the table filled
// here. An entry that is written but not listed cannot be called from outside.
void InstallRibbonBarEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetRibbonBar_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddCategoryWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetPanel_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddPanelName_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddPanelNameWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarInsertPanelName_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarInsertPanelNameWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelGetIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetElementResource_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarFindElementResourceByID_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddElement_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarReplaceElement_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarInsertElement_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetBackstageElement_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarFindBackstageElementByID_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddBackstageButton_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarInsertBackstageButton_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetBackstageElementIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetBackstageElementID_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetExecuteProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetPopupProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetComputeEnabledProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetComputeMarkedProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetComputePermittedProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetInitPopupProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceAddSubItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceInsertSubItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceReplaceSubItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceRemoveAllSubItems_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetShortcut_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceGetIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVElementResourceSetKeys_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarRemoveElement_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarRemovePanel_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddToTabs_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarShowCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarGetCategoryIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetActiveCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarIsCategoryActive_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetCategoryText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddCategoryActivateOnceProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetCategoryActivateProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarCallCategoryActivateProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddContextCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddContextCategoryWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarActivateContextCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarShowContextCategory_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarHideAllContextCategories_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetContextCategoryCaption_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetContextCategoryCaptionWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetPanelCenterColumnVert_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSetPanelJustifyColumns_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarInvokePanel_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelSetLaunchProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelSetComputeLaunchEnabledProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelEnableLaunchButton_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelSetLaunchButtonToolTip_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelSetLaunchButtonDescription_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPanelSetImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarSendMessage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarRecalcLayout_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonImageListLoad_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonImageListNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonImageListExtractIcon_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonImageListDestroy_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPngImageNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarAddBackstagePageWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVBackstagePageSetData_Internal);
    VX_SET_TYPED_ENTRY(t, AVBackstagePageSetWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonBarCloseBackstageView_Internal);
}
