// A text drawn like a link (underlined, its colour brighter under the pointer, a hand cursor)
// that shows the front document's file, selected, in the desktop's file manager when clicked.
// The toolkit tells a static text of no entering or leaving: the pointer's moves make it hover,
// and a short timer sees the pointer gone.
#pragma once

#include <string>
#include <vector>

#include <wx/stattext.h>
#include <wx/timer.h>

class CClickableStatic : public wxStaticText {
public:
    CClickableStatic(wxWindow* parent, wxWindowID id, long style = 0);

    // Asks the file manager to show the file selected in its folder; where no file manager
    // answers, the folder opens. Nothing for a path that names no local file.
    static void ShowInFolder(const std::wstring& path);
    // The call that asks the desktop's file manager to show the file, as one argument each.
    static std::vector<std::string> ShowItemsCommand(const std::string& path);

    // A control wider than its one-line text shrinks to the text with 3 pixels all round, centred
    // in its former place where asked, else where it stood; returns that size, or the text's own
    // size when the text does not fit (the control then stays as it is).
    virtual wxSize SizeToContent(bool centreVertically, bool centreHorizontally);

    bool IsHovering() const { return m_hovering; }
    static wxColour NormalColour();
    static wxColour HoverColour();

private:
    static constexpr int kHoverCheckMs = 100;

    void OnMotion(wxMouseEvent& event);
    void OnHoverTimer(wxTimerEvent& event);
    void SetHovering(bool hovering);
    void ShowColour(const wxColour& colour);
    void OnClick(wxMouseEvent& event);
    // The front document's path as its file system shows it; empty without a document.
    static std::wstring FrontDocumentPath();

    bool m_hovering = false;
    wxTimer m_hoverTimer{this};
};
