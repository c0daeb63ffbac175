// The main window's ribbon: the framework's ribbon bar with the registries that name every
// category, panel, element and backstage button by an atom, so that the program and plug-ins
// find, add, replace and remove ribbon content by name. Categories run the activation
// procedures attached to them; context categories remember the category to go back to; key
// tips and context categories stay away in full-screen mode. Run-time elements get command ids
// from 21000 to 21999, panel launch buttons from 23401 on, contexts from 23301 on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CVxAVRibbonCategory.h"
#include "ribbon/model/RibbonBar.h"
#include "model/CommandState.h"

class CVxAVRibbonBar : public vx::ribbon::RibbonBar {
public:
    static constexpr int kFirstRuntimeId = 21000;
    static constexpr int kLastRuntimeId = 21999;
    static constexpr int kLastRoutedRuntimeId = 22000;
    static constexpr int kFirstLaunchId = 23401;
    static constexpr int kLastLaunchId = 23500;
    static constexpr int kFirstContextId = 23301;
    // Image lists of categories added at run time: small from 721, large from 720.
    static constexpr int kCategorySmallImages = 721;
    static constexpr int kCategoryLargeImages = 720;

    // Loads the image list of a bitmap resource cut into cells of the size (the program's own
    // module); an empty list when there is none.
    using ImageListLoader = std::function<vx::ribbon::RibbonImageList(int resourceId, int cellSize)>;

    CVxAVRibbonBar();
    ~CVxAVRibbonBar() override;

    // The handle plug-ins get: the address of a cell holding the bar's address.
    AVRibbonBar Handle() { return reinterpret_cast<AVRibbonBar>(&m_self); }
    static CVxAVRibbonBar* FromHandle(AVRibbonBar bar) { return bar ? *reinterpret_cast<CVxAVRibbonBar**>(bar) : nullptr; }
    // The main window's ribbon while it exists.
    static CVxAVRibbonBar* Main() { return s_main; }
    static void SetMain(CVxAVRibbonBar* bar) { s_main = bar; }

    void SetImageListLoader(ImageListLoader loader)
    {
        m_loadImages = std::move(loader);
        m_imageLists.clear();
    }
    // Each list is loaded once: every category takes the same strips.
    vx::ribbon::RibbonImageList LoadImageList(int resourceId, int cellSize) const;
    void SetFullScreenQuery(std::function<bool()> query) { m_isFullScreen = std::move(query); }
    bool IsFullScreen() const { return m_isFullScreen && m_isFullScreen(); }
    // Closes the backstage view when it is open; false when it was not.
    void SetBackstageCloser(std::function<bool()> closer) { m_closeBackstage = std::move(closer); }
    bool CloseBackstageView() { return m_closeBackstage && m_closeBackstage(); }

    // Categories.
    CVxAVRibbonCategory* FindCategory(Atom atom) const;
    CVxAVRibbonCategory* FindCategoryRecord(const vx::ribbon::RibbonCategory* category) const;
    int GetCategoryRecordIndex(Atom atom) const;
    Atom GetActiveCategoryAtom() const;
    const std::vector<std::unique_ptr<CVxAVRibbonCategory>>& Categories() const { return m_categoryRecords; }
    // Null for an atom of -1, an empty title or a title another category has; the existing
    // record for a known atom.
    CVxAVRibbonCategory* AddCategory(Atom atom, const std::wstring& title, int index = -1);
    void DeleteCategory(Atom atom);
    void ShowCategory(Atom atom, bool show);
    void SetCategoryText(Atom atom, const std::wstring& text);
    bool IsCategoryActive(Atom atom) const;
    // 1 for an unknown atom, else the activation's result.
    int ActivateCategory(Atom atom);
    // Runs the category's one-shot procedures (once each), then its persistent one, and
    // activates it; false for a category without a record.
    bool SetActiveCategory(vx::ribbon::RibbonCategory* category, bool setFocus = false) override;
    // Calls the persistent activation procedure of every category of the context (-1: the
    // active category's context).
    int CallCategoryActivateProc(Atom context);

    // Context categories.
    CVxAVRibbonCategory* AddContextCategory(Atom atom, const std::wstring& name, Atom context,
                                            const std::wstring& caption);
    bool ShowContextCategory(Atom atom, bool show);
    bool ActivateContextCategoryOf(Atom atom);
    bool HideAllContexts() { return HideAllContextCategories(); }
    void SetContextCategoryCaption(Atom context, const std::wstring& text);
    Atom GetCategoryToRestore() const { return m_restore; }

    // Panels; an icon becomes the panel's own.
    CVxAVRibbonPanel* FindPanel(Atom category, Atom panel) const;
    CVxAVRibbonPanel* AddPanel(Atom category, Atom panel, const std::wstring& name,
                               std::optional<vx::ribbon::RibbonImage> icon, int index = -1);
    void RemovePanel(Atom category, int index);

