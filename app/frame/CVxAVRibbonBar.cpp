/*
 * Keeps a tree of records beside the ribbon toolkit's own objects, so that categories, panels and
 * elements can be found by atom or command id and carry callbacks. The toolkit objects do the
 * drawing and are owned elsewhere; the records hold bare pointers to them, so both sides have to
 * be changed together and at matching indexes. Commands arrive as ids, are looked up in the
 * records and run the callbacks stored there. Changes to visible content end in ForceRecalcLayout.
 * The static counters and s_main are shared by all bars.
 */
#include "CVxAVRibbonBar.h"

#include <algorithm>

#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "CVxAVMenu.h"
#include "CVxAVRibbonPaletteButton.h"
#include "VxGuard.h"

namespace {

constexpr const char* kSource = "CVxAVRibbonBar";

using vx::ribbon::RibbonElement;

template <class List, class Item>
Item* InsertRecord(List& list, std::unique_ptr<Item> record, int index)
{
    // The list owns the record, while callers keep this pointer; it stays valid when the list
    // grows, because the record itself does not move.
    Item* raw = record.get();
    // With three entries, index 3 inserts at the end, and 4 or -1 appends as well.
    const bool append = index < 0 || static_cast<size_t>(index) > list.size();
    list.insert(append ? list.end() : list.begin() + index, std::move(record));
    return raw;
}

}  // namespace

CVxAVRibbonBar* CVxAVRibbonBar::s_main = nullptr;
int CVxAVRibbonBar::s_runtimeCounter = CVxAVRibbonBar::kFirstRuntimeId;
int CVxAVRibbonBar::s_launchCounter = CVxAVRibbonBar::kFirstLaunchId;
int CVxAVRibbonBar::s_contextCounter = CVxAVRibbonBar::kFirstContextId;

CVxAVRibbonBar::CVxAVRibbonBar() = default;

CVxAVRibbonBar::~CVxAVRibbonBar()
{
    // AllocateRibbonCommandID searches the bar behind s_main, so the pointer must not outlive it.
    if (s_main == this) s_main = nullptr;
    // The records go before the elements they point to.
    m_categoryRecords.clear();
    m_backstage.clear();
    m_tabRow.clear();
}

vx::ribbon::RibbonImageList CVxAVRibbonBar::LoadImageList(int resourceId, int cellSize) const
{
    // The empty list is not cached, so images appear once a loader has been set.
    if (!m_loadImages) return vx::ribbon::RibbonImageList({cellSize, cellSize});
    // The key is resource and cell size together: the same resource at 16 and at 32 is loaded
    // twice, and each result is then reused.
    const auto [entry, added] = m_imageLists.try_emplace({resourceId, cellSize});
    if (added) entry->second = m_loadImages(resourceId, cellSize);
    return entry->second;
}

// Categories.

CVxAVRibbonCategory* CVxAVRibbonBar::FindCategory(Atom atom) const
{
    for (const auto& record : m_categoryRecords)
        if (record->name == atom) return record.get();
    return nullptr;
}

// Null for a category that the toolkit has but that was not added through a record.
CVxAVRibbonCategory* CVxAVRibbonBar::FindCategoryRecord(const vx::ribbon::RibbonCategory* category) const
{
    for (const auto& record : m_categoryRecords)
        if (record->category == category) return record.get();
    return nullptr;
}

int CVxAVRibbonBar::GetCategoryRecordIndex(Atom atom) const
{
    for (size_t i = 0; i < m_categoryRecords.size(); ++i)
        if (m_categoryRecords[i]->name == atom) return static_cast<int>(i);
    return -1;
}

Atom CVxAVRibbonBar::GetActiveCategoryAtom() const
{
    const CVxAVRibbonCategory* record = FindCategoryRecord(GetActiveCategory());
    return record ? record->name : kNoAtom;
}

