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

    const std::wstring& GetEditText() const { return m_editText; }
    // Tells the view to show the new text unless the change came from the view itself.
    void SetEditText(const std::wstring& text, bool fromUser = false);
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    RibbonSize GetMargins() const { return m_margins; }
    void SetMargins(RibbonSize margins) { m_margins = margins; }
    RibbonTextAlign GetTextAlign() const { return m_align; }
    void SetTextAlign(RibbonTextAlign align) { m_align = align; }
    bool IsSearchMode() const { return m_searchMode; }
    const std::wstring& GetPrompt() const { return m_prompt; }
    void EnableSearchMode(bool on, const std::wstring& prompt)
    {
        m_searchMode = on;
        m_prompt = prompt;
    }
    // The image of the search button that search mode puts at the field's right end; a click on
    // the button runs the edit's command.
    void SetSearchImage(RibbonImage image) { m_searchImage = std::move(image); }
    RibbonRect GetSearchButtonRect() const;

    void EnableSpinButtons(int minimum, int maximum);
    bool HasSpinButtons() const { return m_spinMin < m_spinMax; }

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
    std::wstring m_editText;
    int m_width = 80;
    int m_floatyWidth = 0;
    RibbonSize m_margins{2, 2};
    RibbonTextAlign m_align = RibbonTextAlign::Left;
    bool m_searchMode = false;
    std::wstring m_prompt;
    RibbonImage m_searchImage;
    int m_spinMin = 0;
    int m_spinMax = 0;
};

}  // namespace vx::ribbon
