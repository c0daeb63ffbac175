/*
 * Lays out, draws and handles a text field with an optional label, image, spin buttons and search
 * button. The geometry is nested: the edit rectangle is the right part of the element, the buttons
 * are cut from its right end, and GetFieldRect is what remains for the text. Commits and spins go
 * through SetEditText and then fire the command, so a handler finds the new text in place. Drawing
 * and click handling use the same rectangle methods, which keeps what is shown and what reacts
 * aligned.
 */
#include "RibbonEdit.h"

#include <algorithm>
#include <cwchar>

#include "RibbonBar.h"
#include "RibbonMetrics.h"
#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kSpinWidth = 14;

}  // namespace

RibbonEdit::RibbonEdit(std::uint32_t id, int width, const std::wstring& label, int smallImage)
    : RibbonCloneable(id, label, smallImage), m_width(width)
{
}

void RibbonEdit::SetEditText(const std::wstring& text, bool fromUser)
{
    // An unchanged text stops here, so setting the same text again causes neither a notice to the
    // bar nor a redraw.
    if (m_editText == text) return;
    m_editText = text;
    // Text typed by the user is not reported to the bar; a change from elsewhere is, provided the
    // element has a bar.
    if (!fromUser && GetBar()) GetBar()->NotifyEditTextChanged(*this);
    Redraw();
}

// Both limits are inclusive. The minimum must not exceed the maximum, because OnSpin hands them to
// std::clamp.
void RibbonEdit::EnableSpinButtons(int minimum, int maximum)
{
    m_spinMin = minimum;
    m_spinMax = maximum;
}

int RibbonEdit::EditWidth() const
{
    // The floaty width counts only in QAT mode and only when it is above zero; otherwise the
    // normal width applies.
    const int width = IsQATMode() && m_floatyWidth > 0 ? m_floatyWidth : m_width;
    return metrics::Scaled(width, ImageScale());
}

RibbonRect RibbonEdit::GetEditRect() const
{
    RibbonRect r = GetRect();
    if (r.IsEmpty()) return r;
    // The edit part is right-aligned: in a rect from 0 to 200 with width 80 it starts at 120. If
    // the element is narrower than the width, it starts at the left edge instead. The margins come
    // off afterwards.
    r.left = std::max(r.left, r.right - EditWidth());
    return r.Deflated(m_margins.width, m_margins.height);
}

RibbonRect RibbonEdit::GetSpinRect() const
{
    if (!HasSpinButtons()) return {};
    const RibbonRect edit = GetEditRect();
    return {edit.right - kSpinWidth, edit.top, edit.right, edit.bottom};
}

RibbonRect RibbonEdit::GetSearchButtonRect() const
{
    if (!m_searchMode) return {};
    const RibbonRect edit = GetEditRect();
    // The button is as wide as the edit part is high, so an edit part 20 high that ends at 200 has
    // its button from 180 to 200.
    return {edit.right - edit.Height(), edit.top, edit.right, edit.bottom};
}

RibbonRect RibbonEdit::GetFieldRect() const
{
    RibbonRect field = GetEditRect();
    // When both kinds of button are on, the spin buttons set the limit of the text.
    if (HasSpinButtons()) field.right = GetSpinRect().left;
    else if (m_searchMode) field.right = GetSearchButtonRect().left;
    return field;
}

bool RibbonEdit::FilterPaste(const std::wstring& text) const
{
    // One refused character rejects the whole paste; an empty text passes.
    return std::all_of(text.begin(), text.end(), [this](wchar_t c) { return FilterChar(c); });
}

// The command fires even if the text is the same as before, since only SetEditText checks for a
// change.
void RibbonEdit::OnCommit(const std::wstring& text)
{
    SetEditText(text, true);
    NotifyCommand();
}

void RibbonEdit::OnSpin(int delta)
{
    // Reads the leading decimal number, so "12 pt" counts as 12, and an empty or non-numeric text
    // as 0. With limits 5 to 10, a step up from an empty text gives 1, which is raised to 5. At a
    // limit the text stays, yet the command still fires.
    const long value = std::wcstol(m_editText.c_str(), nullptr, 10) + delta;
    SetEditText(std::to_wstring(std::clamp<long>(value, m_spinMin, m_spinMax)));
    NotifyCommand();
}

void RibbonEdit::CopyFrom(const RibbonElement& source)
{
    // The base part is copied even if the source is no edit; the fields below need an edit as
    // source. A new member has to be added here as well.
    RibbonButton::CopyFrom(source);
    const auto* edit = dynamic_cast<const RibbonEdit*>(&source);
    if (!edit) return;
    m_editText = edit->m_editText;
    m_width = edit->m_width;
    m_floatyWidth = edit->m_floatyWidth;
    m_margins = edit->m_margins;
    m_align = edit->m_align;
    m_searchMode = edit->m_searchMode;
    m_prompt = edit->m_prompt;
    m_searchImage = edit->m_searchImage;
    m_spinMin = edit->m_spinMin;
    m_spinMax = edit->m_spinMax;
}