CVxAVRibbonCategory* CVxAVRibbonBar::AddCategory(Atom atom, const std::wstring& title, int index)
{
    // A known atom gives back its category as it is; title and index are then ignored.
    if (CVxAVRibbonCategory* existing = FindCategory(atom)) return existing;
    if (atom == kNoAtom || title.empty()) return nullptr;
    // Titles are compared with all categories of the bar, including those without a record.
    for (int i = 0; i < GetCategoryCount(); ++i)
        if (GetCategory(i)->GetName() == title) return nullptr;
    // The pack's category order and the records' order stay the same, so an index past the end
    // appends to both.
    if (index > GetCategoryCount()) index = -1;
    auto record = std::make_unique<CVxAVRibbonCategory>();
    record->name = atom;
    // The base class creates and owns the category; the record just points to it.
    record->category = vx::ribbon::RibbonBar::AddCategory(title, LoadImageList(kCategorySmallImages, 16),
                                                          LoadImageList(kCategoryLargeImages, 32), index);
    return InsertRecord(m_categoryRecords, std::move(record), index);
}

void CVxAVRibbonBar::DeleteCategory(Atom atom)
{
    const int index = GetCategoryRecordIndex(atom);
    if (index < 0) return;
    // Each pass removes panel 0, which ends the loop. Going through RemovePanel also takes the
    // panels' commands off the quick-access toolbar. The reference is dead after the erase below,
    // so the toolkit's category has to be removed before that.
    CVxAVRibbonCategory& record = *m_categoryRecords[static_cast<size_t>(index)];
    while (!record.panels.empty()) RemovePanel(atom, 0);
    RemoveCategory(GetCategoryIndex(record.category));
    m_categoryRecords.erase(m_categoryRecords.begin() + index);
}

void CVxAVRibbonBar::ShowCategory(Atom atom, bool show)
{
    const int index = GetCategoryRecordIndex(atom);
    // The record's index is used as the toolkit's index, which is right only as long as both lists
    // have the same order.
    if (index >= 0 && index < GetCategoryCount()) vx::ribbon::RibbonBar::ShowCategory(index, show);
}

void CVxAVRibbonBar::SetCategoryText(Atom atom, const std::wstring& text)
{
    if (CVxAVRibbonCategory* record = FindCategory(atom)) {
        record->category->SetName(text);
        ForceRecalcLayout();
    }
}

bool CVxAVRibbonBar::IsCategoryActive(Atom atom) const
{
    const CVxAVRibbonCategory* record = FindCategory(atom);
    return record && GetActiveCategory() == record->category;
}

int CVxAVRibbonBar::ActivateCategory(Atom atom)
{
    const CVxAVRibbonCategory* record = FindCategory(atom);
    // An unknown atom also answers 1, so 0 means that a known category did not become active.
    return record ? SetActiveCategory(record->category, false) : 1;
}

bool CVxAVRibbonBar::SetActiveCategory(vx::ribbon::RibbonCategory* category, bool setFocus)
{
    CVxAVRibbonCategory* record = FindCategoryRecord(category);
    if (!record) return false;
    // The procedures run before the switch, so they can fill the category before it is shown.
    // While they run, GetActiveCategoryAtom still names the previous category, and they run even
    // if the switch then fails.
    RunActivationProcedures(*record);
    // The answer says whether the category is now the active one: a hidden category is not.
    const bool activated = vx::ribbon::RibbonBar::SetActiveCategory(category, setFocus);
    ForceRecalcLayout();
    return activated;
}

void CVxAVRibbonBar::RunActivationProcedures(CVxAVRibbonCategory& record)
{
    // A procedure may register further one-shot procedures; those wait for the next activation.
    std::vector<CVxAVRibbonCategory::ActivateProcedure> once;
    // Swapping empties the record's list before the first call, so a procedure can add to that
    // list without disturbing this loop, and none runs twice.
    once.swap(record.activateOnce);
    for (const auto& procedure : once) {
        // Each call has its own guard, so one that throws does not keep the later ones from
        // running.
        try {
            procedure.proc(Handle(), record.name, procedure.clientData);
        } catch (...) {
            vx::LogHandledException(kSource, "CVxAVRibbonBar::SetActiveCategory", __LINE__);
        }
    }
    // The persistent one is guarded as well: nothing a plug-in throws may leave the toolkit's
    // event handling.
    if (!record.activate) return;
    try {
        record.activate->proc(Handle(), record.name, record.activate->clientData);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVRibbonBar::SetActiveCategory", __LINE__);
    }
}

