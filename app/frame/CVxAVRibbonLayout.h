// The program's own ribbon content: the File button with the backstage view's buttons, the
// seven default categories with their key tips and panels, the quick-access toolbar's default
// set and the minimise button.
#pragma once

#include "VxTypes.h"

class CVxAVRibbonBar;
class CVxAVRibbonCategory;
class CVxAVRibbonPanel;
struct CVxAVElementResource;

namespace vx::ribbon {
class RibbonImageList;
}

class CVxAVRibbonLayout {
public:
    static constexpr int kSelectText = 33094;
    static constexpr int kSnapshot = 33095;
    static constexpr int kZoomIn = 33013;
    static constexpr int kZoomOut = 33014;

    explicit CVxAVRibbonLayout(CVxAVRibbonBar& bar) : m_bar(bar) {}

    void Build();

private:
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

    CVxAVRibbonBar& m_bar;
};
