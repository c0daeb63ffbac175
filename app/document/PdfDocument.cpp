/*
 * Opens a file in two stages, first through the framework's base class and then through the core.
 * The core object stays in a local pointer until both checks pass, so a rejected file is released
 * on return and does not reach m_core.
 */
#include "PdfDocument.h"

#include <wx/app.h>

#include "Utf8.h"
#include "model/StringFormat.h"
#include "ui/MessageBox.h"

bool PdfDocument::OnOpenDocument(const std::wstring& path)
{
    if (!Document::OnOpenDocument(path)) return false;
    ASErrorCode error = 0;
    std::unique_ptr<CoreDocument> core = CoreDocument::Open(vx::Utf8::FromWide(path, vx::Utf8Policy::Escape), &error);
    if (!core) {
        // The cast gives %X the unsigned value it expects, so the code prints as eight hexadecimal
        // digits.
        ReportOpenFailure(path, vx::fw::StringFormat::Format(
                                    L"The file is missing or is not a PDF document (error 0x%08X).",
                                    static_cast<unsigned>(error)));
        return false;
    }
    if (core->PageCount() < 1) {
        ReportOpenFailure(path, L"The document has no pages.");
        return false;
    }
    m_core = std::move(core);
    return true;
}

void PdfDocument::ReportOpenFailure(const std::wstring& path, const std::wstring& reason)
{
    // An empty caption takes the program's display name.
    vx::fw::MessageBox::Show(wxTheApp->GetTopWindow(), L"Cannot open \"" + path + L"\".\n" + reason, L"",
                             vx::fw::MessageBox::Ok | vx::fw::MessageBox::IconError);
}