int CVxAVRibbonBar::CallCategoryActivateProc(Atom context)
{
    // No atom stands for the context of the active category.
    if (context == kNoAtom) {
        const CVxAVRibbonCategory* active = FindCategoryRecord(GetActiveCategory());
        context = active ? active->contextAtom : kNoAtom;
    }
    for (const auto& record : m_categoryRecords) {
        // Every category of the context has its persistent procedure called; the one-shot
        // procedures stay queued for a real activation.
        if (record->contextAtom != context || !record->activate) continue;
        try {
            record->activate->proc(Handle(), record->name, record->activate->clientData);
        } catch (...) {
            vx::LogHandledException(kSource, "CVxAVRibbonBar::CallCategoryActivateProc", __LINE__);
        }
    }
    return 1;
}

// Context categories.

CVxAVRibbonCategory* CVxAVRibbonBar::ContextRecord(Atom atom) const
{
    CVxAVRibbonCategory* record = FindCategory(atom);
    // A context id of 0 or more is what marks a context category; an ordinary one gives null here.
    return record && record->contextId >= 0 ? record : nullptr;
}

CVxAVRibbonCategory* CVxAVRibbonBar::AddContextCategory(Atom atom, const std::wstring& name, Atom context,
                                                        const std::wstring& caption)
{
    if (CVxAVRibbonCategory* existing = FindCategory(atom)) return existing;
    if (atom == kNoAtom || context == kNoAtom || name.empty() || caption.empty()) return nullptr;
    int contextId = -1;
    // Categories of one context share its id, so they are shown and hidden together. The first one
    // added for a context draws a new id from the counter, and a second one with the same context
    // atom takes that id over.
    for (const auto& record : m_categoryRecords)
        if (record->contextAtom == context) contextId = record->contextId;
    if (contextId < 0) contextId = s_contextCounter++;
    auto record = std::make_unique<CVxAVRibbonCategory>();
    record->name = atom;
    record->contextAtom = context;
    record->contextId = contextId;
    record->category = vx::ribbon::RibbonBar::AddContextCategory(
        name, caption, contextId, vx::ribbon::RibbonCategoryColour::Red, LoadImageList(kCategorySmallImages, 16),
        LoadImageList(kCategoryLargeImages, 32));
    // The toolkit is given no position for a context category, so the record goes to the end too.
    return InsertRecord(m_categoryRecords, std::move(record), -1);
}

bool CVxAVRibbonBar::ShowContext(CVxAVRibbonCategory& record, Atom atom, bool show)
{
    ShowContextCategories(record.contextId, show);
    if (!show && m_restore != kNoAtom) {
        // The atom is cleared before the switch, because activation runs procedures that may come
        // back here and must not restore a second time.
        const Atom restore = m_restore;
        m_restore = kNoAtom;
        ActivateCategory(restore);
    }
    CallCategoryActivateProc(atom);
    ForceRecalcLayout();
    return true;
}

bool CVxAVRibbonBar::ShowContextCategory(Atom atom, bool show)
{
    // In full-screen mode the request is refused and nothing changes.
    CVxAVRibbonCategory* record = IsFullScreen() ? nullptr : ContextRecord(atom);
    return record && ShowContext(*record, atom, show);
}

bool CVxAVRibbonBar::ActivateContextCategoryOf(Atom atom)
{
    // Refusing the category that is already active also keeps m_restore from naming the category
    // that is about to be hidden.
    if (IsFullScreen() || atom == GetActiveCategoryAtom()) return false;
    CVxAVRibbonCategory* record = ContextRecord(atom);
    if (!record) return false;
    // This has to be read before the switch: afterwards the context category is the active one.
    // ShowContext goes back to it when a context is hidden.
    m_restore = GetActiveCategoryAtom();
    ShowContext(*record, atom, true);
    ActivateContextCategory(record->contextId);
    return true;
}

