// Where the keyboard focus is, for the edit commands: in a text field they act on its text,
// anywhere else (a page view, the ribbon's buttons) on the front document's selection.
#pragma once

class PageViewFocus {
public:
    // A text field has the focus.
    static bool InTextField();
    // The focused window is a page view or lies inside one.
    static bool InPageView();
    // Copy, cut, paste, select all or delete (the edit command ids) in the focused text field;
    // false without one.
    static bool EditFocused(int id);
};
