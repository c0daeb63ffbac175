/*
 * Offers a choice of file format for extracted colour and for monochrome images; one table of
 * control id, preference key and label drives the making, reading and writing of both lists.
 */
#include "CVxPrefExtractImagesDlg.h"

namespace {

struct FormatKey {
    int id;
    const char* key;
    const char* label;
};

constexpr FormatKey kFormats[] = {
    {CVxPrefExtractImagesDlg::kColorId, "kPrefConvertPDFToImageColor", "Extract colour images as:"},
    {CVxPrefExtractImagesDlg::kMonochromeId, "kPrefConvertPDFToImageMonochrome", "Extract monochrome images as:"},
};

}  // namespace

void CVxPrefExtractImagesDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Extract images");
    for (const FormatKey& f : kFormats) {
        auto* list = new wxChoice(group->GetStaticBox(), f.id);
        // The position in this list is what gets stored, from 0 for Best to 4 for TIF, so a new
        // order would change the meaning of saved values.
        AddItems(list, {"Best", "BMP", "JPG", "PNG", "TIF"});
        AddRow(group, f.label, list);
        ApplyOnChoice(list);
    }
    SetSizer(column);
}

void CVxPrefExtractImagesDlg::ReadValues(PrefCabinet& prefs)
{
    for (const FormatKey& f : kFormats) Select(static_cast<wxChoice*>(FindWindow(f.id)), prefs.GetInt(f.key, 0));
}

void CVxPrefExtractImagesDlg::WriteValues(PrefCabinet& prefs)
{
    for (const FormatKey& f : kFormats) {
        const int selection = static_cast<wxChoice*>(FindWindow(f.id))->GetSelection();
        // With nothing selected the stored value stays as it was.
        if (selection != wxNOT_FOUND) prefs.PutInt(f.key, selection, 0, true);
    }
}
