/*
 * Lays out a title, a navigation list and the window of the chosen page, and keeps the list in
 * step with the pages attached to the ribbon button that the subclass names. OnInitForm makes the
 * controls and has to run before the other methods, which use them unchecked. Each showing reads
 * the pages again, refills the list and picks the default page; a choice in the list takes the
 * same path through ShowPageAt, which borrows the page's window or calls its procedure.
 */
#include "CVxAVBackstagePageHost.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "backstage/view/BackstageListBox.h"
#include "CVxAVElementResource.h"
#include "CVxAVRibbonBar.h"
#include "MainWindowFontHeights.h"
#include "ui/PixelHeightFont.h"
#include "host/HostApplication.h"
#include "Cos/CQzCosObj.h"
#include "VxTableCells.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "tables/ZevaDoriEntries.h"

namespace {

const wxColour kTitleColour(93, 93, 93);
constexpr int kMargin = 24;
constexpr int kTop = 70;
constexpr int kListWidth = 280;
constexpr int kRowHeight = 48;
// Midway between the list and the page area.
constexpr int kDividerX = kMargin + kListWidth + 10;

}  // namespace

void CVxAVBackstagePageHost::OnInitForm()
{
    m_title = new wxStaticText(this, wxID_ANY, Title(), wxPoint(kMargin, 8));
    m_title->SetForegroundColour(kTitleColour);
    m_title->SetFont(vx::fw::PixelHeightFont::Of(m_title->GetFont(), MainWindowFontHeights::kTitle, true));
    // Placed without a sizer: sized to the larger text, which its best size does not follow.
    m_title->SetSize(m_title->GetTextExtent(Title()) + wxSize(4, 8));
    m_navigation = new vx::backstage::BackstageListBox(this, wxID_ANY, kRowHeight);
    m_navigation->SetFollowSelection(true);
    m_navigation->SetNavigationLook(true);
    // The row serves as the index into Pages(), because FillNavigation adds one item for each page
    // in the same order.
    m_navigation->SetChooseHandler([this](int row) { ShowPageAt(row); });
    Bind(wxEVT_SIZE, &CVxAVBackstagePageHost::OnSize, this);
    Bind(wxEVT_PAINT, &CVxAVBackstagePageHost::OnPaint, this);
}

std::vector<CVxAVBackstagePage*> CVxAVBackstagePageHost::Pages() const
{
    std::vector<CVxAVBackstagePage*> pages;
    // Looked up on each call, so that no page pointer is kept between events; without a bar or a
    // record for the button the result is empty.
    CVxAVRibbonBar* bar = CVxAVRibbonBar::FromHandle(VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)());
    const CVxAVElementResource* button = bar ? bar->FindBackstageElement(QzAtom(ButtonName())) : nullptr;
    if (button)
        for (const auto& page : button->pages) pages.push_back(page.get());
    return pages;
}

wxRect CVxAVBackstagePageHost::GetPlaceholder() const
{
    const wxSize size = GetClientSize();
    const int left = kMargin + kListWidth + 20;
    // In a client area of 1000 by 700 the left edge is 24 + 280 + 20 = 324, which leaves 652 by
    // 606. The lower limit of 0 keeps a window smaller than the margins from giving a negative
    // size.
    return {left, kTop, std::max(0, size.x - left - kMargin), std::max(0, size.y - kTop - kMargin)};
}

void CVxAVBackstagePageHost::ShowPageAt(int index)
{
    const std::vector<CVxAVBackstagePage*> pages = Pages();
    // The pages have just been read again, so a row of a list filled earlier may have no page by
    // now.
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) return;
    CVxAVBackstagePage& page = *pages[index];
    if (auto* window = reinterpret_cast<wxWindow*>(page.window)) {
        if (window == GetShownBorrowed()) return;
        ShowBorrowed(window, GetPlaceholder());
        // Set after the window is shown, so that the keyboard stays with the list.
        m_navigation->SetFocus();
        return;
    }
    // A page without a window leaves the one shown as it is.
    if (page.data[0]) reinterpret_cast<PageProc>(page.data[0])(reinterpret_cast<void*>(page.data[1]));
}

wxImage CVxAVBackstagePageHost::InCell(wxImage picture) const
{
    wxImage cell(ImageCell());
    cell.InitAlpha();
    // InitAlpha makes the new cell opaque, so it is cleared before the picture goes in.
    std::fill_n(cell.GetAlpha(), cell.GetWidth() * cell.GetHeight(), wxIMAGE_ALPHA_TRANSPARENT);
    if (!picture.HasAlpha()) picture.InitAlpha();
    cell.Paste(picture, 0, 0);
    return cell;
}

void CVxAVBackstagePageHost::FillNavigation(const std::vector<CVxAVBackstagePage*>& pages)
{
    std::vector<vx::backstage::BackstageListItem> items;
    for (const CVxAVBackstagePage* page : pages) {
        vx::backstage::BackstageListItem item;
        item.text = page->title;
        if (!page->image.IsEmpty()) item.icon = wxBitmap(InCell(vx::ribbon::WxRibbonCanvas::ToWxImage(page->image)));
        items.push_back(item);
    }
    m_navigation->SetItems(std::move(items));
}

void CVxAVBackstagePageHost::OnFormShown()
{
    // Plug-ins may have added pages since the host last showed.
    const std::vector<CVxAVBackstagePage*> pages = Pages();
    FillNavigation(pages);
    int chosen = 0;
    // The loop runs on after a match, so the last matching page wins; without a match the first
    // page is chosen.
    for (size_t i = 0; i < pages.size(); ++i)
        if (IsDefaultPage(reinterpret_cast<wxWindow*>(pages[i]->window))) chosen = static_cast<int>(i);
    if (pages.empty()) return;
    ShowPageAt(chosen);
    m_navigation->SetSelection(chosen);
    // Comes last, so that an override finds the page shown and its row selected; it is not reached
    // when there are no pages.
    AfterShown();
}

void CVxAVBackstagePageHost::OnSize(wxSizeEvent& event)
{
    event.Skip();
    const wxSize size = event.GetSize();
    m_navigation->SetSize(kMargin, kTop, kListWidth, std::max(0, size.y - kTop - kMargin));
    // The borrowed window is in no sizer here, so it has to be resized by hand.
    if (wxWindow* shown = GetShownBorrowed()) shown->SetSize(GetPlaceholder());
    // The divider follows the height.
    RefreshRect(wxRect(kDividerX, 0, 1, size.y));
}

void CVxAVBackstagePageHost::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    vx::ribbon::WxRibbonCanvas canvas(dc);
    // The separator is drawn 2 pixels inside its rectangle's ends.
    const int height = GetClientSize().y - kTop - kMargin;
    // For a client height of 700, height is 606 and the rectangle runs from 68 to 678, so the
    // visible line runs from 70 to 676, level with the list.
    if (height > 0)
        vx::ribbon::RibbonVisualManager::Default().OnDrawSeparator(
            canvas, vx::ribbon::RibbonRect::FromSize(kDividerX, kTop - 2, 1, height + 4), false);
}