void CVxAVRibbonBar::SetContextCategoryCaption(Atom context, const std::wstring& text)
{
    // The caption belongs to the context id, which its categories share, so the first match is
    // enough.
    for (const auto& record : m_categoryRecords)
        if (record->contextAtom == context) {
            SetContextCaption(record->contextId, text);
            return;
        }
}

// Panels.

CVxAVRibbonPanel* CVxAVRibbonBar::FindPanel(Atom category, Atom panel) const
{
    const CVxAVRibbonCategory* record = FindCategory(category);
    return record ? record->FindPanel(panel) : nullptr;
}

CVxAVRibbonPanel* CVxAVRibbonBar::AddPanel(Atom category, Atom panel, const std::wstring& name,
                                           std::optional<vx::ribbon::RibbonImage> icon, int index)
{
    CVxAVRibbonCategory* owner = FindCategory(category);
    if (!owner) return nullptr;
    // As with categories, a known atom gives back the existing panel, and name, icon and index are
    // ignored.
    if (CVxAVRibbonPanel* existing = owner->FindPanel(panel)) return existing;
    // An index past the end appends, as it does for elements.
    if (index > static_cast<int>(owner->panels.size())) index = -1;
    auto record = std::make_unique<CVxAVRibbonPanel>();
    record->name = panel;
    // Every panel gets its own launch id, by which ExecuteLaunch and UpdateLaunch recognise it.
    record->launchId = s_launchCounter++;
    record->panel = owner->category->AddPanel(name, std::move(icon), index);
    return InsertRecord(owner->panels, std::move(record), index);
}

void CVxAVRibbonBar::RemovePanel(Atom category, int index)
{
    CVxAVRibbonCategory* owner = FindCategory(category);
    if (!owner || index < 0 || static_cast<size_t>(index) >= owner->panels.size()) return;
    CVxAVRibbonPanel& record = *owner->panels[static_cast<size_t>(index)];
    // The toolbar has to drop the commands while the element records still exist to supply the
    // ids.
    for (const auto& element : record.elements) GetQuickAccessToolbar().RemoveCommand(element->commandId);
    // The toolkit's index is looked up from the panel pointer, so it need not equal the record's
    // index. The erase comes last because it destroys the record that is read here.
    owner->category->RemovePanel(owner->category->GetPanelIndex(record.panel));
    owner->panels.erase(owner->panels.begin() + index);
    ForceRecalcLayout();
}

// Elements.

template <class Visit>
CVxAVElementResource* CVxAVRibbonBar::FindInPanels(const Visit& visit, bool activeCategoryOnly) const
{
    // A visitor returns null to continue; the first record it returns ends the search. Categories,
    // panels and elements are visited in list order, which decides between equal names.
    for (const auto& category : m_categoryRecords) {
        if (activeCategoryOnly && category->category != GetActiveCategory()) continue;
        for (const auto& panel : category->panels)
            for (const auto& element : panel->elements)
                if (CVxAVElementResource* found = visit(*element)) return found;
    }
    return nullptr;
}

CVxAVElementResource* CVxAVRibbonBar::FindElement(Atom category, Atom panel, Atom element) const
{
    const CVxAVRibbonPanel* record = FindPanel(category, panel);
    return record ? record->FindElement(element) : nullptr;
}

CVxAVElementResource* CVxAVRibbonBar::FindHiddenByAtom(Atom atom) const
{
    // Hidden elements are kept per category, but an atom is looked up across all of them.
    for (const auto& category : m_categoryRecords)
        if (CVxAVElementResource* found = CVxAVElementResource::FindIn(category->hidden, &CVxAVElementResource::FindByAtom, atom))
            return found;
    return nullptr;
}

