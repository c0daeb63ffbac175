#pragma once

#include <string>
#include <vector>

#include "RibbonColour.h"
#include "RibbonImage.h"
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

    void SetSelection(int index) { selected_ = index; }
    void AddTopButton(const std::wstring& label, RibbonColour swatch) { top_ = {label, swatch}; }
    void AddBottomButton(const std::wstring& label) { bottom_ = {label, RibbonColour::None()}; }
    // The handler gets the cell index, kAutomatic or kOther.
    void SetChooseHandler(std::function<void(int)> handler) { choose_ = std::move(handler); }
    // Right click on a cell: the handler gets the cell index and the screen point.
    void SetContextHandler(std::function<void(int, wxPoint)> handler) { context_ = std::move(handler); }
    RibbonRect CellRect(int index) const;
    int ChoiceAt(RibbonPoint point) const;

protected:
    wxSize ContentSize() override;
    void Draw(RibbonCanvas& canvas, const RibbonRect& client) override;
    void OnHover(RibbonPoint point) override { hot_ = ChoiceAt(point); }
    bool OnChoose(RibbonPoint point) override;

private:
    struct Extra {
        std::wstring label;
        RibbonColour swatch = RibbonColour::None();
    };

    int Rows() const;
    int TopHeight() const { return top_.label.empty() ? 0 : kButtonHeight; }
    RibbonRect TopRect() const;
    RibbonRect BottomRect() const;
    void DrawExtra(RibbonCanvas& canvas, const Extra& extra, const RibbonRect& rect, bool hot);
    void OnRightUp(wxMouseEvent& event);

    static constexpr int kNothing = -100;
    static constexpr int kButtonHeight = 24;
    static constexpr int kGap = 3;
    std::vector<Cell> cells_;
    int columns_;
    wxSize cell_;
    int selected_ = -1;
    int hot_ = kNothing;
    Extra top_;
    Extra bottom_;
    std::function<void(int)> choose_;
    std::function<void(int, wxPoint)> context_;
};

}  // namespace vx::ribbon
