/*
 * Builds the backstage view from the ribbon bar's button records at the first opening and keeps it
 * for later ones. Each record becomes a separator, a page or a command; it is a page only if it
 * names a form registered in Forms. The enabled state of pages and commands alike comes from the
 * main window's command query.
 */
#include "CVxAVBackstage.h"

#include "backstage/view/BackstageView.h"
#include "CVxAVBackStageInfo.h"
#include "CVxAVBackStageOpen.h"
#include "CVxAVBackStageSaveAs.h"
#include "CVxAVBackStageShare.h"
#include "CVxAVRibbonBar.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "ui/MainFrame.h"

vx::fw::ClassFactory<vx::backstage::BackstageForm>& CVxAVBackstage::Forms()
{
    // Built at the first call and shared by all callers. A name registered here must equal the
    // pageForm text of its button record, or the button becomes a plain command.
    static vx::fw::ClassFactory<vx::backstage::BackstageForm> forms = [] {
        vx::fw::ClassFactory<vx::backstage::BackstageForm> made;
        made.Register<CVxAVBackStageInfo>("CVxAVBackStageInfo");
        made.Register<CVxAVBackStageOpen>("CVxAVBackStageOpen");
        made.Register<CVxAVBackStageSaveAs>("CVxAVBackStageSaveAs");
        made.Register<CVxAVBackStageShare>("CVxAVBackStageShare");
        return made;
    }();
    return forms;
}

bool CVxAVBackstage::HasPage(int id) const
{
    // An unknown id, an empty form name and an unregistered form all give false.
    const CVxAVElementResource* record = m_bar.FindBackstageByID(static_cast<std::uint32_t>(id));
    return record && !record->pageForm.empty() && Forms().IsRegistered(record->pageForm);
}

void CVxAVBackstage::MakeView()
{
    m_view = new vx::backstage::BackstageView(&m_host, Forms());
    // Commands look and act as the main window's command map says (Save without a document...).
    m_view->GetColumn()->SetEnabledQuery([this](int id) { return m_host.QueryCommand(id).IsEnabled(); });
    // Info, Save As and Share need a document; Open does not.
    m_view->GetColumn()->SetPageQuery([this](int id) { return m_host.QueryCommand(id).IsEnabled(); });
    for (const auto& record : m_bar.BackstageButtons()) {
        const vx::ribbon::RibbonElement& element = *record->element;
        if (element.IsSeparator()) {
            m_view->AddSeparator();
            continue;
        }
        const vx::ribbon::RibbonImage* image = element.GetImage(false);
        // An empty bitmap stands for a button without a picture.
        const wxBitmap icon = image ? wxBitmap(vx::ribbon::WxRibbonCanvas::ToWxImage(*image)) : wxBitmap();
        const int id = static_cast<int>(record->commandId);
        if (HasPage(id)) m_view->AddPage(id, element.GetText(), record->pageForm, icon, element.GetKeys());
        else m_view->AddCommand(id, element.GetText(), icon, element.GetKeys());
    }
}

bool CVxAVBackstage::Open(int pageId, bool keyTips)
{
    // The view outlives Close, so the records are read once; buttons added to the bar afterwards
    // are not picked up here.
    if (!m_view) MakeView();
    return m_view->Open(pageId, keyTips);
}

bool CVxAVBackstage::Close()
{
    // Also false when no view has been made yet.
    return m_view && m_view->CloseView();
}

bool CVxAVBackstage::IsOpen() const
{
    return m_view && m_view->IsOpen();
}
