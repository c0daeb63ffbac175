/*
 * Implements the ribbon element entries of the "ZevaDori" host table: creating, changing, reading
 * and destroying buttons, combo boxes, edits, galleries, labels, tab buttons and floaties. A
 * handle is the plain address of a C++ object, so an entry casts it back, checks the kind where it
 * needs one, and forwards to the model object. Element creations run through Create, which turns
 * exceptions into a log line plus a raise or a null answer. A new object belongs to the caller
 * until it is destroyed or handed on, for example to a buttons group or to the bar that shows a
 * floaty. Entries that touch image lists, groups or layout also depend on the main bar or on the
 * element's category being there already.
 */
#include "AVRibbonElementEntries.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CVxAVMenu.h"
#include "CVxAVRibbonBar.h"
#include "CVxAVRibbonButton.h"
#include "CVxAVRibbonColorButton.h"
#include "CVxAVRibbonComboBox.h"
#include "CVxAVRibbonEdit.h"
#include "CVxAVRibbonFloaty.h"
#include "CVxAVRibbonHyperlink.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVRibbonPaletteButton.h"
#include "CVxAVRibbonTabButton.h"
#include "FrameEntryArgs.h"
#include "host/HostTables.h"
#include "host/ProgramModuleScope.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "ribbon/model/RibbonCategory.h"
#include "ribbon/model/RibbonCheckBox.h"
#include "ribbon/model/RibbonFontComboBox.h"
#include "ribbon/model/RibbonLabel.h"
#include "ribbon/model/RibbonRadioButton.h"
#include "ribbon/model/RibbonSeparator.h"
#include "host/TypedHostEntry.h"
#include "Converters/CCT2ASText.h"
#include "Converters/CPDF2CT.h"
#include "VxGuard.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using frame_entry::Ansi;
using frame_entry::RaiseBadParameter;
using frame_entry::Wide;
using vx::ribbon::RibbonButton;
using vx::ribbon::RibbonColour;
using vx::ribbon::RibbonComboBox;
using vx::ribbon::RibbonElement;
using vx::ribbon::RibbonImage;
using vx::ribbon::RibbonImageList;

// Elements come in as the objects' addresses; an entry for one kind answers as for a null
// handle when given another.
RibbonElement* Element(AVRibbonElement element)
{
    // No check happens here: the handle must be null or the address of a living RibbonElement.
    // Callers test the result for null before they use it.
    return reinterpret_cast<RibbonElement*>(element);
}

// dynamic_cast gives null both for a null handle and for an element of another kind, so one null
// test in the caller covers both. It reads the object's type information, so a handle to an
// element already deleted must not get this far.
template <class Kind>
Kind* As(AVRibbonElement element)
{
    return dynamic_cast<Kind*>(Element(element));
}

AVRibbonElement Handle(std::unique_ptr<RibbonElement> element)
{
    // The pointer released is a RibbonElement*, the same type Element casts back to. Casting a
    // derived pointer straight to the handle could store a different address where a class has
    // several bases, and the round trip would then break. From here the caller owns the element.
    return reinterpret_cast<AVRibbonElement>(element.release());
}

// The list is borrowed and read-only: entries copy images out of it and do not take it over.
const RibbonImageList* Images(AVRibbonImageList list)
{
    return reinterpret_cast<const RibbonImageList*>(list);
}

// An id of -1 asks for a freshly allocated command id; any other value, 0 included, is used as
// given. The creations call this inside their lambda, so a failing allocation is handled by Create
// like a failing constructor.
std::uint32_t CommandId(ASInt32 id)
{
    return static_cast<std::uint32_t>(id == -1 ? CVxAVRibbonBar::AllocateRibbonCommandID() : id);
}

// Converts 8-bit text through CPDF2CT, where most 8-bit entries here use Ansi. The combo box item
// entries use it.
std::wstring PdfText(const char* text)
{
    // Null is replaced by a literal before the conversion, so the converter is not handed a null
    // pointer.
    const CPDF2CT converted(reinterpret_cast<const unsigned char*>(text ? text : ""), -1);
    // A null result from the converter becomes an empty string, because building a std::wstring
    // from a null pointer is undefined. The text is copied into the result before the converter
    // goes out of scope.
    return converted.Get() ? converted.Get() : std::wstring();
}

// Runs a creation under the guard: a failure is logged and, for the kinds that say so, raised
// as 0x40000002 with the message; the others answer null.
template <class Make>
AVRibbonElement Create(const char* source, const char* entry, const char* message, const Make& make)
{
    // The scope object is set up before make runs and stays in force until Create leaves, so it
    // covers the constructor, the logging and the raise.
    ProgramModuleScope scope;
    try {
        return Handle(make());
    } catch (...) {
        // __LINE__ is the line in this template, the same for every creation, so the source and
        // entry names are what tell log entries apart.
        vx::LogHandledException(source, entry, __LINE__);
    }
    // The raise stands after the catch block, so the caught exception has been finished with
    // before the new error starts. Kinds that pass a null message skip it and their callers have
    // to test for null.
    if (message) frame_entry::RaiseCannotCreate(message, entry);
    return nullptr;
}

// The 8-bit forms of the creations call the ASText forms through the table; a core error
// passes up, and the texts go with their holders.

void Relayout()
{
    if (CVxAVRibbonBar* bar = CVxAVRibbonBar::Main()) bar->ForceRecalcLayout();
}

// Shared by the small and large image entries, which differ in the last flag alone. The main bar
// is needed as well as the element and the list; if one of the three is missing the call is
// dropped without an error, so images have to be set after the bar has been made.
void SetImage(AVRibbonElement element, AVRibbonImageList list, ASInt32 index, bool large)
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    if (!Element(element) || !Images(list) || !bar) return;
    CVxAVRibbonImages::SetElementImage(*Element(element), *Images(list), index, large, *bar);
}

