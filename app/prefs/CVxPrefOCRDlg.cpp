/*
 * Lets the user set up text recognition and keeps the choices in the preferences. CreateControls
 * makes the controls under fixed ids, and the key tables and List find them again by those ids.
 * Check boxes and fixed lists are read and written through the tables, while the language list is
 * filled by the plug-in and stored by language id. The threshold list can be used only while its
 * check box is set.
 */
#include "CVxPrefOCRDlg.h"

#include "PrefPlugInTables.h"

namespace {

// These strings are the names the values are stored under, so a changed spelling would no longer
// find what users have stored.
constexpr const char* kFixedThreshold = "kPrefOCRUseFixedTreshold";
constexpr const char* kThreshold = "kPrefOCRFixedTrashold";
constexpr const char* kLanguage = "kPrefOCRLanguage";

// Ties a list to its key and default; reading and writing take the default from the same row, so
// they cannot drift apart.
struct ListKey {
    int id;
    const char* key;
    ASInt32 defaultValue;
};

constexpr PrefPage::CheckKey kChecks[] = {
    {CVxPrefOCRDlg::kSkewId, "kPrefOCRCorrectImageSkew", true},
    {CVxPrefOCRDlg::kOrientationId, "kPrefOCRDetectTextOrientation", false},
    {CVxPrefOCRDlg::kFixedThresholdId, kFixedThreshold, false},
    {CVxPrefOCRDlg::kSmoothId, "kPrefOCRSmothColorImage", false},
};

// The default is a position in the list, not a percentage: 2 is the third entry, "50 %".
// Reordering the entries would change what stored values mean.
constexpr ListKey kThresholdList = {CVxPrefOCRDlg::kThresholdId, kThreshold, 2};

constexpr ListKey kOutputLists[] = {
    {CVxPrefOCRDlg::kQualityId, "kPrefOCRQuality", 1},
    {CVxPrefOCRDlg::kDownsampleId, "kPrefOCRDownsampleImages", 0},
    {CVxPrefOCRDlg::kCompressionId, "kPrefOCRImageCompressionFactor", 0},
};

}  // namespace

bool CVxPrefOCRDlg::IsAvailable()
{
    return gOCRHFT.table != nullptr;
}

void CVxPrefOCRDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* images = AddGroup(column, "Image pre-processing");
    ApplyOnClick(AddCheck(images, kSkewId, "Correct image skew"));
    // One handler does both jobs here, so this box does not go through ApplyOnClick. Setting a
    // check box from code sends no event, which is why ReadValues sets the list's enabled state
    // itself.
    AddCheck(images, kFixedThresholdId, "Use a fixed threshold")->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        List(kThresholdId)->Enable(Check(kFixedThresholdId)->GetValue());
        EnableParentApply();
    });
    AddList(images, kThresholdId, "Threshold:", {"10 %", "25 %", "50 %", "75 %", "90 %"});
    ApplyOnClick(AddCheck(images, kOrientationId, "Detect text orientation"));
    ApplyOnClick(AddCheck(images, kSmoothId, "Smooth colour images"));
    wxStaticBoxSizer* recognition = AddGroup(column, "Recognition");
    // Sorted by name, so an entry's position says nothing about its language; the id travels in
    // the entry's client data.
    auto* languages = new wxChoice(recognition->GetStaticBox(), kLanguageId, wxDefaultPosition, wxDefaultSize, 0,
                                   nullptr, wxCB_SORT);
    AddRow(recognition, "Language:", languages);
    ApplyOnChoice(languages);
    AddList(recognition, kQualityId, "Quality:", {"Low (fast)", "Medium", "High (slow)"});
    wxStaticBoxSizer* output = AddGroup(column, "Output");
    AddList(output, kDownsampleId,
            "Downsample images:", {"Keep the source resolution", "72 dpi", "150 dpi", "300 dpi"});
    AddList(output, kCompressionId, "Image compression factor:",
            {"Keep the source compression", "Low", "Medium", "High"});
    SetSizer(column);
}

wxChoice* CVxPrefOCRDlg::AddList(wxStaticBoxSizer* group, int id, const wxString& label,
                                 std::initializer_list<const char*> items)
{
    auto* list = new wxChoice(group->GetStaticBox(), id);
    AddItems(list, items);
    AddRow(group, label, list);
    ApplyOnChoice(list);
    return list;
}

void CVxPrefOCRDlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kChecks);
    Select(List(kThresholdId), prefs.GetInt(kThreshold, kThresholdList.defaultValue));
    // The fallback has to match the default of this key in kChecks, or the list could be enabled
    // beside an unset box.
    List(kThresholdId)->Enable(prefs.GetBool(kFixedThreshold, false));
    // Without this plug-in entry the list is left unfilled. The stored language id, or 0 when
    // there is none, goes along with the list.
    if (const auto fill = PREF_PLUGIN_ENTRY(gOCRHFT, OCR_FillLanguageCombo))
        fill(List(kLanguageId), prefs.GetInt(kLanguage, 0));
    for (const ListKey& l : kOutputLists) Select(List(l.id), prefs.GetInt(l.key, l.defaultValue));
}

ASInt32 CVxPrefOCRDlg::ChosenLanguage() const
{
    const wxChoice* languages = List(kLanguageId);
    const int chosen = languages->GetSelection();
    if (chosen == wxNOT_FOUND) return -1;
    // The client data is the id itself held in a pointer-sized value, not an address, so it must
    // not be dereferenced.
    return static_cast<ASInt32>(reinterpret_cast<intptr_t>(languages->GetClientData(static_cast<unsigned>(chosen))));
}

void CVxPrefOCRDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kChecks);
    PutChoice(prefs, kThreshold, List(kThresholdId), kThresholdList.defaultValue);
    prefs.PutInt(kLanguage, ChosenLanguage(), 0);
    for (const ListKey& l : kOutputLists) PutChoice(prefs, l.key, List(l.id), l.defaultValue);
}
