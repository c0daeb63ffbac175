// The Printing options page: how the comment summary is printed (sorting, font and sizes, line
// style, margins, details) and the comment size. The two sizes are stored in points and shown
// in the dialog's current unit, following a change made on the Units and grid page each time
// the page is shown. Lists and boxes are stored on every Apply without announcement; only a
// changed size is announced.
#pragma once

#include <array>
#include <memory>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "PrefGridLength.h"
#include "PrefNumberField.h"
#include "PrefPage.h"
#include "PrefSharedValues.h"

class CVxPrefPrintingOptionsDlg : public PrefPage {
public:
    static constexpr int kSortingId = 1216;
    static constexpr int kFontId = 1215;
    static constexpr int kHeaderSizeId = 1013;
    static constexpr int kTextSizeId = 1015;
    static constexpr int kLineStyleId = 1214;
    static constexpr int kMarginsId = 1217;
    static constexpr int kDetailsId = 1014;
    static constexpr int kExcludePagesId = 1016;
    static constexpr int kBorderId = 1213;
    static constexpr int kWidthId = 1047;
    static constexpr int kHeightId = 1046;
    static constexpr double kDefaultPoints = 216;
    // Width, height.
    static constexpr int kSizeCount = 2;

    CVxPrefPrintingOptionsDlg(wxWindow* parent, PrefSharedValues& shared);

    PrefNumberField& Size(int index) { return *m_sizes[index]; }
    // Re-expresses the two sizes in the dialog's current unit.
    void UpdateUnits();

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    bool CheckFields() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    wxChoice* List(int id) const { return static_cast<wxChoice*>(FindWindow(id)); }
    void AddList(wxStaticBoxSizer* group, int id, const wxString& label, std::initializer_list<int> items);
    void FillFonts();
    void ShowSizes();
    void TakeTypedSizes();

    PrefSharedValues& m_shared;
    int m_unit = 0;
    std::array<std::unique_ptr<PrefNumberField>, kSizeCount> m_sizes;
    std::array<wxStaticText*, kSizeCount> m_unitLabels{};
    std::array<PrefGridLength, kSizeCount> m_lengths;
    std::array<bool, kSizeCount> m_typed{};
};