// Buttons.

AVRibbonElement AVRibbonButtonNewWithASText_Internal(ASText caption, ASInt32 alwaysShowDescription, ASInt32 commandId)
{
    // The lambda captures by reference, which is sound because Create runs it before returning and
    // does not keep it.
    return Create("CVxAVRibbonButton", "AVRibbonButtonNewWithASText_Internal", "Cannot create new ribbon button.", [&] {
        return std::make_unique<CVxAVRibbonButton>(CommandId(commandId), Wide(caption), -1, -1,
                                                   alwaysShowDescription != 0);
    });
}

AVRibbonElement AVRibbonButtonNew_Internal(const char* caption, ASInt32 alwaysShowDescription, ASInt32 commandId)
{
    // The holder is a named local so that the ASText lives until the table call has returned.
    // Passing a temporary's text out of its own statement would leave the ASText form reading
    // freed memory.
    const CCT2ASText text(Ansi(caption).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNewWithASText_Internal)(text.Get(), alwaysShowDescription, commandId);
}

// Accepts two sorts of handle, ribbon elements and PNG images. Null is harmless for the delete. An
// element whose ownership has passed on, such as a button accepted by
// AVRibbonButtonsGroupAddButton_Internal, must not be given here, as it would be deleted twice.
void AVRibbonElementDestroy_Internal(AVRibbonElement element)
{
    // The image store has to be asked first: a PNG image is not a RibbonElement, and deleting it
    // as one would be undefined. A true answer means the handle was an image and has been dealt
    // with.
    if (CVxAVRibbonImages::ReleasePngImage(reinterpret_cast<AVRibbonPngImage>(element))) return;
    delete Element(element);
}

// Sub-items shown for a menu: its commands, separators and submenus.
void AddMenuItems(RibbonButton& button, const vx::fw::MenuModel& menu)
{
    using Kind = vx::fw::MenuModel::Item::Kind;
    // Walks the menu in order and recurses for submenus. A menu holding a command, a separator and
    // a submenu of two commands gives three sub-items, the third with two sub-items of its own.
    for (const auto& item : menu.Items()) {
        if (item.kind == Kind::Separator) {
            button.AddSubItem(std::make_unique<vx::ribbon::RibbonSeparator>(true));
            continue;
        }
        // Command items alone carry their id over; an item of another kind, such as one that opens
        // a submenu, gets kNoId so that it does not stand for a command.
        auto entry = std::make_unique<RibbonButton>(item.kind == Kind::Command ? static_cast<std::uint32_t>(item.id)
                                                                              : RibbonElement::kNoId,
                                                    item.text);
        entry->SetMenuLook(true);
        // The submenu is filled in before the entry is handed over, because entry is null after
        // the std::move on the next line.
        if (item.submenu) AddMenuItems(*entry, *item.submenu);
        button.AddSubItem(std::move(entry));
    }
}

// Rebuilds the button's sub-items from the menu's items as they are now. The sub-items are new
// elements, not links to the menu, so a later change to the menu needs another call to show up.
void AVRibbonButtonSetMenu_Internal(AVRibbonElement button, AVMenu menu, ASInt32 defaultCommand)
{
    auto* target = As<RibbonButton>(button);
    CVxAVMenu* source = CVxAVMenu::FromHandle(menu);
    // Both handles are checked before anything is removed, so a bad menu handle leaves the
    // existing sub-items in place.
    if (!target || !source) return;
    target->RemoveAllSubItems();
    AddMenuItems(*target, source->Shown());
    target->SetDefaultCommand(defaultCommand != 0);
}

void AVRibbonButtonSetSmallImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    SetImage(element, list, index, false);
}

void AVRibbonButtonSetLargeImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    SetImage(element, list, index, true);
}

// The button and check-box text entries raise for a null element.
RibbonElement& Guarded(AVRibbonElement element, const char* entry)
{
    // RaiseBadParameter must not return, since the next line dereferences the element without
    // another check. The entry name passed in is what identifies the caller in the error.
    if (!Element(element)) RaiseBadParameter(entry);
    return *Element(element);
}

void AVRibbonButtonSetToolTipTextWithASText_Internal(AVRibbonElement button, ASText text)
{
    Guarded(button, "AVRibbonButtonSetToolTipTextWithASText_Internal").SetToolTipText(Wide(text));
}

void AVRibbonButtonSetDescriptionWithASText_Internal(AVRibbonElement button, ASText text)
{
    Guarded(button, "AVRibbonButtonSetDescriptionWithASText_Internal").SetDescription(Wide(text));
}

// Unlike AVRibbonElementSetTextWithASText_Internal, this raises for a null element and does not
// ask the bar to lay itself out again, so a caption of a different length does not by itself cause
// a new layout here.
void AVRibbonButtonSetTextWithASText_Internal(AVRibbonElement button, ASText text)
{
    Guarded(button, "AVRibbonButtonSetTextWithASText_Internal").SetText(Wide(text));
}

void AVRibbonButtonSetToolTipText_Internal(AVRibbonElement button, const char* text)
{
    Guarded(button, "AVRibbonButtonSetToolTipText_Internal").SetToolTipText(Ansi(text));
}

void AVRibbonButtonSetDescription_Internal(AVRibbonElement button, const char* text)
{
    Guarded(button, "AVRibbonButtonSetDescription_Internal").SetDescription(Ansi(text));
}

void AVRibbonButtonSetText_Internal(AVRibbonElement button, const char* text)
{
    Guarded(button, "AVRibbonButtonSetText_Internal").SetText(Ansi(text));
}

