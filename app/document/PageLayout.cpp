/*
 * Places the pages of a view in one space of device pixels and works out the zoom and scroll
 * limits that go with it. Run picks a layout by mode; each settles the zoom through ApplyZoomType,
 * which changes m_view.zoom, before it sizes pages with ComputeDeviceSize, and that order has to
 * hold. The layouts write positions and frames into the shared page records and their totals into
 * m_result, which Run completes. PageAt reads those records to find the page under a point.
 */
#include "PageLayout.h"

#include <algorithm>
#include <cmath>

#include "PageSpace.h"

namespace {

// Margins around the pages, in pixels.
constexpr int kSideMargins = 8;
constexpr int kPageGap = 4;
// The largest device extent of one page, and of the whole layout: no sum overflows 32 bits.
constexpr ASInt32 kLargestPageExtent = 1 << 21;
constexpr long long kFarthest = 1 << 30;

ASInt32 Fit(long long value)
{
    return static_cast<ASInt32>(std::clamp(value, -kFarthest, kFarthest));
}

bool ContainsVertically(const PageData& page, ASInt32 y)
{
    return y >= page.y + page.frame.top && y <= page.y + page.frame.bottom;
}

}  // namespace

PageLayout::PageLayout(const View& view, PageList& pages)
    : m_view(view), m_pages(pages), m_area(0, 0, view.client.x - kScrollBarRoom, view.client.y)
{
}

PageLayout::Result PageLayout::Run()
{
    m_result = Result();
    switch (m_view.mode) {
    case 1: LayOutSinglePage(); break;
    case 3:
    case 4: LayOutTwoColumns(); break;
    case 5:
    case 6: LayOutPairs(); break;
    default: LayOutColumn(); break;
    }
    m_result.zoom = m_view.zoom;
    m_result.horizontalBar = m_area.width < m_totalWidth;
    // The bar takes kScrollBarRoom pixels of height, so scrolling has to go that much further to
    // reach the bottom.
    if (m_result.horizontalBar) {
        m_result.verticalMax += kScrollBarRoom;
        m_result.verticalUpper += kScrollBarRoom;
    }
    // Modes 1, 5 and 6 set m_confined and keep the limits of the current page or pair; the others
    // scroll through the whole document.
    if (!m_confined) m_result.verticalUpper = m_result.verticalMax;
    return m_result;
}

bool PageLayout::IsPlaced(ASInt32 index) const
{
    return m_allPlaced || index == m_view.current;
}

// Mode 5 pairs pages 0 and 1, 2 and 3. Otherwise page 0 stands alone on the right: pages 1 and 2
// give 1, and page 0 gives -1, meaning no left page.
ASInt32 PageLayout::PairStart(ASInt16 mode, ASInt32 page)
{
    if (mode == 5) return page - page % 2;
    return page % 2 == 1 ? page : page - 1;
}

// Halves towards the page whose frame holds y; a point in the gap below a page stays on that page.
ASInt32 PageLayout::PageAt(const PageList& pages, ASInt16 mode, ASInt32 x, ASInt32 y)
{
    const ASInt32 count = static_cast<ASInt32>(pages.size());
    if (count == 0) return -1;
    // No lower bound is kept: moving up halves the index, and the shrinking upper bound keeps the
    // search finite. With 8 pages and y on page 5, r runs 4, 6, 3, 4, 5.
    ASInt32 r = count / 2, upper = count;
    for (;;) {
        const PageData& page = *pages[r];
        if (y < page.y + page.frame.top) {
            if (r / 2 == r) break;
            upper = r;
            r /= 2;
        } else if (y <= page.y + page.frame.bottom) {
            break;
        } else {
            const ASInt32 step = (upper - r) / 2;
            if (step == 0) break;
            r += step;
        }
    }
    if (mode < 3) return r;
    // Pages of one row: x decides.
    if (r > 0) {
        const PageData& before = *pages[r - 1];
        if (ContainsVertically(before, y) && x <= before.x + before.frame.right) return r - 1;
    }
    if (r + 1 < count) {
        const PageData& after = *pages[r + 1];
        if (ContainsVertically(after, y)) return x >= after.x + after.frame.left ? r + 1 : r;
    }
    return r;
}

void PageLayout::ComputeDeviceSize(PageData& page) const
{
    PageSpace::DeviceSize(page.width != 0 ? page.width : m_view.largestWidth,
                          page.height != 0 ? page.height : m_view.largestHeight, m_view.dpiX, m_view.dpiY,
                          m_view.zoom, m_view.rotation % 2 == 1, &page.deviceWidth, &page.deviceHeight);
    page.deviceWidth = std::min(page.deviceWidth, kLargestPageExtent);
    page.deviceHeight = std::min(page.deviceHeight, kLargestPageExtent);
}