CVxAVElementResource* CVxAVRibbonBar::FindElement(Atom atom) const
{
    // Panels win over the backstage and the backstage over hidden elements when a name occurs in
    // more than one place. The tab row is not searched.
    if (CVxAVElementResource* found = FindInPanels([atom](CVxAVElementResource& r) { return r.FindByAtom(atom); }))
        return found;
    if (CVxAVElementResource* found = FindBackstageElement(atom)) return found;
    return FindHiddenByAtom(atom);
}

CVxAVElementResource* CVxAVRibbonBar::FindElementByID(std::uint32_t id, bool activeCategoryOnly) const
{
    return FindInPanels([id](CVxAVElementResource& r) { return r.FindByID(id); }, activeCategoryOnly);
}

CVxAVElementResource* CVxAVRibbonBar::FindBackstageByID(std::uint32_t id) const
{
    return CVxAVElementResource::FindIn(m_backstage, &CVxAVElementResource::FindByID, id);
}

CVxAVElementResource* CVxAVRibbonBar::FindBackstageElement(Atom atom) const
{
    return CVxAVElementResource::FindIn(m_backstage, &CVxAVElementResource::FindByAtom, atom);
}

int CVxAVRibbonBar::GetBackstageIndex(Atom atom) const
{
    for (size_t i = 0; i < m_backstage.size(); ++i)
        if (m_backstage[i]->name == atom) return static_cast<int>(i);
    return -1;
}

CVxAVElementResource* CVxAVRibbonBar::FindTabByID(std::uint32_t id) const
{
    // Compares the row's own records and does not go into their sub-items.
    for (const auto& record : m_tabRow)
        if (record->commandId == id) return record.get();
    return nullptr;
}

CVxAVElementResource* CVxAVRibbonBar::FindNamedByID(std::uint32_t id) const
{
    // The quick-access toolbar saves names found here, so the places searched must match those of
    // FindElement by atom, or a saved button could not be restored.
    if (CVxAVElementResource* found = FindElementByID(id)) return found;
    if (CVxAVElementResource* found = FindBackstageByID(id)) return found;
    for (const auto& category : m_categoryRecords)
        if (CVxAVElementResource* found = CVxAVElementResource::FindIn(category->hidden, &CVxAVElementResource::FindByID, id))
            return found;
    return nullptr;
}

CVxAVElementResource* CVxAVRibbonBar::FindAnyByID(std::uint32_t id) const
{
    if (CVxAVElementResource* found = FindNamedByID(id)) return found;
    return FindTabByID(id);
}

CVxAVElementResource* CVxAVRibbonBar::FindCommandByID(std::uint32_t id) const
{
    // Hidden elements are left out, unlike in FindAnyByID, so running or updating a command finds
    // no record for an id that only a hidden element has.
    if (CVxAVElementResource* found = FindElementByID(id)) return found;
    if (CVxAVElementResource* found = FindBackstageByID(id)) return found;
    return FindTabByID(id);
}

CVxAVElementResource* CVxAVRibbonBar::FindByElement(const RibbonElement* element) const
{
    // Matches the element object itself, not its id, and looks in the panels alone.
    return FindInPanels([element](CVxAVElementResource& r) { return r.FindByElement(element); });
}

CVxAVElementResource* CVxAVRibbonBar::AddElement(Atom category, Atom panel, Atom atom,
                                                 std::unique_ptr<RibbonElement>&& element, int index)
{
    CVxAVRibbonPanel* owner = FindPanel(category, panel);
    // Here a taken atom is refused, not answered with the existing record. The element is moved
    // from only further down, so after a refusal the caller still owns it.
    if (!owner || !element || owner->FindElement(atom)) return nullptr;
    // Panel and record list get the same index, which keeps their orders equal.
    if (index > static_cast<int>(owner->elements.size())) index = -1;
    RibbonElement* added = owner->panel->Insert(std::move(element), index);
    ForceRecalcLayout();
    return InsertRecord(owner->elements, std::make_unique<CVxAVElementResource>(atom, added), index);
}

