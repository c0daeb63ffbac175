// The base of the account popups under the account button: a borderless window right-aligned
// with the main window that hides itself when it loses activation, and a column of links that
// record a usage event and then act (on a click, Space or Enter).
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "cloud/Common/CloudTypes.h"

class CVeloxCloudService;
class CloudPlugInUi;

class CVxAccountPopup : public wxDialog {
public:
    CVxAccountPopup(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui);

    static constexpr int kPictureSize = 64;

    // Below the ribbon's tab row, its right edge on the main window's.
    void Place(const wxRect& frame, bool maximised);

protected:
    CVeloxCloudService& Service() { return m_service; }
    CloudPlugInUi& Ui() { return m_ui; }
    wxSizer* Column() { return m_column; }
    // The picture left of the texts: the service's icon or the account's.
    void SetPicture(int id, const wxBitmap& picture);
    wxStaticText* AddText(int id, const wxString& text, const wxFont& font);
    static constexpr int kTitleHeight = 34;
    static constexpr int kNameHeight = 26;
    // Links that act in the program are black; links to web pages keep the link colour.
    enum class LinkKind { Action, WebPage };
    void AddLink(int id, const wxString& label, const char* analyticsEvent, LinkKind kind,
                 std::function<void()> action);
    void OpenPage(CloudRequestKind page);
    void LogOut(bool clearCookies);
    // Lays the popup out once its controls are in: the learn-more link between two lines and the
    // service's mark in the bottom right corner.
    void Finish(int learnMoreId, int markId);

private:
    void OnActivate(wxActivateEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnMouseMove(wxMouseEvent& event);

    CVeloxCloudService& m_service;
    CloudPlugInUi& m_ui;
    wxBoxSizer* m_row;
    wxSizer* m_column;
    wxWindow* m_learnMore = nullptr;
};