// Takes the size in pixels at zoom 1 and returns it at the chosen zoom. In mode 1, an 808 by 608
// area and a 400 by 400 page give fits of 2 and 1.5; type 1 takes the smaller, so both sides
// become 600 if the zoom limits allow it. Types other than 1 to 3 keep the zoom.
void PageLayout::ApplyZoomType(const wxRect& area, double* width, double* height, ASInt16 mode)
{
    const int margin = mode >= 2 && mode <= 4 ? 2 : 4;
    const double widthFit = (area.width - kSideMargins) / *width;
    const double heightFit = (area.height - 2 * margin) / *height;
    double zoom = m_view.zoom;
    if (m_view.zoomType == 1) zoom = std::min(widthFit, heightFit);
    if (m_view.zoomType == 2) zoom = widthFit;
    if (m_view.zoomType == 3) zoom = heightFit;
    // An empty page gives no fit; the zoom stays.
    if (!std::isnan(zoom)) m_view.zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    *width = PageSpace::Truncate(*width * m_view.zoom);
    *height = PageSpace::Truncate(*height * m_view.zoom);
}

double PageLayout::Across(const PageData& page) const
{
    return m_view.rotation % 2 == 1 ? page.height : page.width;
}

double PageLayout::Down(const PageData& page) const
{
    return m_view.rotation % 2 == 1 ? page.width : page.height;
}

void PageLayout::LayOutSinglePage()
{
    m_allPlaced = false;
    m_confined = true;
    const ASInt32 current = m_view.current;
    PageData& shown = *m_pages[current];
    double width = Across(shown) * m_view.dpiX / 72, height = Down(shown) * m_view.dpiY / 72;
    ApplyZoomType(m_area, &width, &height, 1);
    ComputeDeviceSize(shown);
    const ASInt32 rowWidth = std::max(m_area.width, shown.deviceWidth + kSideMargins);
    const ASInt32 rowHeight = std::max(m_area.height, shown.deviceHeight + kSideMargins);
    // The other pages just fill their rows, which keeps row i at i * rowHeight; IsPlaced reports
    // them as not placed.
    for (ASInt32 i = 0; i < static_cast<ASInt32>(m_pages.size()); ++i) {
        PageData& page = *m_pages[i];
        if (i == current) continue;
        page.x = kPageGap;
        page.y = Fit(static_cast<long long>(i) * rowHeight + kPageGap);
        page.deviceWidth = rowWidth - kSideMargins;
        page.deviceHeight = rowHeight - kSideMargins;
        page.frame = {-kPageGap, -kPageGap, rowWidth - kPageGap, rowHeight - kPageGap};
    }
    shown.x = (rowWidth - shown.deviceWidth) / 2;
    const long long rowTop = static_cast<long long>(current) * rowHeight;
    shown.y = Fit(rowTop + (rowHeight - shown.deviceHeight) / 2);
    const ASInt32 leftMargin = std::max(kPageGap, shown.x);
    shown.frame = {-leftMargin, -kPageGap, rowWidth - leftMargin, shown.deviceHeight + kPageGap};

    m_totalWidth = rowWidth;
    m_result.horizontalMax = std::max(0, rowWidth - m_area.width);
    m_result.verticalMax = Fit(std::max(0LL, static_cast<long long>(m_pages.size()) * rowHeight - m_area.height));
    // Scrolling stays within the current row: an area 600 high and a page 992 high make rows of
    // 1000, so page 2 scrolls from 2000 to 2400. A page that fits gets equal limits.
    m_result.verticalLower = Fit(rowTop);
    m_result.verticalUpper = Fit(std::max(0LL, rowTop + rowHeight - m_area.height));
}

void PageLayout::LayOutColumn()
{
    const bool sideways = m_view.rotation % 2 == 1;
    double width = (sideways ? m_view.largestHeight : m_view.largestWidth) * m_view.dpiX / 72;
    double height = (sideways ? m_view.largestWidth : m_view.largestHeight) * m_view.dpiY / 72;
    ApplyZoomType(m_area, &width, &height, 2);
    const ASInt32 columnWidth = PageSpace::Truncate(width);
    long long y = 0;
    for (const auto& record : m_pages) {
        PageData& page = *record;
        ComputeDeviceSize(page);
        const ASInt32 rowWidth = std::max(m_area.width, page.deviceWidth + kSideMargins);
        page.x = (rowWidth - columnWidth) / 2 + (columnWidth - page.deviceWidth) / 2;
        page.y = Fit(y + 2);
        // Frame edges are inclusive, so adjoining frames meet without a gap: before centring, two
        // pages 100 high have y at 2 and 106 and frames covering 0 to 103 and 104 to 207.
        page.frame = {-page.x, -2, rowWidth - page.x, page.deviceHeight + 1};
        y += page.deviceHeight + kPageGap;
    }
    CentreVertically(y);
    m_totalWidth = columnWidth + kSideMargins;
    m_result.horizontalMax = std::max(0, m_totalWidth - m_area.width);
    m_result.verticalMax = Fit(std::max(0LL, y - m_area.height));
}

