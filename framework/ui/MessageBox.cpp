/*
 * Builds a modal dialog from the bits of a style: the low four choose the buttons, the next four
 * the icon, and two above them the default button. Show runs the dialog and returns the id that a
 * button, Enter or Escape passed to EndDialog. The dialog takes its buttons and its Escape answer
 * from the same public functions callers can use, so the two agree.
 */
#include "ui/MessageBox.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "ui/Dialog.h"
#include "ui/WrappedLabel.h"

namespace vx::fw {

namespace {

// In device-independent pixels; FromDIP scales it to the parent's display.
constexpr int kMessageWidth = 420;

// The toolkit's own button for an answer: its text in the user's language, with its access key.
int StockIdOf(int answer)
{
    switch (answer) {
    case MessageBox::IdCancel: return wxID_CANCEL;
    case MessageBox::IdAbort: return wxID_ABORT;
    case MessageBox::IdRetry: return wxID_RETRY;
    case MessageBox::IdIgnore: return wxID_IGNORE;
    case MessageBox::IdYes: return wxID_YES;
    case MessageBox::IdNo: return wxID_NO;
    default: return wxID_OK;
    }
}

class MessageDialog : public Dialog {
public:
    MessageDialog(wxWindow* parent, const std::wstring& text, const std::wstring& caption, unsigned style)
        : Dialog(parent, caption.empty() ? wxString(wxTheApp ? wxTheApp->GetAppDisplayName() : "") : caption, false,
                 wxDEFAULT_DIALOG_STYLE),
          m_escape(MessageBox::EscapeAnswer(style))
    {
        auto* body = new wxBoxSizer(wxHORIZONTAL);
        if (wxArtID art = IconArt(style); !art.empty())
            body->Add(new wxStaticBitmap(ClientArea(), wxID_ANY, wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX)), 0,
                      wxALL, 10);
        auto* message = new wxStaticText(ClientArea(), wxID_ANY, wxEmptyString);
        WrappedLabel::ShowSelectable(*message, text, FromDIP(kMessageWidth));
        body->Add(message, 1, wxALL | wxALIGN_CENTER_VERTICAL, 10);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        std::vector<int> ids = MessageBox::Buttons(style);
        // Held to the last button when the style asks for one the set lacks: YesNo with
        // DefaultButton3 is 0x204, which gives index 2, cut to 1, so No is the default.
        size_t defaultIndex = std::min<size_t>((style >> 8) & 0x3, ids.size() - 1);
        for (size_t i = 0; i < ids.size(); ++i) {
            auto* button = new wxButton(ClientArea(), StockIdOf(ids[i]));
            // Ends with the classic id, not the toolkit's. The id is captured by value because the
            // loop moves on, and the event is not skipped, so the dialog does not handle the same
            // click again.
            button->Bind(wxEVT_BUTTON, [this, id = ids[i]](wxCommandEvent&) { EndDialog(id); });
            row->Add(button, 0, wxALL, 5);
            if (i == defaultIndex) {
                button->SetDefault();
                m_default = ids[i];
                m_defaultButton = button;
            }
        }
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(body, 1, wxEXPAND);
        column->Add(row, 0, wxALIGN_RIGHT | wxALL, 5);
        ClientArea()->SetSizer(column);
        column->SetSizeHints(ClientArea());
        // The client area has its minimum size by now; the dialog is fitted round it and only then
        // centred, as centring needs the final size.
        Fit();
        CentreOnParent();
    }

    void OnOK() override { EndDialog(m_default); }
    // Enter on a focused button presses that button, so the default one starts focused.
    void OnDialogShown() override { m_defaultButton->SetFocus(); }
    void OnCancel() override
    {
        // 0 means the set has no answer for Escape, as with Yes/No, and the dialog stays open
        // until a button is chosen.
        if (m_escape) EndDialog(m_escape);
    }

private:
    static wxArtID IconArt(unsigned style)
    {
        // The icon is a number in four bits, not a set of flags: IconError | IconQuestion is 0x30,
        // which reads as IconWarning.
        switch (style & 0xF0) {
        case MessageBox::IconError: return wxART_ERROR;
        case MessageBox::IconQuestion: return wxART_QUESTION;
        case MessageBox::IconWarning: return wxART_WARNING;
        case MessageBox::IconInformation: return wxART_INFORMATION;
        default: return wxArtID();
        }
    }

    int m_escape;
    int m_default = MessageBox::IdOk;
    // Set by the constructor's loop, whose default index lies within the set, so it is not null
    // when the dialog is shown.
    wxButton* m_defaultButton = nullptr;
};

}  // namespace

std::vector<int> MessageBox::Buttons(unsigned style)
{
    // An unlisted value such as 0x6 gets a lone OK. The result is never empty, which the default
    // index in MessageDialog relies on.
    switch (style & 0xF) {
    case OkCancel: return {IdOk, IdCancel};
    case AbortRetryIgnore: return {IdAbort, IdRetry, IdIgnore};
    case YesNoCancel: return {IdYes, IdNo, IdCancel};
    case YesNo: return {IdYes, IdNo};
    case RetryCancel: return {IdRetry, IdCancel};
    default: return {IdOk};
    }
}

int MessageBox::EscapeAnswer(unsigned style)
{
    std::vector<int> ids = Buttons(style);
    if (std::find(ids.begin(), ids.end(), IdCancel) != ids.end()) return IdCancel;
    // A single button here is OK, so Escape may answer it; Abort/Retry/Ignore and Yes/No give 0.
    return ids.size() == 1 ? IdOk : 0;
}

int MessageBox::Show(wxWindow* parent, const std::wstring& text, const std::wstring& caption, unsigned style)
{
    MessageDialog dialog(parent, text, caption, style);
    return dialog.DoModal();
}

}  // namespace vx::fw