CVxAVElementResource* CVxAVRibbonBar::ReplaceElement(Atom category, Atom panel, Atom atom,
                                                     std::unique_ptr<RibbonElement>&& element)
{
    CVxAVRibbonPanel* owner = FindPanel(category, panel);
    CVxAVElementResource* record = owner && element ? owner->FindElement(atom) : nullptr;
    // With nothing to replace, the element is added at the end under the same checks as any new
    // one.
    if (!record) return AddElement(category, panel, atom, std::move(element));
    const int index = owner->panel->GetIndex(record->element);
    if (index < 0) return nullptr;
    // The new element takes the old one's place and its command id: the record's procedures serve it.
    element->SetID(record->commandId);
    // Deleting first frees the place: of five elements, removing index 2 leaves four, and
    // inserting at 2 restores the order. Between the two calls record->element points to a
    // destroyed object and must not be used.
    owner->panel->DeleteAt(index);
    record->element = owner->panel->Insert(std::move(element), index);
    ForceRecalcLayout();
    return record;
}

bool CVxAVRibbonBar::RemoveElement(Atom category, Atom panel, Atom atom)
{
    CVxAVRibbonPanel* owner = FindPanel(category, panel);
    CVxAVElementResource* record = owner ? owner->FindElement(atom) : nullptr;
    if (!record) return false;
    // The index is taken first, because the erase below destroys the record that knows the
    // element.
    const int index = owner->panel->GetIndex(record->element);
    owner->elements.erase(owner->elements.begin() + CVxAVElementResource::IndexIn(owner->elements, record));
    owner->panel->DeleteAt(index);
    ForceRecalcLayout();
    return true;
}

CVxAVElementResource* CVxAVRibbonBar::AddHiddenElement(Atom category, Atom atom, std::unique_ptr<RibbonElement>&& element)
{
    CVxAVRibbonCategory* owner = FindCategory(category);
    // The atom must be new among the hidden elements of all categories, not just of this one.
    if (!owner || !element || FindHiddenByAtom(atom)) return nullptr;
    RibbonElement* added = owner->category->AddHidden(std::move(element));
    owner->hidden.push_back(std::make_unique<CVxAVElementResource>(atom, added));
    return owner->hidden.back().get();
}

CVxAVElementResource* CVxAVRibbonBar::AddToTabRow(Atom atom, std::unique_ptr<RibbonElement>&& element)
{
    if (!element) return nullptr;
    // Names are checked within the tab row alone, so an element elsewhere may have the same atom.
    for (const auto& record : m_tabRow)
        if (record->name == atom) return nullptr;
    RibbonElement* added = AddToTabs(std::move(element));
    ForceRecalcLayout();
    m_tabRow.push_back(std::make_unique<CVxAVElementResource>(atom, added));
    return m_tabRow.back().get();
}

CVxAVElementResource* CVxAVRibbonBar::AddBackstageButton(Atom atom, std::unique_ptr<RibbonElement>&& button, int index,
                                                         const std::string& pageForm)
{
    if (CVxAVElementResource* existing = FindBackstageElement(atom)) return existing;
    if (!button) return nullptr;
    if (index > static_cast<int>(m_backstage.size())) index = -1;
    if (vx::ribbon::RibbonPanel* main = GetMainPanel()) {
        // The main panel's plain button stands for it wherever the ribbon looks commands up.
        auto plain = std::make_unique<vx::ribbon::RibbonButton>(button->GetID(), button->GetText(),
                                                                button->GetImageIndex(false), -1);
        // The copy has the same command id as the real button, which is kept in
        // m_backstageElements and is what the record points to. Both are inserted at the same
        // index.
        main->Insert(std::move(plain), index);
    }
    // Its images are the main category's.
    button->SetParents(this, GetMainCategory(), nullptr, nullptr);
    RibbonElement* added = InsertRecord(m_backstageElements, std::move(button), index);
    auto record = std::make_unique<CVxAVElementResource>(atom, added);
    // A form name is what makes the button accept pages; AddBackstagePage refuses one whose name
    // is empty.
    record->pageForm = pageForm;
    return InsertRecord(m_backstage, std::move(record), index);
}

