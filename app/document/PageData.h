// One page of a page view: its core page while acquired, its size and its place in the layout.
#pragma once

#include <memory>

#include "AnnotDrawCache.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

struct PageData {
    // Acquired on demand and released again away from the visible pages.
    PDPage page = nullptr;
    // Crop-box size in points, turned with the page's own rotation; 0 until read (the largest
    // page read stands in), 10 by 10 when it cannot be read.
    double width = 0, height = 0;
    ASInt32 deviceWidth = 0, deviceHeight = 0;
    // Top-left corner in document device coordinates.
    ASInt32 x = 0, y = 0;
    // The page with its share of the margins, relative to its top-left corner.
    AVDevRect frame;
    ASDoubleMatrix deviceToPage;
    ASDoubleMatrix pageToDevice;
    // Acquiring the page failed: the record keeps its default size and is not tried again.
    ASBool failed = 0;
    ASInt32 index = 0;
    CVxAVPageView* view = nullptr;
    // Set while the core renders the page or InitializePageData works on the record: such a
    // record is neither released nor freed.
    bool rendering = false;
    bool initialising = false;
    // The page's annotations in drawing order, built at the first walk and kept up to date
    // while the page stays acquired.
    std::unique_ptr<AnnotDrawCache> annots;
};
