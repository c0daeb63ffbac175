#pragma once

#include "RibbonButton.h"
#include "RibbonImage.h"
#include "RibbonTextAlign.h"

namespace vx::ribbon {

// A labelled edit field; the view puts a native text control over GetEditRect().
// Optional spin buttons step an integer value.
class RibbonEdit : public RibbonCloneable<RibbonEdit, RibbonButton> {
public:
    RibbonEdit() = default;
    RibbonEdit(std::uint32_t id, int width, const std::wstring& label = {}, int smallImage = -1);

    const std::wstring& GetEditText() const { return editText_; }
    // Tells the view to show the new text unless the change came from the view itself.
    void SetEditText(const std::wstring& text, bool fromUser = false);
    int GetWidth() const { return width_; }
    void SetWidth(int width) { width_ = width; }
    int GetFloatyWidth() const { return floatyWidth_; }
    void SetFloatyWidth(int width) { floatyWidth_ = width; }
    RibbonSize GetMargins() const { return margins_; }
    void SetMargins(RibbonSize margins) { margins_ = margins; }
    RibbonTextAlign GetTextAlign() const { return align_; }
    void SetTextAlign(RibbonTextAlign align) { align_ = align; }
    bool IsSearchMode() const { return searchMode_; }
    const std::wstring& GetPrompt() const { return prompt_; }
    void EnableSearchMode(bool on, const std::wstring& prompt)
    {
        searchMode_ = on;
        prompt_ = prompt;
    }
    // The image of the search button that search mode puts at the field's right end.
    void SetSearchImage(RibbonImage image) { searchImage_ = std::move(image); }
    const RibbonImage& GetSearchImage() const { return searchImage_; }
    RibbonRect GetSearchButtonRect() const;

    void EnableSpinButtons(int minimum, int maximum);
    bool HasSpinButtons() const { return spinMin_ < spinMax_; }
    int GetSpinMin() const { return spinMin_; }
    int GetSpinMax() const { return spinMax_; }

    RibbonRect GetEditRect() const;
    RibbonRect GetSpinRect() const;
    // The part of the edit rectangle where the text goes, left of any buttons.
    virtual RibbonRect GetFieldRect() const;
    // The view asks before it lets a typed character or a paste into the field.
    virtual bool FilterChar(wchar_t c) const { return true; }
    virtual bool FilterPaste(const std::wstring& text) const;
    // Enter in the field.
    virtual void OnCommit(const std::wstring& text);
    virtual void OnEditKillFocus(const std::wstring& text) { SetEditText(text, true); }
    // One arrow step: +1 up, -1 down.
    virtual void OnSpin(int delta);

    bool CanBeLarge() const override { return false; }
    bool CanBeCompact() const override { return false; }
    bool CanBeAddedToQAT() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override;

protected:
    int EditWidth() const;
    void DrawEditFrame(RibbonCanvas& canvas);
    void DrawLabel(RibbonCanvas& canvas);

private:
    std::wstring editText_;
    int width_ = 80;
    int floatyWidth_ = 0;
    RibbonSize margins_{2, 2};
    RibbonTextAlign align_ = RibbonTextAlign::Left;
    bool searchMode_ = false;
    std::wstring prompt_;
    RibbonImage searchImage_;
    int spinMin_ = 0;
    int spinMax_ = 0;
};

}  // namespace vx::ribbon