// The large flag picks which of the element's two image indexes is read. A null element answers
// -1.
ASInt32 AVRibbonButtonGetImageIndex_Internal(AVRibbonElement button, ASInt32 large)
{
    return Element(button) ? Element(button)->GetImageIndex(large != 0) : -1;
}

// Stores the index as given, without copying an image or checking a list. The image has to be in
// the list the element draws from already; the SetSmallImage and SetLargeImage entries are the
// ones that take a list.
void AVRibbonButtonSetImageIndex_Internal(AVRibbonElement button, ASInt32 index, ASInt32 large)
{
    if (Element(button)) Element(button)->SetImageIndex(index, large != 0);
}

void AVRibbonButtonSetDefaultCommand_Internal(AVRibbonElement button, ASInt32 on)
{
    if (auto* b = As<RibbonButton>(button)) b->SetDefaultCommand(on != 0);
}

void AVRibbonButtonSetCanBeAddedToQAT_Internal(AVRibbonElement button, ASInt32 on)
{
    // Needs a CVxAVRibbonButton, not just a RibbonButton: the plain RibbonButton sub-items that
    // AddMenuItems makes are ignored here.
    if (auto* b = As<CVxAVRibbonButton>(button)) b->SetCanBeAddedToQAT(on);
}

// Any element.

void AVRibbonElementSetKeys_Internal(AVRibbonElement element, const char* keys)
{
    if (Element(element)) Element(element)->SetKeys(Ansi(keys));
}

void AVRibbonElementSetToolTipText_Internal(AVRibbonElement element, const char* text)
{
    if (Element(element)) Element(element)->SetToolTipText(Ansi(text));
}

void AVRibbonElementSetDescription_Internal(AVRibbonElement element, const char* text)
{
    if (Element(element)) Element(element)->SetDescription(Ansi(text));
}

void AVRibbonElementSetToolTipTextWithASText_Internal(AVRibbonElement element, ASText text)
{
    if (Element(element)) Element(element)->SetToolTipText(Wide(text));
}

void AVRibbonElementSetDescriptionWithASText_Internal(AVRibbonElement element, ASText text)
{
    if (Element(element)) Element(element)->SetDescription(Wide(text));
}

void AVRibbonElementSetTextWithASText_Internal(AVRibbonElement element, ASText text)
{
    if (Element(element)) Element(element)->SetText(Wide(text));
    // A new text can change the element's width, so the bar is laid out again. This runs even when
    // the element was null and nothing changed.
    Relayout();
}

void AVRibbonElementSetText_Internal(AVRibbonElement element, const char* text)
{
    if (Element(element)) Element(element)->SetText(Ansi(text));
    Relayout();
}

// Buttons groups.

AVRibbonElement AVRibbonButtonsGroupNew_Internal()
{
    // The null message makes a failure answer null instead of raising.
    return Create("CVxAVRibbonButtonsGroup", "AVRibbonButtonsGroupNew_Internal", nullptr,
                  [] { return std::make_unique<vx::ribbon::RibbonButtonsGroup>(); });
}

// Finds the group's record by the element's address, then looks for the atom among that record's
// sub-items. A group the main bar does not know has no record, so the answer is null even if the
// button exists.
AVElementResource AVRibbonButtonsGroupGetButton_Internal(AVRibbonElement group, Atom element)
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    CVxAVElementResource* record = bar && Element(group) ? bar->FindByElement(Element(group)) : nullptr;
    CVxAVElementResource* found = record ? record->FindSubItem(element) : nullptr;
    return found ? found->Handle() : nullptr;
}

// Hands the button to the group and answers the handle of its new record. On success the button
// belongs to the bar's side and the caller must not destroy it; on null it is still the caller's.
AVElementResource AVRibbonButtonsGroupAddButton_Internal(AVRibbonElement group, Atom element, AVRibbonElement button)
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    if (!bar || !Element(group) || !Element(button)) return nullptr;
    // The pointer is wrapped after the checks, so that an early return leaves the button alone.
    std::unique_ptr<RibbonElement> owned(Element(button));
    // std::move by itself moves nothing. The release below relies on AddGroupButton leaving owned
    // filled when it declines the button; if it emptied the pointer on that path too, the caller
    // would be left with a handle to a deleted element.
    CVxAVElementResource* record = bar->AddGroupButton(*Element(group), element, std::move(owned));
    // A button the group did not take stays the caller's.
    if (!record) owned.release();
    return record ? record->Handle() : nullptr;
}

// Check boxes and radio buttons.

AVRibbonElement AVRibbonCheckBoxNewWithASText_Internal(ASText caption, ASInt32 commandId)
{
    return Create("CVxAVRibbonCheckBox", "AVRibbonCheckBoxNewWithASText_Internal", "Cannot create new ribbon checkbox.",
                  [&] { return std::make_unique<vx::ribbon::RibbonCheckBox>(CommandId(commandId), Wide(caption)); });
}

AVRibbonElement AVRibbonCheckBoxNew_Internal(const char* caption, ASInt32 commandId)
{
    const CCT2ASText text(Ansi(caption).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonCheckBoxNewWithASText_Internal)(text.Get(), commandId);
}

void AVRibbonCheckBoxSetToolTipTextWithASText_Internal(AVRibbonElement checkBox, ASText text)
{
    Guarded(checkBox, "AVRibbonCheckBoxSetToolTipTextWithASText_Internal").SetToolTipText(Wide(text));
}

void AVRibbonCheckBoxSetDescriptionWithASText_Internal(AVRibbonElement checkBox, ASText text)
{
    Guarded(checkBox, "AVRibbonCheckBoxSetDescriptionWithASText_Internal").SetDescription(Wide(text));
}

