// The status bar under the documents: a label plug-ins set, the progress element while the
// front document works, the find group, the page navigation group with the page edit
// ("iv (4 OF 30)"), the page display group and the zoom group with the zoom slider and the zoom
// box. It follows the front document's page view and lays its groups out itself, dropping
// those that do not fit.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "CVxAVRibbonFindEditBox.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "ribbon/model/RibbonEdit.h"
#include "ribbon/model/RibbonImageList.h"
#include "ribbon/model/RibbonLabel.h"
#include "statusbar/model/RibbonStatusBar.h"
#include "tables/ViewerRecords.h"

class CVxASProgressMonitor;
class CVxAVRibbonSlider;

class CVxAVStatusBar : public vx::ribbon::RibbonStatusBar {
public:
    static constexpr int kPageEditMinWidth = 75;

    CVxAVStatusBar();
    ~CVxAVStatusBar() override;

    // The status-bar handle plug-ins get: the address of the bar's self cell.
    void* Handle() { return &m_self; }
    static CVxAVStatusBar* FromHandle(void* handle);

    // The page edit's width for a text, its field's frame included; shown or hidden with the bar's window.
    void SetMeasure(std::function<int(const std::wstring&)> measure) { m_measure = std::move(measure); }
    void SetShowHandler(std::function<void(bool)> show) { m_show = std::move(show); }
    void SetFocusHandler(std::function<void(vx::ribbon::RibbonEdit&)> focus) { m_focus = std::move(focus); }
    bool IsShown() const { return m_shown; }

    void UpdateForActiveDoc();
    void UpdateProgressBar(AVDoc doc);
    void UpdatePageEdit(AVDoc doc);
    void UpdateZoom(AVDoc doc);
    void UpdateZoomEdit(AVDoc doc);
    void SetLabelText(const std::wstring& text);
    void FocusFindEdit();
    void ToggleVisible();
    void GoToPageFromEdit();
    int ParsePageEditText(const std::wstring& text) const;
    bool GetCommandName(int id, std::wstring& name) const;
    // Commands 32867 and 32869 step the zoom as the slider's buttons do; 32868 applies the slider.
    void ApplySlider(int pressedPart);

    CVxASProgressMonitor* GetProgressElement() const { return m_progress; }
    vx::ribbon::RibbonEdit* GetPageEdit() const { return m_pageEdit; }
    vx::ribbon::RibbonEdit* GetFindEdit() const { return m_findEdit; }
    vx::ribbon::RibbonEdit* GetZoomBox() const { return m_zoomBox; }
    CVxAVRibbonSlider* GetSlider() const { return m_slider; }
    vx::ribbon::RibbonLabel* GetLabel() const { return m_label; }

    void RecalcLayout(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& client) override;
    bool IsShowGroupBorder(const vx::ribbon::RibbonButtonsGroup&) const override { return false; }

private:
    void CreateElements();
    static std::unique_ptr<vx::ribbon::RibbonButton> MakeButton(int id, const std::wstring& text,
                                                                const vx::ribbon::RibbonImageList& images, int image,
                                                                bool multiClick = false);
    vx::ribbon::RibbonButtonsGroup* AddGroup(std::unique_ptr<vx::ribbon::RibbonButtonsGroup> group, int displayName);
    void ShowBar(bool show);
    void ShortenLabel(vx::ribbon::RibbonCanvas& canvas, int limit);
    void PlaceOrDrop(vx::ribbon::RibbonCanvas& canvas, vx::ribbon::RibbonElement* element, bool visible, int x,
                     const vx::ribbon::RibbonRect& area, int& advance);

    vx::ribbon::RibbonLabel* m_label = nullptr;
    vx::ribbon::RibbonButtonsGroup* m_findGroup = nullptr;
    CVxAVRibbonFindEditBox* m_findEdit = nullptr;
    CVxASProgressMonitor* m_progress = nullptr;
    vx::ribbon::RibbonButtonsGroup* m_navigationGroup = nullptr;
    vx::ribbon::RibbonEdit* m_pageEdit = nullptr;
    int m_labelNumber = -1;
    vx::ribbon::RibbonButtonsGroup* m_displayGroup = nullptr;
    vx::ribbon::RibbonButtonsGroup* m_zoomGroup = nullptr;
    vx::ribbon::RibbonEdit* m_zoomBox = nullptr;
    CVxAVRibbonSlider* m_slider = nullptr;
    bool m_shownByUser = true;
    bool m_shown = false;
    CVxAVStatusBar* m_self = this;
    std::wstring m_labelText;
    std::function<int(const std::wstring&)> m_measure;
    std::function<void(bool)> m_show;
    std::function<void(vx::ribbon::RibbonEdit&)> m_focus;
};
