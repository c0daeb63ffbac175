// The Object Properties dialog: one modeless window showing an object (an annotation as a rule)
// on pages that plug-ins add, with the Locked box for the annotation's locked flag. It remembers
// per annotation subtype which page the user opened last. The handle its entries hand out is the
// address of its self cell.
#pragma once

#include <functional>
#include <string>

#include <wx/checkbox.h>

#include "GUI/CQzDialog.h"
#include "GUI/CQzTabCtrl.h"
#include "VxTypes.h"
#include "tables/ZevaDoriEntries.h"

class CVxObjPropsDlg : public CQzDialog {
public:
    enum ControlId { kTabControlId = 1062, kLockedId = 1014 };
    static constexpr ASInt32 kLockedFlag = 0x80;

    // The one dialog, made on the first request.
    static CVxObjPropsDlg* Instance();
    static CVxObjPropsDlg& Create();
    // The dialog of a handle from Handle(); raises for any other value.
    static CVxObjPropsDlg& FromHandle(AVObjProps handle, const char* entry);
    AVObjProps Handle() { return reinterpret_cast<AVObjProps>(&m_self); }
    static void OnAppShuttingDown(void* clientData);

    void SetObject(CosObj object);
    void SetCaption(const std::wstring& title);
    int AddTab(wxWindow* panel, const std::wstring& title);
    void SelectTab(int index);
    void RemoveAllTabs() { m_tabs->RemoveAllPanels(); }
    void RecalcLayout();
    void UpdateLockBox();
    // The user's click on Locked, after the box changed.
    void OnBnClickedCheckLock();

    CosObj Object() const { return m_object; }
    const std::wstring& RememberedTab() const { return m_rememberedTab; }
    CQzTabCtrl& Tabs() { return *m_tabs; }
    wxCheckBox& LockBox() { return *m_locked; }

    void OnCancel() override { Hide(); }
    // The dialog has no OK button: Enter in a page closes nothing.
    void OnOK() override {}
    bool Destroy() override;

protected:
    void OnInitDialog() override;

private:
    CVxObjPropsDlg();
    void WithoutUserSelection(const std::function<void()>& step);
    void OnUserSelectsTab(int index);
    void ApplyLockFlags(bool locked);
    bool IsValidAnnot() const;
    std::string LastOpenedTabKey() const;

    CVxObjPropsDlg* m_self = this;
    CosObj m_object;
    std::wstring m_rememberedTab;
    CQzTabCtrl* m_tabs;
    wxPanel* m_pageArea;
    wxCheckBox* m_locked;
};
