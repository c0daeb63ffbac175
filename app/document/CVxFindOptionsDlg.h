// The find options below the find box: whole words and match case. It shows the "kFindText"
// preferences and writes them back when it goes, however it was closed; it closes itself once
// the pointer has stayed away from it for two seconds.
#pragma once

#include <functional>

#include <wx/panel.h>
#include <wx/timer.h>

class wxCheckBox;

class CVxFindOptionsDlg : public wxPanel {
public:
    static constexpr int kWholeWords = 1014;
    static constexpr int kMatchCase = 1212;
    static constexpr int kAutoCloseMs = 2000;

    // close is called when the pointer stayed away; onDestroy when the dialog goes.
    CVxFindOptionsDlg(wxWindow* parent, std::function<void()> close, std::function<void()> onDestroy);
    ~CVxFindOptionsDlg() override;

private:
    wxCheckBox* AddOption(int id, const wchar_t* label, const char* key);
    void OnAutoClose();

    wxCheckBox* m_wholeWords;
    wxCheckBox* m_matchCase;
    wxTimer m_autoClose;
    std::function<void()> m_close;
    std::function<void()> m_onDestroy;
};
