// The white band some dialogs carry at their top: an icon, a bold title and a description.
// Font heights are pixels beside the ordinary text's 17 until the band is attached, which makes
// the fonts in that proportion to the dialog's own and measures their lines.
#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/window.h>

class CQzDialogHeader : public wxWindow {
public:
    CQzDialogHeader();

    // Whether dialogs carry the band: the user's "kPrefInterfaceShowDlgHeaders" (shown when the
    // preference cannot be read).
    static bool IsTurnedOn();

    // Makes the band a child of the dialog at its top and grows the dialog to hold it.
    void AttachToDialog(wxWindow* dialog);
    // Makes room for the band: children the dialog places itself move down; a dialog with a
    // sizer lays itself out again.
    void MoveDialogControls(wxWindow* dialog);

    void SetIcon(const wxBitmap& icon);
    // The icon drawn at size x size (the band is made high enough for 64).
    void SetIconWithSize(const wxBitmap& icon, int size);
    void SetTitle(const wxString& title);
    void SetDescription(const wxString& description);
    void SetHeaderHeight(int height);
    int GetHeaderHeight() const { return m_headerHeight; }
    const wxFont& GetTitleFont() const { return m_titleFont; }
    const wxFont& GetDescriptionFont() const { return m_descriptionFont; }

private:
    void OnPaint(wxPaintEvent& event);
    wxRect TitleRect() const;

    int m_titleFontHeight = 15;
    int m_descriptionFontHeight = 13;
    int m_headerHeight = 80;
    int m_iconWidth;
    int m_iconHeight;
    int m_iconLeft = 16;
    int m_iconTop = 12;
    int m_textLeft = 16;
    int m_textTop = 12;
    wxBitmap m_icon;
    wxFont m_titleFont;
    wxFont m_descriptionFont;
    wxString m_title;
    wxString m_description;
    wxColour m_backgroundColour;
};