// Goes through the ASText entry, so a null check box raises under that entry's name and not under
// this one's.
void AVRibbonCheckBoxSetToolTipText_Internal(AVRibbonElement checkBox, const char* text)
{
    const CCT2ASText wide(Ansi(text).c_str());
    VX_ENTRY(gZevaDoriHFT, AVRibbonCheckBoxSetToolTipTextWithASText_Internal)(checkBox, wide.Get());
}

void AVRibbonCheckBoxSetDescription_Internal(AVRibbonElement checkBox, const char* text)
{
    const CCT2ASText wide(Ansi(text).c_str());
    VX_ENTRY(gZevaDoriHFT, AVRibbonCheckBoxSetDescriptionWithASText_Internal)(checkBox, wide.Get());
}

void AVRibbonCheckBoxSetSmallImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    // The check box image and key entries call the general ones through the table and not
    // directly, so they use whatever function stands in that slot at the time of the call.
    VX_ENTRY(gZevaDoriHFT, AVRibbonButtonSetSmallImage_Internal)(element, list, index);
}

void AVRibbonCheckBoxSetLargeImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    VX_ENTRY(gZevaDoriHFT, AVRibbonButtonSetLargeImage_Internal)(element, list, index);
}

void AVRibbonCheckBoxSetKeys_Internal(AVRibbonElement element, const char* keys)
{
    VX_ENTRY(gZevaDoriHFT, AVRibbonElementSetKeys_Internal)(element, keys);
}

AVRibbonElement AVRibbonRadioButtonNewWithASText_Internal(ASText caption, ASInt32 commandId)
{
    return Create("CVxAVRibbonRadioButton", "AVRibbonRadioButtonNewWithASText_Internal", nullptr,
                  [&] { return std::make_unique<vx::ribbon::RibbonRadioButton>(CommandId(commandId), Wide(caption)); });
}

AVRibbonElement AVRibbonRadioButtonNew_Internal(const char* caption, ASInt32 commandId)
{
    // The conversion stands outside the try, so a failure in making the text passes up; failures
    // of the table call itself are logged and answered with null.
    const CCT2ASText text(Ansi(caption).c_str());
    try {
        return VX_ENTRY(gZevaDoriHFT, AVRibbonRadioButtonNewWithASText_Internal)(text.Get(), commandId);
    } catch (...) {
        vx::LogHandledException("CVxAVRibbonRadioButton", "AVRibbonRadioButtonNew_Internal", __LINE__);
        return nullptr;
    }
}

// Combo boxes.

AVRibbonElement AVRibbonComboBoxNewWithASText_Internal(ASInt32 hasEdit, ASInt32 width, ASInt32 commandId, ASText label)
{
    return Create("CVxAVRibbonComboBox", "AVRibbonComboBoxNewWithASText_Internal", nullptr, [&] {
        return std::make_unique<CVxAVRibbonComboBox>(CommandId(commandId), hasEdit != 0, width, Wide(label));
    });
}

AVRibbonElement AVRibbonComboBoxNew_Internal(ASInt32 hasEdit, ASInt32 width, ASInt32 commandId, const char* label)
{
    const CCT2ASText text(Ansi(label).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxNewWithASText_Internal)(hasEdit, width, commandId, text.Get());
}

AVRibbonElement AVRibbonFontComboBoxNew_Internal(ASInt32 fontTypes, unsigned char charSet, unsigned char pitchAndFamily, ASInt32 width)
{
    return Create("CVxAVRibbonFontComboBox", "AVRibbonFontComboBoxNew_Internal", nullptr, [&] {
        // There is no command id parameter, so -1 is passed on and each font combo box gets a
        // newly allocated id. Two of them therefore do not share an id the way elements made with
        // the same explicit id do.
        return std::make_unique<vx::ribbon::RibbonFontComboBox>(CommandId(-1), fontTypes, charSet, pitchAndFamily, width);
    });
}

// Answers what the combo box's AddItem gives, or -1 when the handle is not a combo box.
ASInt32 AVRibbonComboBoxAddItemWithASText_Internal(AVRibbonElement comboBox, ASText text)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    return combo ? combo->AddItem(Wide(text)) : -1;
}

ASInt32 AVRibbonComboBoxAddItem_Internal(AVRibbonElement comboBox, const char* text)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    return combo ? combo->AddItem(PdfText(text)) : -1;
}

ASInt32 AVRibbonComboBoxAddItemWithData_Internal(AVRibbonElement comboBox, const char* text, intptr_t data)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    // The data travels as an unsigned integer of the same size, so a negative value comes back
    // unchanged from AVRibbonComboBoxGetItemData_Internal after the reverse cast.
    return combo ? combo->AddItem(PdfText(text), static_cast<std::uintptr_t>(data)) : -1;
}

ASInt32 AVRibbonComboBoxSelectItem_Internal(AVRibbonElement comboBox, ASInt32 index)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    // Echoes the index on success and gives -1 otherwise: selecting 2 answers 2 if the combo box
    // accepts it, and -1 if it refuses or the handle is of another kind.
    return combo && combo->SelectItem(index) ? index : -1;
}

void AVRibbonComboBoxRemoveAllItems_Internal(AVRibbonElement comboBox)
{
    if (auto* combo = As<RibbonComboBox>(comboBox)) combo->RemoveAllItems();
}

ASBool AVRibbonComboBoxSelectItemByText_Internal(AVRibbonElement comboBox, const char* text)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    return combo && combo->SelectItem(Ansi(text));
}

ASBool AVRibbonComboBoxSelectItemWithASText_Internal(AVRibbonElement comboBox, ASText text)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    return combo && combo->SelectItem(Wide(text));
}

ASBool AVRibbonComboBoxSelectItemByData_Internal(AVRibbonElement comboBox, intptr_t data)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    return combo && combo->SelectItemByData(static_cast<std::uintptr_t>(data));
}

