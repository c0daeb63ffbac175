/*
 * Measures, draws and hit-tests a ribbon button that owns its sub-items and can split into a
 * command part and an arrow part. The size methods leave the text's size in m_textSize, which the
 * large drawing reads back, so a button has to be measured before it is drawn. Drawing runs
 * through virtual hooks that hand fill, border and arrow to the default visual manager. OnClick
 * tests the point against GetMenuRect to tell a drop-down from a command.
 */
#include "RibbonButton.h"

#include <algorithm>

#include "RibbonMetrics.h"
#include "RibbonOwnedList.h"
#include "RibbonTextFormat.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

RibbonButton::RibbonButton(std::uint32_t id, const std::wstring& text, int smallImage, int largeImage,
                           bool alwaysShowDescription)
    : RibbonCloneable(id, text), m_alwaysShowDescription(alwaysShowDescription)
{
    // An index of -1 stands for no image, since CanBeLarge and CanBeCompact accept indexes from 0
    // on.
    SetImageIndex(smallImage, false);
    SetImageIndex(largeImage, true);
}

// The item takes over the bar, category and panel this button has now, with the button as its
// parent element, before the list takes ownership. It must not be null.
RibbonElement* RibbonButton::AddSubItem(std::unique_ptr<RibbonElement> item, int index)
{
    item->SetParents(GetBar(), GetCategory(), GetPanel(), this);
    return InsertOwned(m_subItems, std::move(item), index);
}

bool RibbonButton::RemoveSubItem(int index)
{
    return DetachOwned(m_subItems, index) != nullptr;
}

void RibbonButton::RemoveAllSubItems() { m_subItems.clear(); }

// A button that is not split answers its whole rectangle. Split and large, the command gets the
// image strip at the top; otherwise it gets everything but the arrow's width plus 2 on the right.
// Were the arrow 10 wide, a button from 0 to 80 would have its command from 0 to 68.
RibbonRect RibbonButton::GetCommandRect() const
{
    RibbonRect r = GetRect();
    if (!IsSplit()) return r;
    if (ShowsLarge()) r.bottom = r.top + metrics::Scaled(metrics::kLargeImage, ImageScale()) + 2 * metrics::kTextPadding;
    else r.right -= metrics::kMenuArrowWidth + 2;
    return r;
}

// Starts where GetCommandRect ends, so the two parts of a split button meet without gap or
// overlap. An unsplit button with a drop-down is menu all over.
RibbonRect RibbonButton::GetMenuRect() const
{
    if (!HasDropDown()) return {};
    RibbonRect r = GetRect();
    if (!IsSplit()) return r;
    const RibbonRect command = GetCommandRect();
    if (ShowsLarge()) r.top = command.bottom;
    else r.left = command.right;
    return r;
}

// Sub-items are cloned, because each button owns its own, and AddSubItem makes this button their
// parent. The measured text size and the menu highlight are not taken over, so the copy needs
// measuring. A source of another kind gives only its base part.
void RibbonButton::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* button = dynamic_cast<const RibbonButton*>(&source);
    if (!button) return;
    m_alwaysLarge = button->m_alwaysLarge;
    m_alwaysShowDescription = button->m_alwaysShowDescription;
    m_defaultCommand = button->m_defaultCommand;
    m_menuRightAligned = button->m_menuRightAligned;
    m_menuLook = button->m_menuLook;
    m_icon = button->m_icon;
    m_subItems.clear();
    for (const auto& item : button->m_subItems) AddSubItem(item->Clone());
}

// An icon of the button's own serves both sizes, so it allows the large form as well as the
// compact one.
bool RibbonButton::CanBeLarge() const { return m_alwaysLarge || GetImageIndex(true) >= 0 || m_icon; }

bool RibbonButton::CanBeCompact() const { return !m_alwaysLarge && (GetImageIndex(false) >= 0 || m_icon); }

bool RibbonButton::ShowsText() const
{
    return !GetText().empty() && !IsQATMode() && GetMode() != RibbonElementMode::Compact;
}

void RibbonButton::OnCalcTextSize(RibbonCanvas& canvas)
{
    m_textSize = GetText().empty() ? RibbonSize{} : canvas.TextExtent(GetText());
}

