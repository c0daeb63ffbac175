#include "CVxAccountPopup.h"

#include "CVeloxCloudService.h"
#include "CloudBrowser.h"
#include "CloudHost.h"
#include "ui/LinkButton.h"

namespace {

constexpr int kTopMaximised = 52;
constexpr int kTop = 53;

}  // namespace

CVxAccountPopup::CVxAccountPopup(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui)
    : wxDialog(owner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxFRAME_NO_TASKBAR),
      m_service(service),
      m_ui(ui),
      m_column(new wxBoxSizer(wxVERTICAL))
{
    SetSizer(m_column);
    Bind(wxEVT_ACTIVATE, &CVxAccountPopup::OnActivate, this);
}

wxStaticText* CVxAccountPopup::AddText(int id, const wxString& text, const wxFont& font)
{
    auto* label = new wxStaticText(this, id, text);
    label->SetFont(font);
    m_column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    return label;
}

void CVxAccountPopup::AddLink(int id, const wxString& label, const char* analyticsEvent, std::function<void()> action)
{
    auto* link = new vx::fw::LinkButton(this, id, label, wxString());
    link->SetClickHandler([analyticsEvent, action = std::move(action)] {
        CloudRecordAnalytics(analyticsEvent);
        action();
    });
    m_column->Add(link, 0, wxLEFT | wxRIGHT | wxTOP, 10);
}

void CVxAccountPopup::Finish()
{
    m_column->AddSpacer(10);
    m_column->SetSizeHints(this);
}

void CVxAccountPopup::Place(const wxRect& frame, bool maximised)
{
    const wxSize size = GetSize();
    const int x = frame.GetRight() + 1 - size.x - (maximised ? 0 : 1);
    const int y = frame.GetTop() + (maximised ? kTopMaximised : kTop);
    SetSize(x, y, size.x, size.y);
}

void CVxAccountPopup::OpenPage(CloudRequestKind page) { CloudBrowser::Open(m_service.BuildWebURL(page, nullptr)); }

void CVxAccountPopup::LogOut(bool clearCookies)
{
    m_service.LogOut(true, clearCookies);
    Hide();
}

void CVxAccountPopup::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive()) Hide();
}
