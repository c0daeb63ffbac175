/*
 * Moves the password between the edit box and byte buffers, with m_encoding choosing the encoding
 * in both directions. DDX_PDFPassword picks the direction: GetEncoded fills a buffer from the box,
 * SetFromEncoded fills the box from a buffer. The conversion itself is left to the installed
 * password encoders, so without them encoding yields -1 and loading empties the box.
 */
#include "CQzPDFPasswordEdit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "QzPasswordEncoders.h"

CQzPDFPasswordEdit::CQzPDFPasswordEdit(wxWindow* parent, wxWindowID id)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD)
{
}

int CQzPDFPasswordEdit::GetEncodedSize() const
{
    return QzEncodePasswordText(GetValue().wc_str(), nullptr, 0, m_encoding);
}

int CQzPDFPasswordEdit::GetEncoded(void* buffer, int bufferSize) const
{
    if (!buffer || bufferSize <= 0) return -1;
    auto* bytes = static_cast<unsigned char*>(buffer);
    const int written = QzEncodePasswordText(GetValue().wc_str(), buffer, bufferSize - 1, m_encoding);
    // Clamping keeps the zero inside the buffer whatever count the encoder reports: with
    // bufferSize 8 it lands at index 7 at the latest. A failure puts it at index 0.
    const int kept = written < 0 ? 0 : std::min(written, bufferSize - 1);
    bytes[kept] = 0;
    return written < 0 ? -1 : kept;
}

void CQzPDFPasswordEdit::SetFromEncoded(const unsigned char* bytes, int count)
{
    if (!bytes || count <= 0) {
        ChangeValue(wxEmptyString);
        return;
    }
    // A terminated copy: the decoders read up to the zero.
    std::vector<unsigned char> terminated(bytes, bytes + strnlen(reinterpret_cast<const char*>(bytes), count));
    terminated.push_back(0);
    const int needed = QzDecodePasswordText(terminated.data(), nullptr, 0, m_encoding);
    if (needed <= 0) {
        ChangeValue(wxEmptyString);
        return;
    }
    std::vector<wchar_t> text(static_cast<size_t>(needed) + 1, L'\0');
    const int written = QzDecodePasswordText(terminated.data(), text.data(), static_cast<int>(text.size()), m_encoding);
    // The length is passed explicitly because the decoder terminates nothing. ChangeValue, unlike
    // SetValue, sends no text event, so loading a password does not look like typing.
    ChangeValue(wxString(text.data(), written > 0 ? std::min(written, needed) : 0));
}

void DDX_PDFPassword(bool saving, CQzPDFPasswordEdit& box, void* buffer, int bufferSize)
{
    if (saving)
        box.GetEncoded(buffer, bufferSize);
    else
        box.SetFromEncoded(static_cast<const unsigned char*>(buffer), bufferSize);
}
