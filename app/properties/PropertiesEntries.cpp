/*
 * Implements the table entries through which plug-ins drive the two properties dialogs. Every
 * entry opens a ProgramModuleScope before it touches a dialog. A plug-in gets its handle from
 * AVObjPropsNew_Internal; the other Object Properties entries turn that handle back into the
 * dialog with FromHandle and pass the call on.
 */
#include "PropertiesEntries.h"

#include "CVxDocPropDlg.h"
#include "CVxObjPropsDlg.h"
#include "host/HostTables.h"
#include "host/ProgramModuleScope.h"
#include "host/TypedHostEntry.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"

namespace {

std::wstring TitleText(const wchar_t* title)
{
    return title ? title : L"";
}

void AVAppShowDocumentProperties_Internal()
{
    ProgramModuleScope scope;
    CVxDocPropDlg::RunForActiveDocument(CVxDocPropDlg::kSecurityTab);
}

AVObjProps AVObjPropsNew_Internal(const wchar_t* title, CosObj object)
{
    ProgramModuleScope scope;
    CVxObjPropsDlg* dialog = CVxObjPropsDlg::Instance();
    // A null title is only a question: it yields the handle of a dialog on screen, otherwise null,
    // and creates nothing.
    if (!title) return dialog && dialog->IsShown() ? dialog->Handle() : nullptr;
    dialog = &CVxObjPropsDlg::Create();
    // The dialog is reused, so the pages of its previous object go before the new one is set.
    dialog->RemoveAllTabs();
    dialog->SetObject(object);
    dialog->SetCaption(title);
    return dialog->Handle();
}

ASBool AVObjPropsAddTab_Internal(AVObjProps props, HWND panel, const wchar_t* title)
{
    ProgramModuleScope scope;
    CVxObjPropsDlg::FromHandle(props, __func__).AddTab(reinterpret_cast<wxWindow*>(panel), TitleText(title));
    return 1;
}

void AVObjPropsShow_Internal(AVObjProps props)
{
    ProgramModuleScope scope;
    CVxObjPropsDlg& dialog = CVxObjPropsDlg::FromHandle(props, __func__);
    dialog.Show();
    // What is queued for the dialog is its painting; nothing else runs inside a plug-in's call.
    dialog.Update();
}

void AVObjPropsHide_Internal(AVObjProps props)
{
    ProgramModuleScope scope;
    CVxObjPropsDlg::FromHandle(props, __func__).Hide();
}

void AVObjPropsClear_Internal(AVObjProps props)
{
    ProgramModuleScope scope;
    CVxObjPropsDlg& dialog = CVxObjPropsDlg::FromHandle(props, __func__);
    // Object and caption are reset, while the tabs stay until the next titled
    // AVObjPropsNew_Internal.
    dialog.SetObject(VX_ENTRY(gCOSHFT, COS_NewNull)());
    dialog.SetCaption(L"");
}

void AVObjPropsSelectTab_Internal(AVObjProps props, ASInt32 index)
{
    ProgramModuleScope scope;
    CVxObjPropsDlg::FromHandle(props, __func__).SelectTab(index);
}

}  // namespace

void InstallPropertiesEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppShowDocumentProperties_Internal);
    VX_SET_TYPED_ENTRY(t, AVObjPropsNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVObjPropsAddTab_Internal);
    VX_SET_TYPED_ENTRY(t, AVObjPropsShow_Internal);
    VX_SET_TYPED_ENTRY(t, AVObjPropsHide_Internal);
    VX_SET_TYPED_ENTRY(t, AVObjPropsClear_Internal);
    VX_SET_TYPED_ENTRY(t, AVObjPropsSelectTab_Internal);
}
