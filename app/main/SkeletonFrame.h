// The main window until the real frame exists: one document, its first page.
#pragma once

#include <wx/frame.h>

#include <string>

class PageCanvas;

class SkeletonFrame : public wxFrame {
public:
    explicit SkeletonFrame(const wxString& title);

    // Shows the document's first page, or tells the user why it cannot be opened.
    void OpenDocument(const std::string& path);

private:
    void OnClose(wxCloseEvent& event);

    PageCanvas* m_canvas;
};