// Fills each line greedily. If "aa bb cc" has room for two words a line, "cc" overflows, which
// counts the first line, and the rest left in line makes it 2. Empty text counts 0.
int RibbonButton::WrappedLineCount(RibbonCanvas& canvas, const std::wstring& text, int width)
{
    int lines = 0;
    std::wstring line;
    size_t start = 0;
    while (start <= text.size()) {
        // After the last word find answers npos; cut to the text's size, it still yields that word
        // and then moves start past the end, which stops the loop.
        const size_t end = std::min(text.find(L' ', start), text.size());
        const std::wstring word = text.substr(start, end - start);
        const std::wstring candidate = line.empty() ? word : line + L" " + word;
        // The test for an empty line lets a word wider than the width have a line to itself
        // without counting an empty one before it.
        if (!line.empty() && canvas.TextExtent(candidate).width > width) {
            ++lines;
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    return line.empty() ? lines : lines + 1;
}

// The caption in bold, then the description in the narrowest width (from the caption's on, in
// steps of 10) that takes it in two caption heights.
void RibbonButton::CalcDescribedTextSize(RibbonCanvas& canvas)
{
    const RibbonSize caption = canvas.TextExtent(GetText(), kTextBold);
    const int lineHeight = canvas.TextExtent(GetDescription()).height;
    int width = std::max(caption.width, 1);
    int height = 0;
    for (int tried = width; tried < 10 * width; tried += 10) {
        height = WrappedLineCount(canvas, GetDescription(), tried) * lineHeight;
        width = std::max(width, tried);
        if (height <= 2 * caption.height) break;
    }
    m_textSize = {std::max(caption.width, width), caption.height + std::min(2 * caption.height, height) +
                                                      2 * metrics::kTextPadding};
}

void RibbonButton::DrawDescribedText(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour)
{
    RibbonRect caption = rect;
    caption.top += metrics::kTextPadding;
    // The height the caption really used sets where the description starts.
    const int used = DoDrawText(canvas, GetText(), caption, kTextSingleLine | kTextEllipsis | kTextBold, colour);
    RibbonRect description = rect;
    description.top = caption.top + used + metrics::kTextPadding;
    DoDrawText(canvas, GetDescription(), description, kTextWordBreak, colour);
}

RibbonSize RibbonButton::GetRegularSize(RibbonCanvas& canvas)
{
    OnCalcTextSize(canvas);
    const int image = metrics::Scaled(metrics::kLargeImage, ImageScale());
    const int arrow = HasDropDown() ? metrics::kMenuArrowWidth : 0;
    const int width = std::max(image, m_textSize.width + arrow) + 2 * metrics::kTextPadding;
    return {width, metrics::kPanelContentHeight};
}

RibbonSize RibbonButton::GetIntermediateSize(RibbonCanvas& canvas)
{
    if (ShowsDescription()) CalcDescribedTextSize(canvas);
    else OnCalcTextSize(canvas);
    const int image = metrics::Scaled(metrics::kSmallImage, ImageScale());
    int width = image + 2 * metrics::kTextPadding;
    // The measured width counts only with a caption; without one the button is as wide as its
    // image, padding and arrow.
    if (!GetText().empty()) width += m_textSize.width + metrics::kTextPadding;
    if (HasDropDown()) width += metrics::kMenuArrowWidth + 2;
    // OnDraw moves a menu line's image right by one extra padding; this keeps room for it and for
    // the same at the right.
    if (m_menuLook) width += 2 * metrics::kTextPadding;
    const int textHeight = ShowsDescription() ? m_textSize.height + 2 * metrics::kTextPadding : 0;
    return {width, std::max({metrics::kRowHeight, image + 6, textHeight})};
}

RibbonSize RibbonButton::GetCompactSize(RibbonCanvas& canvas)
{
    const int image = metrics::Scaled(metrics::kSmallImage, ImageScale());
    const int arrow = HasDropDown() ? metrics::kMenuArrowWidth + 2 : 0;
    return {image + 2 * metrics::kTextPadding + arrow, std::max(metrics::kRowHeight, image + 6)};
}

RibbonSize RibbonButton::GetSize(RibbonCanvas& canvas)
{
    // On the toolbar the button is compact whatever its mode, in step with ShowsLarge and
    // ShowsText, which also give way to that state.
    if (IsQATMode()) return GetCompactSize(canvas);
    return RibbonElement::GetSize(canvas);
}

// The own icon comes first. A missing large image falls back to the small one, which the canvas
// scales up, but a missing small image has no fallback.
const RibbonImage* RibbonButton::ImageToShow(bool large) const
{
    if (m_icon) return &*m_icon;
    const RibbonImage* image = GetImage(large);
    return image ? image : (large ? GetImage(false) : nullptr);
}

void RibbonButton::DrawImage(RibbonCanvas& canvas, const RibbonRect& rect, bool large)
{
    if (const RibbonImage* image = ImageToShow(large)) canvas.DrawImage(*image, rect, !IsEnabled());
}

int RibbonButton::DoDrawText(RibbonCanvas& canvas, const std::wstring& text, const RibbonRect& rect, unsigned format,
                             RibbonColour colour)
{
    return canvas.DrawText(text, rect, colour, format);
}

RibbonColour RibbonButton::OnFillBackground(RibbonCanvas& canvas)
{
    return RibbonVisualManager::Default().OnFillRibbonButton(canvas, *this);
}

void RibbonButton::OnDrawBorder(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawRibbonButtonBorder(canvas, *this);
}

void RibbonButton::DrawMenuArrow(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour)
{
    RibbonVisualManager::Default().OnDrawMenuArrow(canvas, rect, colour);
}

void RibbonButton::OnDraw(RibbonCanvas& canvas)
{
    const RibbonRect rect = GetRect();
    if (rect.IsEmpty()) return;
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    RibbonColour text = OnFillBackground(canvas);
    // A fill hook that answers no colour leaves the choice to the roles for enabled or disabled
    // text.
    if (text.IsNone()) text = IsEnabled() ? vm.Roles().text : vm.Roles().disabledText;
    const bool large = ShowsLarge();
    const int imageSize = metrics::Scaled(large ? metrics::kLargeImage : metrics::kSmallImage, ImageScale());
    const int arrowRoom = HasDropDown() ? metrics::kMenuArrowWidth : 0;
    if (large) {
        const int left = rect.left + (rect.Width() - imageSize) / 2;
        DrawImage(canvas, RibbonRect::FromSize(left, rect.top + metrics::kTextPadding, imageSize, imageSize), true);
        // The height comes from the last measuring, so text changed since then is drawn in the old
        // height.
        RibbonRect textRect{rect.left, rect.top + imageSize + 2 * metrics::kTextPadding, rect.right - arrowRoom,
                            rect.top + imageSize + 2 * metrics::kTextPadding + m_textSize.height + 2};
        DoDrawText(canvas, GetText(), textRect, kTextCentre | kTextSingleLine, text);
        if (HasDropDown())
            DrawMenuArrow(canvas, {textRect.right - 2, textRect.top, rect.right, textRect.bottom}, text);
    } else {
        const int left = rect.left + metrics::kTextPadding + (IsMenuLook() ? metrics::kTextPadding : 0);
        const int top = rect.top + (rect.Height() - imageSize) / 2;
        DrawImage(canvas, RibbonRect::FromSize(left, top, imageSize, imageSize), false);
        if (ShowsText()) {
            RibbonRect textRect{left + imageSize + metrics::kTextPadding, rect.top, rect.right - arrowRoom, rect.bottom};
            if (ShowsDescription()) DrawDescribedText(canvas, textRect, text);
            else DoDrawText(canvas, GetText(), textRect, kTextVCentre | kTextSingleLine | kTextEllipsis, text);
        }
        if (HasDropDown()) DrawMenuArrow(canvas, {rect.right - arrowRoom - 2, rect.top, rect.right, rect.bottom}, text);
    }
    // The border comes last, so that image and text do not cover it.
    OnDrawBorder(canvas);
}

RibbonElement* RibbonButton::HitTest(RibbonPoint point)
{
    // Sub-items live in the popup, not on the ribbon.
    return IsVisible() && GetRect().Contains(point) ? this : nullptr;
}

// Goes by the sub-items and not by HasDropDown, so a derived class that shows an arrow without
// sub-items has to answer its own kind.
RibbonPopupKind RibbonButton::GetPopupKind() const { return HasMenu() ? RibbonPopupKind::Menu : RibbonPopupKind::None; }

RibbonClickAction RibbonButton::OnClick(RibbonPoint point)
{
    if (!IsEnabled()) return RibbonClickAction::None;
    // A default command drops its menu only from the arrow part; any other button with a drop-down
    // opens it wherever it is clicked.
    if (HasDropDown() && (!m_defaultCommand || GetMenuRect().Contains(point)))
        return RibbonClickAction::DropDown;
    if (!m_defaultCommand) return RibbonClickAction::None;
    return GetID() == kNoId ? RibbonClickAction::None : RibbonClickAction::Command;
}

}  // namespace vx::ribbon