RibbonSize RibbonEdit::GetIntermediateSize(RibbonCanvas& canvas)
{
    // Has to come before TextSize() is read below.
    OnCalcTextSize(canvas);
    int width = EditWidth();
    // The label gets one padding on each side, and the image one padding, in line with the offsets
    // in DrawLabel.
    if (!GetText().empty()) width += TextSize().width + 2 * metrics::kTextPadding;
    if (GetImageIndex(false) >= 0) width += metrics::kSmallImage + metrics::kTextPadding;
    return {width, metrics::kRowHeight};
}

void RibbonEdit::DrawLabel(RibbonCanvas& canvas)
{
    const RibbonRect rect = GetRect();
    int left = rect.left + metrics::kTextPadding;
    if (GetImageIndex(false) >= 0) {
        DrawImage(canvas, RibbonRect::FromSize(left, rect.top + (rect.Height() - 16) / 2, 16, 16), false);
        left += metrics::kSmallImage + metrics::kTextPadding;
    }
    if (GetText().empty()) return;
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    // The label's rectangle ends where the edit part begins.
    DoDrawText(canvas, GetText(), {left, rect.top, GetEditRect().left, rect.bottom}, kTextVCentre | kTextSingleLine,
               IsEnabled() ? vm.Roles().text : vm.Roles().disabledText);
}

void RibbonEdit::DrawEditFrame(RibbonCanvas& canvas)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    const RibbonRect edit = GetEditRect();
    // The background goes first, as the border and buttons are painted on top of it.
    canvas.FillRect(edit, vm.GetRibbonEditBackgroundColor(*this));
    vm.OnDrawRibbonButtonBorder(canvas, *this);
    if (HasSpinButtons()) vm.OnDrawSpinButtons(canvas, GetSpinRect(), IsEnabled());
    // Without an image no search button is drawn, though GetFieldRect still leaves its space free
    // in search mode.
    if (m_searchMode && !m_searchImage.IsEmpty()) {
        const RibbonRect button = GetSearchButtonRect();
        vm.OnFillEditSearchButton(canvas, button);
        // A larger image is reduced to the button, 24 by 24 becoming 20 by 20 in a button of that
        // size; a smaller one keeps its size and is centred.
        const RibbonSize size{std::min(m_searchImage.width, button.Width()), std::min(m_searchImage.height, button.Height())};
        const RibbonPoint centre = button.Centre();
        canvas.DrawImage(m_searchImage, RibbonRect::FromSize(centre.x - size.width / 2, centre.y - size.height / 2,
                                                            size.width, size.height), !IsEnabled());
    }
}

void RibbonEdit::OnDraw(RibbonCanvas& canvas)
{
    if (GetRect().IsEmpty()) return;
    DrawLabel(canvas);
    DrawEditFrame(canvas);
    // The native field covers the text; this shows it in copies and screenshots alike.
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    // The prompt stands in for the text only in search mode and while the text is empty.
    const bool prompt = m_editText.empty() && m_searchMode;
    // Indexed by the value of m_align, so the order here must follow that enumeration.
    static const unsigned kAlign[] = {kTextLeft, kTextCentre, kTextRight};
    DoDrawText(canvas, prompt ? m_prompt : m_editText, GetFieldRect().Deflated(3, 0),
               kAlign[static_cast<int>(m_align)] | kTextVCentre | kTextSingleLine | kTextEllipsis,
               prompt ? vm.Roles().disabledText : vm.GetRibbonEditTextColor(*this));
}

RibbonClickAction RibbonEdit::OnClick(RibbonPoint point)
{
    if (!IsEnabled()) return RibbonClickAction::None;
    // The search button does what Enter in the field does, on the text the field shows.
    if (m_searchMode && !m_searchImage.IsEmpty() && GetSearchButtonRect().Contains(point)) return RibbonClickAction::Command;
    if (!HasSpinButtons() || !GetSpinRect().Contains(point)) return RibbonClickAction::None;
    const RibbonRect spin = GetSpinRect();
    // The upper half steps up and the lower half down. In a rect 21 high, offsets 0 to 9 add one
    // and 10 to 20 subtract one.
    OnSpin(point.y < spin.top + spin.Height() / 2 ? 1 : -1);
    // OnSpin has already fired the command, so the view is asked for nothing more.
    return RibbonClickAction::None;
}

}  // namespace vx::ribbon