ASInt32 AVRibbonComboBoxGetCurSel_Internal(AVRibbonElement comboBox)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    return combo ? combo->GetCurSel() : -1;
}

intptr_t AVRibbonComboBoxGetItemData_Internal(AVRibbonElement comboBox, ASInt32 index)
{
    auto* combo = As<RibbonComboBox>(comboBox);
    // A 0 can mean either that the handle is not a combo box or that the item's data is 0, so
    // callers who need to tell them apart should not store 0.
    return combo ? static_cast<intptr_t>(combo->GetItemData(index)) : 0;
}

void AVRibbonComboBoxEnableDropDownListResize_Internal(AVRibbonElement comboBox, ASInt32 on)
{
    if (auto* combo = As<RibbonComboBox>(comboBox)) combo->EnableDropDownListResize(on != 0);
}

void AVRibbonComboBoxEnableAutoComplete_Internal(AVRibbonElement comboBox, ASInt32 on)
{
    if (auto* combo = As<RibbonComboBox>(comboBox)) combo->EnableAutoComplete(on != 0);
}

// Asks for the CVxAVRibbonComboBox class, where the other combo box entries accept any
// RibbonComboBox; a combo box of another class is ignored.
void AVRibbonComboBoxInitDropdownHeight_Internal(AVRibbonElement comboBox, Atom key)
{
    if (auto* combo = As<CVxAVRibbonComboBox>(comboBox)) combo->InitDropdownHeight(key);
}

// Edit boxes.

AVRibbonElement AVRibbonEditNewWithASText_Internal(ASInt32 commandId, ASInt32 width, ASText label)
{
    return Create("CVxAVRibbonEdit", "AVRibbonEditNewWithASText_Internal", nullptr,
                  [&] { return std::make_unique<CVxAVRibbonEdit>(CommandId(commandId), width, Wide(label), -1); });
}

AVRibbonElement AVRibbonEditNew_Internal(ASInt32 commandId, ASInt32 width, const char* label)
{
    const CCT2ASText text(Ansi(label).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonEditNewWithASText_Internal)(commandId, width, text.Get());
}

void AVRibbonEditSetRange_Internal(AVRibbonElement edit, double minimum, double maximum, double step)
{
    if (auto* e = As<CVxAVRibbonEdit>(edit)) e->SetRange(minimum, maximum, step);
}

// Copies one image into the small image list of the element's category and points the element at
// the copy. Answers 1 on success and 0 otherwise. The element must have been put in a category
// first, since that is where the list lives. A repeated call appends a further image and does not
// replace the earlier one.
ASInt32 AVRibbonEditSetImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    RibbonElement* edit = Element(element);
    const RibbonImageList* images = Images(list);
    vx::ribbon::RibbonCategory* category = edit ? edit->GetCategory() : nullptr;
    if (!category || !images || images->Count() == 0) return 0;
    // An index past the end falls back to the last image: with 4 images, index 9 becomes min(9, 3)
    // = 3. The empty list was ruled out above, because Count() - 1 would then be -1.
    const RibbonImage* image = images->Get(std::min(index, images->Count() - 1));
    const int added = image ? category->GetImageList(false).Append(*image) : -1;
    if (added < 0) return 0;
    // The index stored is the position in the category's list, not the one in the caller's list.
    // If the category held 6 images, the first append would normally land at 6 whatever index was
    // passed in.
    edit->SetImageIndex(added, false);
    return 1;
}

void AVRibbonEditSetValue_Internal(AVRibbonElement edit, double value)
{
    if (auto* e = As<CVxAVRibbonEdit>(edit)) e->SetValue(value);
}

// Answers 0.0 for a handle that is not a CVxAVRibbonEdit, which looks the same as an edit whose
// value is 0.
double AVRibbonEditGetValue_Internal(AVRibbonElement edit)
{
    auto* e = As<CVxAVRibbonEdit>(edit);
    return e ? e->GetValue() : 0.0;
}

void AVRibbonEditSetDecimalPlaces_Internal(AVRibbonElement edit, ASInt32 count)
{
    if (auto* e = As<CVxAVRibbonEdit>(edit)) e->SetDecimalPlaces(count);
}

void AVRibbonEditSetStep_Internal(AVRibbonElement edit, double step)
{
    if (auto* e = As<CVxAVRibbonEdit>(edit)) e->SetStep(step);
}

// Sets the content of the edit field through SetEditText; the general
// AVRibbonElementSetText_Internal calls SetText instead. The answer tells whether the handle was
// an edit, not whether the text was accepted.
ASBool AVRibbonEditSetText_Internal(AVRibbonElement edit, const char* text)
{
    auto* e = As<vx::ribbon::RibbonEdit>(edit);
    if (!e) return false;
    e->SetEditText(Ansi(text));
    return true;
}

ASInt32 AVRibbonEditSetTextWithASText_Internal(AVRibbonElement edit, ASText text)
{
    auto* e = As<vx::ribbon::RibbonEdit>(edit);
    if (!e) return 0;
    e->SetEditText(Wide(text));
    return 1;
}

void AVRibbonEditSetValidCharsWithASText_Internal(AVRibbonElement edit, ASText chars)
{
    if (auto* e = As<CVxAVRibbonEdit>(edit)) e->SetValidChars(Wide(chars));
}

// Galleries.

AVRibbonElement AVRibbonPaletteButtonNewWithASText_Internal(ASText caption, ASInt32 commandId)
{
    return Create("CVxAVRibbonPaletteButton", "AVRibbonPaletteButtonNewWithASText_Internal",
                  "Cannot create new palette ribbon button.",
                  [&] { return std::make_unique<CVxAVRibbonPaletteButton>(CommandId(commandId), Wide(caption)); });
}