CVxAVBackstagePage* CVxAVRibbonBar::AddBackstagePage(Atom button, std::unique_ptr<CVxAVBackstagePage> page, int index)
{
    CVxAVElementResource* record = FindBackstageElement(button);
    // The page was passed by value, so a refused page is destroyed on return.
    if (!record || record->pageForm.empty()) return nullptr;
    return InsertRecord(record->pages, std::move(page), index);
}

CVxAVElementResource* CVxAVRibbonBar::InsertSubItem(int index, CVxAVElementResource& parent, Atom atom,
                                                    std::unique_ptr<RibbonElement>&& element)
{
    auto* button = dynamic_cast<vx::ribbon::RibbonButton*>(parent.element);
    if (!button || !element) return nullptr;
    // The index is turned into a real position, because the button and the record list both use
    // it: with two sub-items, 9 and -1 become 2.
    if (index < 0 || static_cast<size_t>(index) > parent.subItems.size()) index = static_cast<int>(parent.subItems.size());
    // The look is set before the button takes the item over.
    if (auto* item = dynamic_cast<vx::ribbon::RibbonButton*>(element.get())) item->SetMenuLook(true);
    RibbonElement* added = button->AddSubItem(std::move(element), index);
    ForceRecalcLayout();
    return InsertRecord(parent.subItems, std::make_unique<CVxAVElementResource>(atom, added), index);
}

CVxAVElementResource* CVxAVRibbonBar::ReplaceSubItem(CVxAVElementResource& parent, Atom atom,
                                                     std::unique_ptr<RibbonElement>&& element)
{
    CVxAVElementResource* record = nullptr;
    // The assignment in the condition is intended: record holds the first match, or null when the
    // last item had none either.
    for (const auto& item : parent.subItems)
        if ((record = item->FindByAtom(atom))) break;
    if (!record || !element || !parent.element->GetPanel()) return nullptr;
    // The button to change is read from the found element itself, not taken to be the one in
    // parent.
    auto* owner = dynamic_cast<vx::ribbon::RibbonButton*>(record->element->GetParentElement());
    if (!owner) return nullptr;
    // The loop has no other end, so it relies on the owner still listing the element among its
    // children.
    int index = 0;
    while (owner->GetChild(static_cast<size_t>(index)) != record->element) ++index;
    // The old command id moves to the new element, so lookups by id still reach this record and
    // its callbacks.
    element->SetID(record->commandId);
    owner->RemoveSubItem(index);
    record->element = owner->AddSubItem(std::move(element), index);
    ForceRecalcLayout();
    return record;
}

CVxAVElementResource* CVxAVRibbonBar::AddGroupButton(RibbonElement& group, Atom atom,
                                                     std::unique_ptr<RibbonElement>&& button)
{
    auto* buttons = dynamic_cast<vx::ribbon::RibbonButtonsGroup*>(&group);
    // The group must already have a record in a panel, since the new button's record is stored
    // under it.
    CVxAVElementResource* record = buttons ? FindByElement(&group) : nullptr;
    if (!record || !button || record->FindSubItem(atom)) return nullptr;
    RibbonElement* added = buttons->AddButton(std::move(button));
    ForceRecalcLayout();
    return InsertRecord(record->subItems, std::make_unique<CVxAVElementResource>(atom, added), -1);
}

void CVxAVRibbonBar::RemoveAllSubItems(CVxAVElementResource& record)
{
    // The records go before the sub-items they point to.
    record.subItems.clear();
    if (auto* button = dynamic_cast<vx::ribbon::RibbonButton*>(record.element)) button->RemoveAllSubItems();
    ForceRecalcLayout();
}

// Command ids.

bool CVxAVRibbonBar::IsIdInUse(std::uint32_t id) const
{
    return FindByID(id) || FindBackstageByID(id);
}

