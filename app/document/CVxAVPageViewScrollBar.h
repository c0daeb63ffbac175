// One of the page view's own scroll bars. Its scroll events go to the page view, which keeps
// the scroll state; the bar shows the range with the view's client extent as its page.
#pragma once

#include <wx/scrolbar.h>

#include "VxTypes.h"

class CVxAVPageView;

class CVxAVPageViewScrollBar : public wxScrollBar {
public:
    enum Orientation : ASInt32 { kHorizontal = 0, kVertical = 1 };

    CVxAVPageViewScrollBar(CVxAVPageView* view, Orientation orientation);

    // The range from 0 with the position in it.
    void SetRange(ASInt32 maximum, ASInt32 position);
    void SetPos(ASInt32 position);
    // Shows range, page and position while the view is shown; enabled only with something to scroll.
    void UpdateBar();

private:
    struct Shown {
        int position = -1, page = -1, range = -1;
        bool enabled = false;
        bool operator==(const Shown&) const = default;
    };

    CVxAVPageView* m_view;
    ASInt32 m_maximum = 0;
    ASInt32 m_position = 0;
    Orientation m_orientation;
    // What the toolkit's bar shows, so that an unchanged state is not sent again.
    Shown m_shown;
};
