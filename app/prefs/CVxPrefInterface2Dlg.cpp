/*
 * Shows the notification switches and stores them through one table of ids, keys and defaults.
 * Reading runs over the whole table, while writing treats the first entry apart, because the
 * tooltips of the running program have to follow that switch at once.
 */
#include "CVxPrefInterface2Dlg.h"

#include "PrefMainWindow.h"

namespace {

using Page = CVxPrefInterface2Dlg;

// Extended tooltips must remain the first entry, since WriteValues picks it by position. The
// others may be in any order, but each id needs its check box in CreateControls, as reading and
// writing go by this table.
constexpr PrefPage::CheckKey kKeys[] = {
    {Page::kExtendedTooltipsId, "kPrefInterfaceExtendedTooltips", true},
    {Page::kDialogHeadersId, "kPrefInterfaceShowDlgHeaders", true},
    {Page::kSecuredId, "kPrefInterfaceShowInfoBarIfDocSecured", true},
    {Page::kCertifiedId, "kPrefInterfaceShowInfoBarIfDocCertified", true},
    {Page::kScannedId, "kPrefInterfaceShowInfoBarIfDocScanned", true},
    {Page::kFormFieldsId, "kPrefInterfaceShowInfoBarIfDocContainsFormFields", true},
    {Page::kJavaScriptId, "kPrefInterfaceShowInfoBarIfJavaScriptDisabled", true},
    {Page::kWebDavId, "kPrefInterfaceShowInfoBarIfWebDAV", true},
    {Page::kFontEmbedId, "kPrefInterfaceShowInfoBarIfFontEmbed", true},
};

}  // namespace

void CVxPrefInterface2Dlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* help = AddGroup(column, "Help");
    ApplyOnClick(AddCheck(help, kExtendedTooltipsId, "Show extended tooltips"));
    ApplyOnClick(AddCheck(help, kDialogHeadersId, "Show explanatory text at the top of dialogs"));
    wxStaticBoxSizer* infoBar = AddGroup(column, "Info bar");
    ApplyOnClick(AddCheck(infoBar, kSecuredId, "Show the info bar for secured documents"));
    ApplyOnClick(AddCheck(infoBar, kCertifiedId, "Show the info bar for certified documents"));
    ApplyOnClick(AddCheck(infoBar, kScannedId, "Show the info bar for image-based or scanned documents"));
    ApplyOnClick(AddCheck(infoBar, kFormFieldsId, "Show the info bar for documents with form fields"));
    ApplyOnClick(AddCheck(infoBar, kJavaScriptId, "Show the info bar when JavaScript is found but switched off"));
    ApplyOnClick(AddCheck(infoBar, kWebDavId, "Show WebDAV information"));
    ApplyOnClick(AddCheck(infoBar, kFontEmbedId, "Show the info bar about font embedding"));
    SetSizer(column);
}

void CVxPrefInterface2Dlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefInterface2Dlg::WriteValues(PrefCabinet& prefs)
{
    // Taken from the table so that key and default are the same as in ReadValues.
    const CheckKey& tooltips = kKeys[0];
    const bool extended = Check(tooltips.id)->GetValue();
    // The running program's tooltips change before the switch is announced.
    prefs.PutBool(tooltips.key, extended, tooltips.defaultValue,
                  [extended] { PrefMainWindow::ShowExtendedToolTips(extended); });
    // Starts at the second entry; the tooltips switch was written above and would otherwise be
    // written again without its callback.
    WriteChecks(prefs, std::span(kKeys).subspan(1));
}
