#pragma once

#include <string>
#include <vector>

#include "ribbon/model/RibbonColour.h"
#include "ribbon/model/RibbonImage.h"
#include "RibbonPopup.h"

namespace vx::ribbon {

// Cells in rows (colours or gallery icons), with optional whole-width buttons above and below
// (the automatic colour, "other colours").
class RibbonGridPopup : public RibbonPopup {
public:
    static constexpr int kAutomatic = -1;
    static constexpr int kOther = -2;

    struct Cell {
        RibbonColour colour = RibbonColour::None();
        const RibbonImage* image = nullptr;
    };

    RibbonGridPopup(wxWindow* parent, std::vector<Cell> cells, int columns, wxSize cellSize);

    void SetSelection(int index) { m_selected = index; }
    void AddTopButton(const std::wstring& label, RibbonColour swatch) { m_top = {label, swatch}; }
    void AddBottomButton(const std::wstring& label) { m_bottom = {label, RibbonColour::None()}; }
    // The handler gets the cell index, kAutomatic or kOther.
    void SetChooseHandler(std::function<void(int)> handler) { m_choose = std::move(handler); }
    // Right click on a cell: the handler gets the cell index and the screen point.
    void SetContextHandler(std::function<void(int, wxPoint)> handler) { m_context = std::move(handler); }
    RibbonRect CellRect(int index) const;
    int ChoiceAt(RibbonPoint point) const;

protected:
    wxSize ContentSize() override;
    void Draw(RibbonCanvas& canvas, const RibbonRect& client) override;
    void OnHover(RibbonPoint point) override { m_hot = ChoiceAt(point); }
    bool OnChoose(RibbonPoint point) override;

private:
    struct Extra {
        std::wstring label;
        RibbonColour swatch = RibbonColour::None();
    };

    int Rows() const;
    int TopHeight() const { return m_top.label.empty() ? 0 : kButtonHeight; }
    RibbonRect TopRect() const;
    RibbonRect BottomRect() const;
    void DrawExtra(RibbonCanvas& canvas, const Extra& extra, const RibbonRect& rect, bool hot);
    void OnRightUp(wxMouseEvent& event);

    static constexpr int kNothing = -100;
    static constexpr int kButtonHeight = 24;
    static constexpr int kGap = 3;
    std::vector<Cell> m_cells;
    int m_columns;
    wxSize m_cell;
    int m_selected = -1;
    int m_hot = kNothing;
    Extra m_top;
    Extra m_bottom;
    std::function<void(int)> m_choose;
    std::function<void(int, wxPoint)> m_context;
};

}  // namespace vx::ribbon
