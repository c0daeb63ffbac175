// The drop-down of a colour button: an optional "automatic" button that stands for one colour
// (or for no colour), a grid of colour cells, and an optional button that opens the colour
// dialog. A choice closes the popup and goes to the handler.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <wx/button.h>
#include <wx/popupwin.h>

namespace vx::fw {

class ColourPalettePopup : public wxPopupTransientWindow {
public:
    struct Automatic {
        wxString label;
        wxColour colour;  // invalid: no colour
    };
    struct Layout {
        int columns = 10;
        std::optional<Automatic> automatic;
        wxString otherLabel;  // empty: no button for other colours
    };
    using ChoiceHandler = std::function<void(const wxColour& colour)>;

    ColourPalettePopup(wxWindow* owner, const Layout& layout, const wxColour& current, ChoiceHandler onChoice);

    static const std::vector<wxColour>& Palette();
    wxButton* AutomaticButton() const { return m_automatic; }
    wxButton* OtherButton() const { return m_other; }
    wxWindow* Cell(int index) const { return m_cells.at(index); }

private:
    wxWindow* MakeCell(const wxColour& colour, bool current);
    void Choose(const wxColour& colour);
    void ChooseOther();

    ChoiceHandler m_onChoice;
    wxColour m_current;
    wxButton* m_automatic = nullptr;
    wxButton* m_other = nullptr;
    std::vector<wxWindow*> m_cells;
};

}  // namespace vx::fw
