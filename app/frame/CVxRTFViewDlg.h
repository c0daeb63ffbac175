// Shows one of the program's rich-text documents read-only, with a vertical scroll bar.
#pragma once

#include <string>

#include "GUI/CQzDialog.h"

class wxTextCtrl;

class CVxRTFViewDlg : public CQzDialog {
public:
    static constexpr int kTextId = 1414;

    CVxRTFViewDlg(int resource, const std::wstring& caption, wxWindow* parent);

    wxTextCtrl* GetText() const { return m_text; }
    // The document's text without its rich-text markup; empty when the resource is missing.
    static std::wstring LoadText(int resource);

protected:
    void OnInitDialog() override;

private:
    int m_resource;
    wxTextCtrl* m_text = nullptr;
};