    // Elements; the ribbon takes an element only when it adds it (a caller keeps what failed).
    CVxAVElementResource* FindElement(Atom category, Atom panel, Atom element) const;
    // Through sub-items: the panels of all categories, then backstage buttons, then hidden elements.
    CVxAVElementResource* FindElement(Atom atom) const;
    // Category panels (of the active category only when asked), through sub-items.
    CVxAVElementResource* FindElementByID(std::uint32_t id, bool activeCategoryOnly = false) const;
    CVxAVElementResource* FindBackstageByID(std::uint32_t id) const;
    CVxAVElementResource* FindBackstageElement(Atom atom) const;
    int GetBackstageIndex(Atom atom) const;
    // Category panels, backstage buttons, then hidden elements: the records the quick-access
    // toolbar stores by name.
    CVxAVElementResource* FindNamedByID(std::uint32_t id) const;
    // The same, then the tab row (without sub-items).
    CVxAVElementResource* FindAnyByID(std::uint32_t id) const;
    // The record a run-time command runs and updates: category panels, backstage buttons, then
    // the tab row; hidden elements have fixed commands of their own.
    CVxAVElementResource* FindCommandByID(std::uint32_t id) const;
    CVxAVElementResource* FindByElement(const vx::ribbon::RibbonElement* element) const;
    const CVxAVElementResource::List& BackstageButtons() const { return m_backstage; }

    CVxAVElementResource* AddElement(Atom category, Atom panel, Atom atom,
                                     std::unique_ptr<vx::ribbon::RibbonElement>&& element, int index = -1);
    CVxAVElementResource* ReplaceElement(Atom category, Atom panel, Atom atom,
                                         std::unique_ptr<vx::ribbon::RibbonElement>&& element);
    bool RemoveElement(Atom category, Atom panel, Atom atom);
    CVxAVElementResource* AddHiddenElement(Atom category, Atom atom, std::unique_ptr<vx::ribbon::RibbonElement>&& element);
    CVxAVElementResource* AddToTabRow(Atom atom, std::unique_ptr<vx::ribbon::RibbonElement>&& element);
    // A button of the backstage view; a plain copy goes into the main panel at the same place.
    // A form class names the page the view shows for it.
    CVxAVElementResource* AddBackstageButton(Atom atom, std::unique_ptr<vx::ribbon::RibbonElement>&& button,
                                             int index = -1, const std::string& pageForm = {});
    // A page of the backstage button, which must name a page form (null otherwise), at the index in
    // its pages (at the end for an index outside them).
    CVxAVBackstagePage* AddBackstagePage(Atom button, std::unique_ptr<CVxAVBackstagePage> page, int index);
    CVxAVElementResource* InsertSubItem(int index, CVxAVElementResource& parent, Atom atom,
                                        std::unique_ptr<vx::ribbon::RibbonElement>&& element);
    CVxAVElementResource* ReplaceSubItem(CVxAVElementResource& parent, Atom atom,
                                         std::unique_ptr<vx::ribbon::RibbonElement>&& element);
    void RemoveAllSubItems(CVxAVElementResource& record);
    // A button of a buttons group on the ribbon, with a record of its own under the group's;
    // null when the group has no record or a button of that name already.
    CVxAVElementResource* AddGroupButton(vx::ribbon::RibbonElement& group, Atom atom,
                                         std::unique_ptr<vx::ribbon::RibbonElement>&& button);

    // The first of 21000-21999 that no element uses (the ids of removed elements come back);
    // -1 when all are in use. Without a main ribbon the counter simply counts on.
    static int AllocateRibbonCommandID();

    // Commands 21000-22000 and launch buttons 23401-23500.
    void ExecuteElementCommand(std::uint32_t id);
    void UpdateElementCommand(vx::fw::CommandState& state);
    void ExecuteLaunch(std::uint32_t id);
    void UpdateLaunch(vx::fw::CommandState& state);

    // Key tips only outside full-screen mode.
    void ShowKeyTips() override;
    // A gallery's items take the menu attached to the gallery as their context menu.
    bool HasGalleryItemMenu(const vx::ribbon::RibbonPaletteButton& gallery) const override;
    void ShowGalleryItemMenu(vx::ribbon::RibbonPoint screenPoint, vx::ribbon::RibbonPaletteButton& gallery) override;

private:
    bool IsIdInUse(std::uint32_t id) const;
    CVxAVRibbonCategory* ContextRecord(Atom atom) const;
    bool ShowContext(CVxAVRibbonCategory& record, Atom atom, bool show);
    void RunActivationProcedures(CVxAVRibbonCategory& record);
    CVxAVElementResource* FindHiddenByAtom(Atom atom) const;
    CVxAVElementResource* FindTabByID(std::uint32_t id) const;
    template <class Visit>
    CVxAVElementResource* FindInPanels(const Visit& visit, bool activeCategoryOnly = false) const;

    static CVxAVRibbonBar* s_main;
    static int s_runtimeCounter;
    static int s_launchCounter;
    static int s_contextCounter;

    CVxAVRibbonBar* m_self = this;
    std::vector<std::unique_ptr<CVxAVRibbonCategory>> m_categoryRecords;
    CVxAVElementResource::List m_backstage;
    // The backstage view's own buttons, shown by the frame's backstage view.
    std::vector<std::unique_ptr<vx::ribbon::RibbonElement>> m_backstageElements;
    CVxAVElementResource::List m_tabRow;
    Atom m_restore = kNoAtom;
    ImageListLoader m_loadImages;
    // By resource and cell size.
    mutable std::map<std::pair<int, int>, vx::ribbon::RibbonImageList> m_imageLists;
    std::function<bool()> m_isFullScreen;
    std::function<bool()> m_closeBackstage;
};
