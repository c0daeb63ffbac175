// The Units and grid page: the program's default unit and the layout grid over pages (shown,
// snapped to, its colour, spacing, offsets and subdivisions). Distances are stored in points
// and shown in the default unit. The unit, snapping and the type-text alignment tool are the
// Preferences dialog's shared values.
#pragma once

#include <array>
#include <memory>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "GUI/CQzDlgColorPicker.h"
#include "PrefGridLength.h"
#include "PrefNumberField.h"
#include "PrefPage.h"
#include "PrefSharedValues.h"

class CVxPrefUnitsAndGridDlg : public PrefPage {
public:
    static constexpr int kUnitsId = 1070;
    static constexpr int kShowGridId = 1014;
    static constexpr int kSnapId = 1213;
    static constexpr int kLineColorId = 1268;
    static constexpr int kSubdivisionId = 1258;
    static constexpr ASInt32 kDefaultLineColor = 8421631;
    // Height, width, left offset, top offset.
    static constexpr int kDistanceCount = 4;

    CVxPrefUnitsAndGridDlg(wxWindow* parent, PrefSharedValues& shared);

    PrefNumberField& Distance(int index) { return *m_fields[index]; }
    wxChoice* Units() const { return m_units; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    bool CheckFields() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void OnUnitsChange();
    void OnSnapClicked();
    // The page's data exchange: the fields in order, each taken when it holds a number; the first
    // that is not a number in its range says so and stops the rest.
    bool TakeFields();
    void ShowDistances();

    PrefSharedValues& m_shared;
    wxChoice* m_units = nullptr;
    CQzDlgColorPicker* m_lineColor = nullptr;
    CQzDecimalNumberValidationCtrl* m_subdivision = nullptr;
    std::array<std::unique_ptr<PrefNumberField>, kDistanceCount> m_fields;
    std::array<wxStaticText*, kDistanceCount> m_unitLabels{};
    std::array<PrefGridLength, kDistanceCount> m_lengths;
    std::array<bool, kDistanceCount> m_typed{};
};