AVRibbonElement AVRibbonPaletteButtonNew_Internal(const char* caption, ASInt32 commandId)
{
    const CCT2ASText text(Ansi(caption).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonPaletteButtonNewWithASText_Internal)(text.Get(), commandId);
}

// The image taken as it is (no fallback) into the category's list.
void SetPaletteImage(AVRibbonElement element, AVRibbonImageList list, ASInt32 index, bool large)
{
    RibbonElement* button = Element(element);
    const RibbonImageList* images = Images(list);
    vx::ribbon::RibbonCategory* category = button ? button->GetCategory() : nullptr;
    // An index at or past the end gives no image and the call does nothing, where
    // AVRibbonEditSetImage_Internal would take the last one: with 4 images, index 9 is ignored
    // here.
    const RibbonImage* image = images && index < images->Count() ? images->Get(index) : nullptr;
    if (!category || !image) return;
    // The large flag must choose the same list for the append and for SetImageIndex below, since
    // the position returned has a meaning in that one list alone.
    const int added = category->GetImageList(large).Append(*image);
    if (added >= 0) button->SetImageIndex(added, large);
}

void AVRibbonPaletteButtonSetSmallImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    SetPaletteImage(element, list, index, false);
}

void AVRibbonPaletteButtonSetLargeImage_Internal(AVRibbonElement element, AVRibbonImageList list, ASInt32 index)
{
    SetPaletteImage(element, list, index, true);
}

AVRibbonImageList AVRibbonPaletteButtonGetImages_Internal(AVRibbonElement button)
{
    auto* palette = As<vx::ribbon::RibbonPaletteButton>(button);
    // The handle is the address of the list that GetImages refers to, not a copy, so the caller
    // sees later changes and must not free it or use it after the button is gone.
    return palette ? reinterpret_cast<AVRibbonImageList>(&palette->GetImages()) : nullptr;
}

// Replaces images, names and values in the given gallery and in the other galleries with the same
// command id. The names and data arrays may be null; when given, they must hold at least as many
// entries as the list has images, since the image count drives the loop. The answer is 1 on both
// paths, so it does not tell whether anything was replaced.
ASInt32 AVRibbonPaletteButtonReplacePalette_Internal(AVRibbonElement button, AVRibbonImageList list,
                                                     const wchar_t* const* names, const ASInt32* data)
{
    auto* palette = As<vx::ribbon::RibbonPaletteButton>(button);
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    if (!palette || !Images(list)) return 1;
    // Works on a copy of the list, because the caller may pass the handle from
    // AVRibbonPaletteButtonGetImages_Internal. The palette would otherwise be reading the very
    // list it is replacing.
    const RibbonImageList images = *Images(list);
    std::vector<std::wstring> texts;
    std::vector<std::uintptr_t> values;
    for (int i = 0; i < images.Count(); ++i) {
        texts.push_back(names && names[i] ? names[i] : L"");
        // The 32-bit value is sign-extended when widened, so -1 becomes the largest uintptr_t and
        // still reads as -1 when cast back. Without a data array the value is 0.
        values.push_back(data ? static_cast<std::uintptr_t>(data[i]) : 0);
    }
    std::vector<RibbonElement*> targets{palette};
    // The same command can appear in several places of the ribbon, and these copies have to show
    // the same gallery.
    if (bar) targets = bar->GetElementsByID(palette->GetID());
    // The lookup overwrote the starting list, so a palette the bar does not know yet has to be
    // added back. The find keeps one already listed from being replaced twice.
    if (std::find(targets.begin(), targets.end(), palette) == targets.end()) targets.push_back(palette);
    // Elements sharing the id can be of other kinds, for instance a plain button, and the cast
    // skips those.
    for (RibbonElement* target : targets)
        if (auto* same = dynamic_cast<vx::ribbon::RibbonPaletteButton*>(target)) same->ReplacePalette(images, texts, values);
    return 1;
}

void AVRibbonPaletteButtonAddGroup_Internal(AVRibbonElement button, const char* title, ASUns32 resourceId,
                                            ASInt32 imageWidth, AVResourceModule module)
{
    auto* palette = As<vx::ribbon::RibbonPaletteButton>(button);
    if (!palette) return;
    const RibbonImageList strip = CVxAVRibbonImages::LoadSingle(
        static_cast<int>(resourceId), reinterpret_cast<const vx::fw::ResourceModule*>(module));
    // The group is built from the first image of the loaded strip, with imageWidth passed along to
    // divide it. If the resource yields no image, no group is added.
    if (const RibbonImage* image = strip.Get(0)) palette->AddGroup(Ansi(title), *image, imageWidth);
}

void AVRibbonPaletteButtonSelectItem_Internal(AVRibbonElement button, ASInt32 index)
{
    if (auto* palette = As<vx::ribbon::RibbonPaletteButton>(button)) palette->SelectItem(index);
}

void AVRibbonPaletteButtonSetIconsInRow_Internal(AVRibbonElement button, ASInt32 count)
{
    if (auto* palette = As<vx::ribbon::RibbonPaletteButton>(button)) palette->SetIconsInRow(count);
}

ASInt32 AVRibbonPaletteButtonGetIconsInRow_Internal(AVRibbonElement button)
{
    auto* palette = As<vx::ribbon::RibbonPaletteButton>(button);
    return palette ? palette->GetIconsInRow() : -1;
}

AVMenu AVRibbonPaletteButtonNewMenu_Internal(AVRibbonElement button, const char* title, const char* name, ASInt32 flags)
{
    auto* palette = As<CVxAVRibbonPaletteButton>(button);
    // The kind is checked before the menu is made, so a wrong handle does not leave an unused menu
    // behind.
    if (!palette) return nullptr;
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)(title, name, flags);
    // The menu is added through the menubar entry before the palette is told to show it. The
    // handle returned is the same menu, so the caller can go on to fill it.
    VX_ENTRY(gZevaDoriHFT, AVMenubarAddMenu_Internal)(menu, 0);
    palette->SetShownMenu(CVxAVMenu::FromHandle(menu));
    return menu;
}

