/*
 * Sets a document title through the program's own Info page: it opens the page by command, changes
 * the title edit, hands it a focus loss and closes the view.
 */
#include "TypeTitleOnInfoPage.h"

#include <gtest/gtest.h>

#include "backstage/view/BackstageView.h"
#include "frame/CVxAVAppFrame.h"
#include "frame/CVxAVBackStageEdit.h"
#include "frame/CVxAVBackStageInfo.h"
#include "frame/CVxAVBackStageInfoChild.h"
#include "model/CommandEvent.h"

void TypeTitleOnInfoPage(CVxAVAppFrame& frame, const std::wstring& title)
{
    constexpr int kInfoPage = 354;
    frame.ExecuteCommand({kInfoPage, vx::fw::CommandOrigin::Mouse});
    vx::backstage::BackstageView* view = nullptr;
    for (wxWindow* child : frame.GetChildren())
        if (auto* found = dynamic_cast<vx::backstage::BackstageView*>(child)) view = found;
    // ASSERT_NE leaves only this helper; the calling test runs on after a failure here.
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CVxAVBackStageInfo*>(view->GetForm(kInfoPage));
    ASSERT_NE(page, nullptr);
    CVxAVBackStageEdit& edit = *page->GetPanel()->GetEdit(CVxAVBackStageInfoChild::kTitleId);
    edit.ChangeValue(title);
    // ProcessEvent handles the focus loss before it returns, so that is done before the view
    // closes.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, edit.GetText()->GetId());
    lost.SetEventObject(edit.GetText());
    edit.GetText()->GetEventHandler()->ProcessEvent(lost);
    frame.GetBackstage().Close();
}
