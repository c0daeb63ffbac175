// How a freshly opened document is first shown: the page layout its catalog asks for or the
// page-view preference gives, its own scripts, then its open action (when a handler serves it)
// or else the default zoom and its first page, the info bar (with the notice that its JavaScript
// was not run, which the bar shows while JavaScript is switched off), a centred window and full
// screen as its catalog asks, then the view it had when it was last closed.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

class DocOpenView {
public:
    // Page layout modes.
    enum Layout : ASInt16 {
        kKeepLayout = 0,
        kSinglePage = 1,
        kOneColumn = 2,
        kTwoColumnLeft = 3,
        kTwoColumnRight = 4,
        kTwoPageLeft = 5,
        kTwoPageRight = 6,
    };
    // Zoom types of AVPageViewZoomTo_Internal.
    enum ZoomType : ASInt32 { kFixed = 0, kFitPage = 1, kFitWidth = 2 };
    struct Zoom {
        bool apply = false;
        ASInt32 type = kFixed;
        double zoom = 1.0;
    };
    // The four zoom names the preference "kPrefGeneralDefaultZoom" stores besides percentages.
    struct ZoomNames {
        std::wstring automatic, actualSize, fitPage, fitWidth;
    };

    // The catalog's "PageLayout" name; kKeepLayout for a name it does not know.
    static ASInt16 LayoutOfName(const char* name);
    // "kPrefGeneralDefaultPageView": 0 automatic (by the first page's shape) to 4.
    static ASInt16 LayoutOfPreference(ASInt32 pageView, bool upright);
    // "kPrefGeneralDefaultZoom" (empty: automatic) with the page-view preference.
    static Zoom ZoomOfPreference(const std::wstring& zoom, const ZoomNames& names, ASInt32 pageView, bool upright);
    // Whether a page looks upright as shown: its crop box turned by its rotation is at least as
    // high as it is wide.
    static bool IsUpright(const ASDoubleRect& cropBox, ASInt32 rotation);

    // The whole first showing; core errors pass to the caller.
    static void Apply(AVDoc doc);

    // The catalog asked for full screen: it begins when the document next comes to the front.
    static bool TakeFullScreenOnActivation(AVDoc doc);
    static void Forget(AVDoc doc);
};
