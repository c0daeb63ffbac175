// An owner-drawn list of items with an image and an optional description line, between
// caption and separator rows that cannot be chosen. Derived lists act on a click or Return.
// Chosen items are filled by the visual theme.
#pragma once

#include <string>
#include <vector>

#include <wx/vlbox.h>

#include "ui/ImageStrip.h"

namespace vx::fw {

class CaptionListBox : public wxVListBox {
public:
    enum class Kind { Item, Caption, Separator };
    struct Row {
        Kind kind = Kind::Item;
        std::wstring text;
        std::wstring description;
        int image = -1;
    };

    // noSelection: clicks act but no row stays selected.
    CaptionListBox(wxWindow* parent, wxWindowID id = wxID_ANY, bool noSelection = false);

    int AddItem(const std::wstring& text, const std::wstring& description = L"", int image = -1);
    int AddCaption(const std::wstring& text);
    int AddSeparator();
    const Row& RowAt(int index) const { return m_rows.at(index); }
    void SetImages(const ImageStrip& images) { m_images = images; }
    bool IsChoosable(int index) const;

protected:
    virtual void OnClickItem(int index) {}
    virtual void OnReturnKey(int index) {}

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    int Append(Row row);
    void OnLeftDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    std::vector<Row> m_rows;
    ImageStrip m_images;
    bool m_noSelection;
};

}  // namespace vx::fw
