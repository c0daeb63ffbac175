// The program's own ribbon content: the File button with the backstage view's buttons, the
// seven default categories with their key tips and panels, the quick-access toolbar's default
// set and the minimise button; and the split buttons of the select and zoom tools, whose image
// follows the last choice (the Home ones also remember it as the command their own click runs).
#pragma once

#include <vector>

#include "VxTypes.h"
#include "ProgramCommandIds.h"

class CVxAVRibbonBar;
struct CVxAVRibbonCategory;
struct CVxAVRibbonPanel;
struct CVxAVElementResource;

namespace vx::ribbon {
class RibbonImageList;
}

class CVxAVRibbonLayout {
public:
    explicit CVxAVRibbonLayout(CVxAVRibbonBar& bar) : m_bar(bar) {}

    void Build();

    // Home's split buttons; the command becomes what a click on the button itself runs.
    void UpdateSelectToolButton(int command);
    void UpdateZoomToolButton(int command);
    // The same split buttons on the Tools panels of the other categories: their image only.
    void UpdateSelectToolButtons(int command);
    void UpdateZoomToolButtons(int command);
    int GetSelectCommand() const { return m_selectCommand; }
    int GetZoomCommand() const { return m_zoomCommand; }

private:
    // A split button's place and the index of its first image (the second follows it).
    struct SplitButton {
        Atom category, panel, element;
        int smallImage;
        int largeImage;
    };

    void BuildFileButton();
    void BuildBackstage();
    void BuildCategories();
    void BuildHomeView(Atom category);
    void BuildHomeTools(Atom category);
    void BuildTools(Atom category);
    void BuildGuides(Atom category);
    void BuildHelp(Atom category);
    CVxAVElementResource* AddButton(CVxAVRibbonPanel& panel, Atom category, const char* name, int command, int title,
                                    const char* keys);
    void AddZoomItems(CVxAVElementResource& zoom, const vx::ribbon::RibbonImageList& images, bool withFits);
    void AddSelectItems(CVxAVElementResource& select, const vx::ribbon::RibbonImageList& images);
    void SetImages(CVxAVElementResource& record, const vx::ribbon::RibbonImageList* small, int smallIndex,
                   const vx::ribbon::RibbonImageList* large, int largeIndex);
    // Sets the first image, registers the second right after it, and goes back to the first.
    void SetSplitImages(CVxAVElementResource& record, Atom category, Atom panel, const vx::ribbon::RibbonImageList& small,
                        int smallIndex, const vx::ribbon::RibbonImageList* large, int largeIndex);
    void ShowSplitImage(const SplitButton& split, bool second);
    void UpdateSplitButtons(Atom elementAtom, bool homeOnly, int first, int second, int command);

    CVxAVRibbonBar& m_bar;
    std::vector<SplitButton> m_splitButtons;
    int m_selectCommand = ProgramCommandIds::kSelectTool;
    int m_zoomCommand = ProgramCommandIds::kZoomIn;
};