void PageLayout::FitColumns(Columns& columns, double* leftWidth, double* rightWidth)
{
    // Each column gets width in proportion to its own, or half when both are 0. With equal columns
    // an area of 1008 gives each 506, which ApplyZoomType fits to 498, and 2 * 498 + 12 is 1008
    // again.
    const double sum = columns.left + columns.right;
    const double leftShare = sum > 0 ? columns.left / sum : 0.5, rightShare = sum > 0 ? columns.right / sum : 0.5;
    const int spare = m_area.width - kSideMargins;
    const wxRect leftArea(0, 0, static_cast<int>(leftShare * spare + 6), m_area.height);
    const wxRect whole(0, 0, m_area.width - kSideMargins, m_area.height);
    double left = columns.left, right = columns.right;
    if (leftShare == rightShare) {
        ApplyZoomType(leftArea, &left, &columns.height, m_view.mode);
        *leftWidth = left;
        *rightWidth = PageSpace::Truncate(m_view.zoom * columns.right);
        return;
    }
    // Trial fits run on copies because ApplyZoomType overwrites its arguments. Each also changes
    // m_view.zoom, so a further call below has to settle it.
    double leftCopy = columns.left, rightCopy = columns.right, heightCopy = columns.height;
    ApplyZoomType(leftArea, &leftCopy, &heightCopy, m_view.mode);
    const double leftZoom = m_view.zoom;
    heightCopy = columns.height;
    ApplyZoomType(whole, &rightCopy, &heightCopy, m_view.mode);
    // A larger zoom for the right column in the full width means width was the limit, so that
    // column is fitted to its share. With a fixed zoom both trials agree and the zoom stays.
    if (m_view.zoom > leftZoom) {
        const wxRect rightShareArea(0, 0, static_cast<int>(rightShare * spare + 6), m_area.height);
        ApplyZoomType(rightShareArea, &left, &columns.height, m_view.mode);
        *leftWidth = left;
        *rightWidth = PageSpace::Truncate(m_view.zoom * columns.right);
    } else {
        ApplyZoomType(whole, &right, &columns.height, m_view.mode);
        *leftWidth = PageSpace::Truncate(m_view.zoom * columns.left);
        *rightWidth = right;
    }
}

// The gutter is where the columns meet: columns of 400 in an area of 1000 make a total of 812 and
// a gutter of 406 + 94 = 500.
ASInt32 PageLayout::Gutter(double leftWidth, double rightWidth, double* total) const
{
    *total = leftWidth + rightWidth + 12;
    ASInt32 gutter = PageSpace::Truncate(leftWidth) + 6;
    if (*total < m_area.width) gutter += (m_area.width - PageSpace::Truncate(*total)) / 2;
    return gutter;
}

void PageLayout::LayOutTwoColumns()
{
    const bool coverPage = m_view.mode == 4;
    const bool sideways = m_view.rotation % 2 == 1;
    Columns columns{0, 0, 0};
    for (size_t i = 0; i < m_pages.size(); ++i) {
        const PageData& page = *m_pages[i];
        // Even pages go left; with a cover, page 0 opens the right column and the sides swap.
        double& column = (i % 2 == 0) != coverPage ? columns.left : columns.right;
        // An unread page doesn't widen its column; a column with no page read falls back to the
        // largest page.
        const bool unmeasured = page.width == 0 && page.height == 0;
        const double across = unmeasured ? column : Across(page);
        const double down = unmeasured ? (sideways ? m_view.largestWidth : m_view.largestHeight) : Down(page);
        column = std::max(column, across);
        columns.height = std::max(columns.height, down);
    }
    const double largestAcross = sideways ? m_view.largestHeight : m_view.largestWidth;
    if (columns.left == 0) columns.left = largestAcross;
    if (columns.right == 0) columns.right = largestAcross;
    columns.left *= m_view.dpiX / 72;
    columns.right *= m_view.dpiX / 72;
    columns.height *= m_view.dpiY / 72;
    double leftWidth, rightWidth, total;
    FitColumns(columns, &leftWidth, &rightWidth);
    const ASInt32 gutter = Gutter(leftWidth, rightWidth, &total);

    long long y = 0;
    for (size_t i = 0; i < m_pages.size();) {
        PageData* left = nullptr;
        PageData* right = nullptr;
        if (i == 0 && coverPage) {
            right = m_pages[i++].get();
        } else {
            left = m_pages[i++].get();
            if (i < m_pages.size()) right = m_pages[i++].get();
        }
        ASInt32 rowHeight = 0;
        for (PageData* page : {left, right}) {
            if (!page) continue;
            ComputeDeviceSize(*page);
            rowHeight = std::max(rowHeight, page->deviceHeight);
        }
        const long long centre = y + rowHeight / 2 + 2;
        if (left) {
            // The left frame ends at the gutter and the right one starts a pixel later: with a
            // gutter of 500 and pages 400 wide, the left page sits at 98 with its frame from 0 to
            // 500, the right one at 503 with its frame from 501.
            left->x = gutter - left->deviceWidth - 2;
            left->y = Fit(centre - left->deviceHeight / 2);
            left->frame = {2 + left->deviceWidth - gutter, -2, left->deviceWidth + 2, left->deviceHeight + 1};
        }
        if (right) {
            right->x = gutter + 3;
            right->y = Fit(centre - right->deviceHeight / 2);
            const ASInt32 rest = std::max(kPageGap, m_area.GetRight() + 1 - (right->x + m_area.x + right->deviceWidth));
            right->frame = {-2, -2, right->deviceWidth + rest, right->deviceHeight + 1};
        }
        y += rowHeight + kPageGap;
    }
    CentreVertically(y);
    m_totalWidth = PageSpace::Truncate(total);
    m_result.horizontalMax = std::max(0, m_totalWidth - m_area.width);
    m_result.verticalMax = Fit(std::max(0LL, y - m_area.height));
}

