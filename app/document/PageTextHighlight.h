// The light blue tint of selected text and the frame of a selected image on a page view: text
// stays readable under it, as the tint multiplies what the page shows.
#pragma once

#include <vector>

#include "VxTypes.h"
#include "tables/PDContentTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class PageTextHighlight {
public:
    // The tint, RGB(136, 195, 255).
    static constexpr double kTintRed = 136 / 255.0, kTintGreen = 195 / 255.0, kTintBlue = 1.0;

    // Tints the text's quads on the view's working page through a machine port.
    static void TintWorkingPage(CVxAVPageView& view, PDText text);
    // Tints the text on every visible page at once.
    static void Highlight(CVxAVPageView& view, PDText text);
    // What the text covered is drawn again (the tint goes unless a drawing procedure draws it).
    static void Invalidate(CVxAVPageView& view);
    // What the text's quads cover on the visible pages is drawn again, now.
    static void InvalidateText(CVxAVPageView& view, PDText text);
    // A selection in the view's document went from `before` to `after`: the text only one of them
    // holds is drawn again, first what it lost, then what it gained. Only that text: the tint is
    // drawn by the repaint, never over the screen, where it would darken what the repaint of the
    // lost text already tinted.
    static void InvalidateChange(CVxAVPageView& view, const std::vector<PDTextRange>& before,
                                 const std::vector<PDTextRange>& after);
    // The image's area tinted and framed, when it lies on the working page.
    static void HighlightImage(CVxAVPageView& view, PDImageSelection image);
    // The image's area on the working page, with its frame, is drawn again.
    static void InvalidateImage(CVxAVPageView& view, PDImageSelection image);

    // What DrawProc draws: the text in the page view; either may be null.
    struct Record {
        AVPageView pageView = nullptr;
        PDText text = nullptr;
    };
    // A page-view drawing procedure whose client data is a Record.
    static void DrawProc(AVPageView pageView, AVDevRect* updateRect, void* clientData);
};