int CVxAVRibbonBar::AllocateRibbonCommandID()
{
    // Without a main bar there is nothing to search, so the counter alone keeps the ids apart.
    if (!s_main) return ++s_runtimeCounter;
    // The search starts at the first id on each call, so the lowest free one is returned and ids
    // of removed elements come back into use. The id is not reserved: the element that takes it
    // must be in the bar before the next call, or the same id is given out again.
    for (int id = kFirstRuntimeId; id <= kLastRuntimeId; ++id)
        if (!s_main->IsIdInUse(static_cast<std::uint32_t>(id))) return s_runtimeCounter = id;
    // Sharing an id would fire two elements' commands at once: no id is given out.
    return -1;
}

void CVxAVRibbonBar::ExecuteElementCommand(std::uint32_t id)
{
    const CVxAVElementResource* record = FindCommandByID(id);
    // An unknown id, or a record without a procedure, does nothing.
    if (record && record->execute) record->execute.proc(record->execute.clientData);
}

void CVxAVRibbonBar::UpdateElementCommand(vx::fw::CommandState& state)
{
    const auto id = static_cast<std::uint32_t>(state.Id());
    const CVxAVElementResource* record = FindCommandByID(id);
    if (!record) return;
    // A command that cannot run is disabled without asking computeEnabled. One that can run but
    // has no computeEnabled keeps the state it came with.
    if (!record->execute) state.Enable(false);
    else if (record->computeEnabled) state.Enable(record->computeEnabled.proc(record->computeEnabled.clientData) != 0);
    if (record->computeMarked)
        state.SetCheck(record->computeMarked.proc(record->computeMarked.clientData) ? vx::fw::CommandState::Checked
                                                                                    : vx::fw::CommandState::Unchecked);
    if (!record->computePermitted) return;
    // Only an answer of exactly 1 permits the command, while the enabled and checked answers
    // accept any non-zero value.
    const bool permitted = record->computePermitted.proc(record->computePermitted.clientData) == 1;
    // Updates can come often, so the list is rewritten only when the answer has changed. This also
    // keeps an id that is already denied from being added again.
    if (permitted == IsCommandPermitted(id)) return;
    std::vector<std::uint32_t> denied = GetNonPermittedCommands();
    if (permitted) std::erase(denied, id);
    else denied.push_back(id);
    SetNonPermittedCommands(denied);
}

void CVxAVRibbonBar::ExecuteLaunch(std::uint32_t id)
{
    const CVxAVRibbonCategory* active = FindCategoryRecord(GetActiveCategory());
    if (!active) return;
    // Panels of the other categories are not searched, so a launch id has an effect only while its
    // category is active.
    for (const auto& panel : active->panels)
        if (panel->launchId == static_cast<int>(id) && panel->launch) panel->launch.proc(panel->launch.clientData);
}

void CVxAVRibbonBar::UpdateLaunch(vx::fw::CommandState& state)
{
    const CVxAVRibbonCategory* active = FindCategoryRecord(GetActiveCategory());
    if (!active) return;
    // A panel without computeLaunchEnabled leaves the state as it was.
    for (const auto& panel : active->panels)
        if (panel->launchId == state.Id() && panel->computeLaunchEnabled)
            state.Enable(panel->computeLaunchEnabled.proc(panel->computeLaunchEnabled.clientData) != 0);
}

void CVxAVRibbonBar::ShowKeyTips()
{
    if (!IsFullScreen()) vx::ribbon::RibbonBar::ShowKeyTips();
}

bool CVxAVRibbonBar::HasGalleryItemMenu(const vx::ribbon::RibbonPaletteButton& gallery) const
{
    // A gallery of another class has no menu to offer, so the cast also answers for it.
    const auto* palette = dynamic_cast<const CVxAVRibbonPaletteButton*>(&gallery);
    return palette && palette->GetMenu();
}

void CVxAVRibbonBar::ShowGalleryItemMenu(vx::ribbon::RibbonPoint screenPoint, vx::ribbon::RibbonPaletteButton& gallery)
{
    // The type and the menu are checked again, so a call without a prior HasGalleryItemMenu does
    // nothing when there is no menu.
    if (auto* palette = dynamic_cast<CVxAVRibbonPaletteButton*>(&gallery); palette && palette->GetMenu())
        palette->GetMenu()->DisplayPopUp(screenPoint.x, screenPoint.y);
}
