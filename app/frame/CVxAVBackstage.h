// The backstage view behind the File button, made from the ribbon's backstage buttons: pages
// whose form the program has are shown beside the column, the other buttons are commands.
// Forms are registered by class name ("CVxAVBackStageInfo" ...).
#pragma once

#include "backstage/view/BackstageForm.h"
#include "model/ClassFactory.h"

class CVxAVRibbonBar;
namespace vx::fw {
class MainFrame;
}

namespace vx::backstage {
class BackstageView;
}

class CVxAVBackstage {
public:
    CVxAVBackstage(vx::fw::MainFrame& host, CVxAVRibbonBar& bar) : m_host(host), m_bar(bar) {}

    static vx::fw::ClassFactory<vx::backstage::BackstageForm>& Forms();

    // Opens on the page of the button with the id (the first page for -1), with key tips on the
    // buttons when asked.
    bool Open(int pageId = -1, bool keyTips = false);
    // False when it was not open.
    bool Close();
    bool IsOpen() const;
    // The button's page has a form to show.
    bool HasPage(int id) const;

private:
    void MakeView();

    vx::fw::MainFrame& m_host;
    CVxAVRibbonBar& m_bar;
    vx::backstage::BackstageView* m_view = nullptr;
};
