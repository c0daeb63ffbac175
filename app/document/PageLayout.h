// Places every page of a page view for the window's size and the view state: device sizes,
// positions in document device pixels, the frame of margins each page owns, the zoom a fit
// zoom type implies and the scroll ranges. Six layout modes: 1 single page, 2 one continuous
// column, 3 and 4 two continuous columns (page 1 on the left / alone on the right), 5 and 6 one
// pair of pages at a time (the same two ways). Zoom types: 0 fixed, 1 fit page, 2 fit width,
// 3 fit height.
#pragma once

#include <memory>
#include <vector>

#include <wx/gdicmn.h>

#include "PageData.h"

class PageLayout {
public:
    using PageList = std::vector<std::unique_ptr<PageData>>;

    // What the layout reads of the view.
    struct View {
        wxSize client;
        double dpiX = 96, dpiY = 96;
        // The effective layout mode.
        ASInt16 mode = 2;
        ASInt32 zoomType = 0;
        double zoom = 1;
        // Quarter turns clockwise.
        ASInt16 rotation = 0;
        // The page the single-page and pair modes show.
        ASInt32 current = 0;
        double largestWidth = 0, largestHeight = 0;
    };

    // What it gives back: the zoom and the scroll ranges with their limits.
    struct Result {
        double zoom = 1;
        ASInt32 horizontalMax = 0, verticalMax = 0;
        ASInt32 verticalLower = 0, verticalUpper = 0;
        bool horizontalBar = false;
    };

    static constexpr double kSmallestZoom = 0.01, kLargestZoom = 64;
    // Room for the vertical scroll bar on the right, and the horizontal one's height.
    static constexpr int kScrollBarRoom = 16;

    PageLayout(const View& view, PageList& pages);

    // Lays the pages out. The single-page mode places only the current page for real; the
    // pair modes give every page the size of the current pair's pages.
    Result Run();
    // Whether Run gave the page a real place (its matrices then need computing).
    bool IsPlaced(ASInt32 index) const;

    // The first page of the pair that holds `page` in mode 5 or 6 (-1 when page 0 stands alone).
    static ASInt32 PairStart(ASInt16 mode, ASInt32 page);
    // The page at a point of document device space.
    static ASInt32 PageAt(const PageList& pages, ASInt16 mode, ASInt32 x, ASInt32 y);

private:
    struct Columns {
        double left, right, height;
    };

    void ComputeDeviceSize(PageData& page) const;
    // Sets the zoom for the zoom type from content of width by height pixels at 100 % in the
    // area, kept between 1 % and 6400 %; the content becomes its zoomed size.
    void ApplyZoomType(const wxRect& area, double* width, double* height, ASInt16 mode);
    // The zoom and the two columns' zoomed widths of the two-column and pair modes; `columns`
    // height becomes the zoomed height.
    void FitColumns(Columns& columns, double* leftWidth, double* rightWidth);
    // The gutter between the two columns, and their total width.
    ASInt32 Gutter(double leftWidth, double rightWidth, double* total) const;
    double Across(const PageData& page) const;
    double Down(const PageData& page) const;

    void LayOutSinglePage();
    void LayOutColumn();
    void LayOutTwoColumns();
    void LayOutPairs();
    // Moves every page down by half of what the window has to spare below a short document.
    void CentreVertically(long long height);

    View m_view;
    PageList& m_pages;
    wxRect m_area;
    Result m_result;
    ASInt32 m_totalWidth = 0;
    // Whether every page was placed (else only the current one).
    bool m_allPlaced = true;
    // Whether scrolling is confined to the current page or pair.
    bool m_confined = false;
};
