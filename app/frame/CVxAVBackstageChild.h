// A page window of the backstage hosts: made on first use under the main window, hidden,
// and borrowed by a host while it shows. It holds its title over a column of content; the
// descriptions wrap to the room the host gives it, never wider than their usual width.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class CVxAVBackstageChild : public wxPanel {
public:
    // A picture (a bitmap resource; none for 0) stands before the title.
    CVxAVBackstageChild(wxWindow* parent, const std::wstring& title, int picture = 0);

protected:
    // The picture of the two Computer pages.
    static constexpr int kComputerPicture = 789;

    wxBoxSizer& Column() { return *m_column; }
    void AddSubtitle(const std::wstring& text);
    // A large button with its picture and, beside it, its description after a small picture.
    wxButton& AddActionRow(int buttonId, const std::wstring& label, int buttonPicture, int descriptionId,
                           const std::wstring& description, int descriptionPicture);
    // The Browse button under the column, with its folder picture.
    wxButton& AddBrowseButton(int id);

private:
    void OnSize(wxSizeEvent& event);

    wxBoxSizer* m_column;
    std::vector<std::pair<wxStaticText*, std::wstring>> m_descriptions;
    int m_wrapWidth = 0;
};
