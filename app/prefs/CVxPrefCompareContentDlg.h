// The Content Compare page: what the comparison of text documents includes, how it marks
// deleted, inserted and replaced objects and in which colours, and whether it pairs pages. Its
// keys live in the cabinet "kComparePDFSettings"; a key that is not stored yet is written.
#pragma once

#include "GUI/CQzDlgColorPicker.h"
#include "PrefPage.h"

class CVxPrefCompareContentDlg : public PrefPage {
public:
    static constexpr const char* kCabinet = "kComparePDFSettings";
    static constexpr int kTextId = 1381;
    static constexpr int kImagesId = 1382;
    static constexpr int kAnnotsId = 1383;
    static constexpr int kMarkDeletedId = 1439;
    static constexpr int kMarkInsertedId = 1440;
    static constexpr int kMarkReplacedId = 1500;
    static constexpr int kPairPagesId = 1461;
    static constexpr int kMissingColorId = 1501;
    static constexpr int kAddedColorId = 1503;
    static constexpr int kDiffColorId = 1502;

    explicit CVxPrefCompareContentDlg(wxWindow* parent);

    CQzDlgColorPicker* Picker(int id) const { return static_cast<CQzDlgColorPicker*>(FindWindow(id)); }

    bool ButtonsTakeEnter() const override { return true; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void AddMarking(wxStaticBoxSizer* group, int checkId, const wxString& label, int pickerId);
};