void AVRibbonPaletteButtonSetMenu_Internal(AVRibbonElement button, AVMenu menu)
{
    if (auto* palette = As<CVxAVRibbonPaletteButton>(button)) palette->SetMenu(CVxAVMenu::FromHandle(menu));
}

void AVRibbonPaletteButtonSetPopupMode_Internal(AVRibbonElement button, ASInt32 mode)
{
    if (auto* palette = As<CVxAVRibbonPaletteButton>(button)) palette->SetPopupMode(mode);
}

// Colour buttons.

AVRibbonElement AVRibbonColorButtonNewWithASText_Internal(ASText caption, ASUns32 colour, ASInt32 commandId,
                                                          ASInt32 type)
{
    return Create("CVxAVRibbonColorButton", "AVRibbonColorButtonNewWithASText_Internal", nullptr, [&] {
        return std::make_unique<CVxAVRibbonColorButton>(CommandId(commandId), Wide(caption), RibbonColour{colour}, type);
    });
}

AVRibbonElement AVRibbonColorButtonNew_Internal(const char* caption, ASUns32 colour, ASInt32 commandId, ASInt32 type)
{
    const CCT2ASText text(Ansi(caption).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonColorButtonNewWithASText_Internal)(text.Get(), colour, commandId, type);
}

void AVRibbonColorButtonSetColor_Internal(AVRibbonElement button, ASUns32 colour)
{
    if (auto* b = As<vx::ribbon::RibbonColourButton>(button)) {
        b->SetColour(RibbonColour{colour});
        // The new colour is stored first and then drawn; without the redraw the button would go on
        // showing the old one until something else repainted it.
        b->Redraw();
    }
}

ASUns32 AVRibbonColorButtonGetColor_Internal(AVRibbonElement button)
{
    auto* b = As<vx::ribbon::RibbonColourButton>(button);
    // A 0 is also a possible colour value, so it does not prove that the handle was of another
    // kind.
    return b ? b->GetColour().ref : 0;
}

// Labels, hyperlinks, separators.

AVRibbonElement AVRibbonLabelNewWithASText_Internal(ASText text, ASInt32 multiLine)
{
    return Create("CVxAVRibbonLabel", "AVRibbonLabelNewWithASText_Internal", "Cannot create new ribbon label.",
                  [&] { return std::make_unique<vx::ribbon::RibbonLabel>(Wide(text), multiLine != 0); });
}

AVRibbonElement AVRibbonLabelNew_Internal(const char* text, ASInt32 multiLine)
{
    const CCT2ASText wide(Ansi(text).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonLabelNewWithASText_Internal)(wide.Get(), multiLine);
}

AVRibbonElement AVRibbonHyperlinkNewWithASText_Internal(ASInt32 commandId, ASText text, ASText link)
{
    return Create("CVxAVRibbonHyperlink", "AVRibbonHyperlinkNewWithASText_Internal", "Cannot create new ribbon hyperlink.",
                  [&] { return std::make_unique<CVxAVRibbonHyperlink>(CommandId(commandId), Wide(text), Wide(link)); });
}

AVRibbonElement AVRibbonHyperlinkNew_Internal(ASInt32 commandId, const char* text, const char* link)
{
    // Each text has its own named holder, and both must stay alive until the table call below has
    // returned.
    const CCT2ASText wideText(Ansi(text).c_str());
    const CCT2ASText wideLink(Ansi(link).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVRibbonHyperlinkNewWithASText_Internal)(commandId, wideText.Get(),
                                                                                  wideLink.Get());
}

ASInt32 AVRibbonHyperlinkOpenLink_Internal(AVRibbonElement hyperlink)
{
    auto* link = As<vx::ribbon::RibbonHyperlink>(hyperlink);
    // Gives 1 when the link was opened, and 0 when opening failed or the handle is not a
    // hyperlink.
    return link && link->OpenLink();
}

AVRibbonElement AVRibbonSeparatorNew_Internal(ASInt32 horizontal)
{
    return Create("CVxAVRibbonSeparator", "AVRibbonSeparatorNew_Internal", nullptr,
                  [&] { return std::make_unique<vx::ribbon::RibbonSeparator>(horizontal != 0); });
}

// Tab buttons.

AVRibbonElement AVRibbonTabButtonNewWithASText_Internal(ASText caption, AVRibbonIcon icon, ASInt32 commandId)
{
    // The icon handed in becomes the button's.
    std::unique_ptr<RibbonImage> image(reinterpret_cast<RibbonImage*>(icon));
    // The image is freed when this function returns, whether or not the button was made, so the
    // constructor gets a pointer that is good for the length of the call and has to copy what it
    // keeps. The caller must not use the icon handle again.
    return Create("CVxAVRibbonTabButton", "AVRibbonTabButtonNewWithASText_Internal", "Cannot create new ribbon tab button.",
                  [&] { return std::make_unique<CVxAVRibbonTabButton>(CommandId(commandId), Wide(caption), image.get()); });
}

void AVRibbonTabButtonSetTextWithASText_Internal(AVRibbonElement button, ASText caption, AVRibbonIcon icon)
{
    auto* tab = As<CVxAVRibbonTabButton>(button);
    // The icon is taken over before the kind is checked, so it is freed even when the handle turns
    // out not to be a tab button and the call changes nothing.
    std::unique_ptr<RibbonImage> image(reinterpret_cast<RibbonImage*>(icon));
    if (!tab) return;
    tab->SetText(Wide(caption));
    // No icon given: the button shows none.
    if (image) tab->SetIcon(*image);
    else tab->ClearIcon();
    // Uses the bar the tab sits in, not the main bar as Relayout does. A tab button not yet placed
    // in a bar has nothing to lay out.
    if (vx::ribbon::RibbonBar* bar = tab->GetBar()) bar->ForceRecalcLayout();
}