void PageLayout::LayOutPairs()
{
    m_confined = true;
    const ASInt32 count = static_cast<ASInt32>(m_pages.size());
    const ASInt32 first = PairStart(m_view.mode, m_view.current);
    PageData* left = first >= 0 && first < count ? m_pages[first].get() : nullptr;
    PageData* right = first + 1 < count ? m_pages[first + 1].get() : nullptr;
    // A page without a partner, at the start or the end, lends its size to the empty side.
    if (!left) left = right;
    if (!right) right = left;
    Columns columns{Across(*left) * m_view.dpiX / 72, Across(*right) * m_view.dpiX / 72,
                    std::max(Down(*left), Down(*right)) * m_view.dpiY / 72};
    double leftWidth, rightWidth, total;
    FitColumns(columns, &leftWidth, &rightWidth);
    // Both sizes need the zoom FitColumns has just set; columns.height has been scaled by it too.
    ComputeDeviceSize(*left);
    ComputeDeviceSize(*right);
    const ASInt32 gutter = Gutter(leftWidth, rightWidth, &total);
    const ASInt32 pairHeight = PageSpace::Truncate(columns.height);
    const ASInt32 rowWidth = std::max(m_area.width, PageSpace::Truncate(total));
    const ASInt32 rowHeight = std::max(m_area.height, pairHeight + kSideMargins);
    const ASInt32 top = (rowHeight - pairHeight) / 2;

    long long y = 0, currentRow = 0;
    bool leftSlot = m_view.mode == 5;
    for (ASInt32 i = 0; i < count; ++i) {
        PageData& page = *m_pages[i];
        // Pages of other pairs borrow the size of the current pair's page on their side, so the
        // layout has to run again when the current pair changes.
        const PageData& model = leftSlot ? *left : *right;
        page.deviceWidth = model.deviceWidth;
        page.deviceHeight = model.deviceHeight;
        const ASInt32 bottom = (rowHeight - page.deviceHeight) / 2 + page.deviceHeight;
        page.x = leftSlot ? gutter - model.deviceWidth - 2 : gutter + 2;
        page.y = Fit(y + top);
        page.frame = leftSlot ? AVDevRect{-page.x, -top, model.deviceWidth + 2, bottom}
                              : AVDevRect{-2, -top, rowWidth - gutter - 2, bottom};
        if (i == m_view.current) currentRow = y;
        // A row ends after its right page or at the last page; the extra pixel keeps the inclusive
        // frames of neighbouring rows apart.
        if (!leftSlot || i == count - 1) y += rowHeight;
        if (!leftSlot) y += 1;
        leftSlot = !leftSlot;
    }
    m_totalWidth = PageSpace::Truncate(total);
    m_result.horizontalMax = std::max(0, rowWidth - m_area.width);
    m_result.verticalMax = Fit(std::max(0LL, y - m_area.height));
    m_result.verticalLower = Fit(currentRow);
    m_result.verticalUpper = Fit(currentRow + rowHeight - m_area.height);
}

void PageLayout::CentreVertically(long long height)
{
    if (height >= m_area.height) return;
    const ASInt32 shift = static_cast<ASInt32>((m_area.height - height) / 2);
    // Only y moves, so the space gained above and below the pages belongs to no frame.
    for (const auto& page : m_pages) page->y += shift;
}