void AVRibbonTabButtonUpdateHighlight_Internal(AVRibbonElement element, ASInt32 x, ASInt32 y)
{
    if (auto* tab = As<CVxAVRibbonTabButton>(element))
        tab->UpdateHighlight({static_cast<ASInt16>(x), static_cast<ASInt16>(y)});
}

// Floaties.

CVxAVRibbonFloaty* Floaty(AVRibbonFloaty floaty)
{
    return reinterpret_cast<CVxAVRibbonFloaty*>(floaty);
}

// The floaty belongs to the caller until AVRibbonFloatyShow_Internal passes it to the bar. It is a
// type of its own, not handled through Element, so the element entries must not be given its
// handle.
AVRibbonFloaty AVRibbonFloatyNew_Internal(ASInt32 oneRow)
{
    std::unique_ptr<CVxAVRibbonFloaty> floaty;
    try {
        floaty = std::make_unique<CVxAVRibbonFloaty>();
        floaty->SetOneRow(oneRow != 0);
    } catch (...) {
        vx::LogHandledException("CVxAVRibbonFloaty", "AVRibbonFloatyNew_Internal", __LINE__);
        // Frees the half-prepared floaty before the raise leaves the function, for instance when
        // SetOneRow threw after the object had been made.
        floaty.reset();
        frame_entry::RaiseCannotCreate("Cannot create new ribbon floaty.", "AVRibbonFloatyNew_Internal");
    }
    return reinterpret_cast<AVRibbonFloaty>(floaty.release());
}

void AVRibbonFloatyShow_Internal(AVRibbonFloaty floaty, ASInt32 x, ASInt32 y)
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    // A floaty shown once belongs to its window, which frees it when it closes.
    if (!Floaty(floaty) || Floaty(floaty)->IsHeld() || !bar) return;
    // Commands added earlier were stored as bare ids, possibly before there was a bar. Setting
    // them again together with the bar lets the floaty match them to the bar's elements, and this
    // must come before the ownership passes on in the next line.
    Floaty(floaty)->SetCommands(*bar, Floaty(floaty)->GetCommands());
    // The unique_ptr gives the floaty away, so the caller must not free it afterwards. If one of
    // the checks above fails, it stays the caller's. The position is cut to 16 bits as in the tab
    // button entry.
    bar->ShowFloaty(std::unique_ptr<vx::ribbon::RibbonFloaty>(Floaty(floaty)), {static_cast<ASInt16>(x), static_cast<ASInt16>(y)});
}

void AVRibbonFloatyAddCommand_Internal(AVRibbonFloaty floaty, Atom element)
{
    CVxAVRibbonBar* bar = CVxAVRibbonBar::Main();
    if (!Floaty(floaty)) return;
    // kNoAtom adds command 0 and needs no bar, so it is handled before the bar is checked.
    if (element == kNoAtom) {
        Floaty(floaty)->AddCommand(0);
        return;
    }
    if (!bar) return;
    // Backstage elements are searched first, so an atom known in both places gives the backstage
    // record's command id. An atom found in neither is ignored.
    const CVxAVElementResource* record = bar->FindBackstageElement(element);
    if (!record) record = bar->FindElement(element);
    if (record) Floaty(floaty)->AddCommand(record->commandId);
}

}  // namespace

// Puts the functions above into their slots. They have internal linkage, so this is how they are
// reached from outside; a new entry needs its own line here, and its signature has to agree with
// the one the table expects.
void InstallRibbonElementEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementDestroy_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetMenu_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetSmallImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetLargeImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetToolTipText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetDescription_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonsGroupNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonsGroupGetButton_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonsGroupAddButton_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonFontComboBoxNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetToolTipText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetDescription_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonSetSmallImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonSetLargeImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonGetImages_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonReplacePalette_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonColorButtonNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonLabelNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonGetImageIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetImageIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetKeys_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetDefaultCommand_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetRange_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetValue_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditGetValue_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetToolTipText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetDescription_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetDecimalPlaces_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetStep_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonAddGroup_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonHyperlinkNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonHyperlinkOpenLink_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonNewMenu_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonSetMenu_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonSetPopupMode_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetSmallImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetLargeImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxAddItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxSelectItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxRemoveAllItems_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxSelectItemByText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonSelectItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonColorButtonSetColor_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonColorButtonGetColor_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetKeys_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxAddItemWithData_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxGetCurSel_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxGetItemData_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonRadioButtonNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonSeparatorNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxEnableDropDownListResize_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxSelectItemByData_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonSetIconsInRow_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonGetIconsInRow_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxEnableAutoComplete_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxInitDropdownHeight_Internal);
    // The 8-bit creations and check box text entries look up their ASText partners in these slots
    // when they are called, so dropping one of these lines would break the 8-bit form as well.
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetToolTipTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetDescriptionWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonPaletteButtonNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonLabelNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetToolTipTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonCheckBoxSetDescriptionWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonHyperlinkNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxAddItemWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonComboBoxSelectItemWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetToolTipTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetDescriptionWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonColorButtonNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonElementSetTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonFloatyNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonFloatyShow_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonFloatyAddCommand_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonEditSetValidCharsWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonTabButtonNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonTabButtonSetTextWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonRadioButtonNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonTabButtonUpdateHighlight_Internal);
    VX_SET_TYPED_ENTRY(t, AVRibbonButtonSetCanBeAddedToQAT_Internal);
}
