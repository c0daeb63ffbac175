/*
 * Wraps each clipboard operation in a scope object that opens the clipboard and closes it again,
 * and returns false or empty content when it cannot be opened. Put gathers all formats into one
 * composite object, while Get asks for each format separately. The primary selection uses the same
 * toolkit clipboard, switched over for one scope, and the last successful offer is remembered by
 * its owner.
 */
#include "ui/ClipboardAccess.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <optional>
#include <string>
#include <utility>

namespace vx::fw {

namespace {

// Holds the clipboard open for one operation.
class OpenClipboard {
public:
    OpenClipboard() : m_open(wxTheClipboard->Open()) {}
    ~OpenClipboard()
    {
        // Closes only what this object managed to open.
        if (m_open) wxTheClipboard->Close();
    }
    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

// Unicode text as UTF8_STRING alone: the toolkit would hand the same UTF-8 bytes to readers of
// the legacy STRING target, who take them for Latin-1.
class Utf8Text : public wxTextDataObject {
public:
    using wxTextDataObject::wxTextDataObject;

    // Has to agree with GetAllFormats, which writes exactly one entry into an array the caller
    // sizes by this count.
    size_t GetFormatCount(Direction) const override { return 1; }
    void GetAllFormats(wxDataFormat* formats, Direction) const override { formats[0] = GetPreferredFormat(); }
};

// Text made on the first request for it.
class TextOnRequest : public Utf8Text {
public:
    explicit TextOnRequest(std::function<std::wstring()> make) : m_make(std::move(make)) {}

    // One more than the characters, for the terminating null.
    size_t GetTextLength() const override { return Made().length() + 1; }
    wxString GetText() const override { return Made(); }

private:
    const wxString& Made() const
    {
        // Length and text are asked for separately and must match, so the function runs once and
        // its result is kept for later requests too.
        if (!m_made) m_made = wxString(m_make());
        return *m_made;
    }

    std::function<std::wstring()> m_make;
    mutable std::optional<wxString> m_made;
};

// The primary selection in place of the clipboard while it lives.
class PrimarySelection {
public:
    PrimarySelection() { wxTheClipboard->UsePrimarySelection(true); }
    ~PrimarySelection() { wxTheClipboard->UsePrimarySelection(false); }
    PrimarySelection(const PrimarySelection&) = delete;
    PrimarySelection& operator=(const PrimarySelection&) = delete;
};

// Only compared as an address, never followed.
const void* s_primaryOwner = nullptr;

// The text for the STRING target: Latin-1, with "?" for each character Latin-1 lacks.
wxCustomDataObject* Latin1Text(const std::wstring& text)
{
    std::string bytes;
    // U+00E9 becomes the single byte E9, while U+20AC is above 0xFF and becomes "?".
    for (const wchar_t c : text) bytes.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    auto* object = new wxCustomDataObject(wxDataFormat(wxDF_TEXT));
    object->SetData(bytes.size(), bytes.data());
    return object;
}

bool Supports(const wxDataFormat& format)
{
    OpenClipboard clipboard;
    return clipboard && wxTheClipboard->IsSupported(format);
}

}  // namespace

bool ClipboardAccess::Put(const ClipboardContent& content)
{
    auto* formats = new wxDataObjectComposite;
    if (content.text) {
        // Marked as the preferred format of the composite.
        formats->Add(new Utf8Text(*content.text), true);
        formats->Add(Latin1Text(*content.text));
    }
    if (content.rtf) {
        auto* rtf = new wxCustomDataObject(wxDataFormat(RtfFormat));
        rtf->SetData(content.rtf->size(), content.rtf->data());
        formats->Add(rtf);
    }
    if (content.bitmap) formats->Add(new wxBitmapDataObject(*content.bitmap));
    OpenClipboard clipboard;
    if (!clipboard) {
        // The clipboard takes ownership only through SetData, so until then the composite has to
        // be freed here.
        delete formats;
        return false;
    }
    return wxTheClipboard->SetData(formats);
}

ClipboardContent ClipboardAccess::Get()
{
    ClipboardContent content;
    OpenClipboard clipboard;
    if (!clipboard) return content;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
        wxTextDataObject text;
        if (wxTheClipboard->GetData(text)) content.text = text.GetText().ToStdWstring();
    }
    if (wxTheClipboard->IsSupported(wxDataFormat(RtfFormat))) {
        wxCustomDataObject rtf{wxDataFormat(RtfFormat)};
        if (wxTheClipboard->GetData(rtf))
            content.rtf = std::string(static_cast<const char*>(rtf.GetData()), rtf.GetSize());
    }
    if (wxTheClipboard->IsSupported(wxDF_BITMAP)) {
        wxBitmapDataObject bitmap;
        if (wxTheClipboard->GetData(bitmap)) content.bitmap = bitmap.GetBitmap();
    }
    return content;
}

void ClipboardAccess::OfferPrimary(const void* owner, std::function<std::wstring()> text)
{
    // Declared before the clipboard guard, hence destroyed after it: the clipboard is closed while
    // the primary selection is still the chosen one.
    const PrimarySelection primary;
    OpenClipboard clipboard;
    // The owner is recorded only once the offer is accepted; after a failure the earlier owner
    // stands.
    if (clipboard && wxTheClipboard->SetData(new TextOnRequest(std::move(text)))) s_primaryOwner = owner;
}

void ClipboardAccess::WithdrawPrimary(const void* owner)
{
    // An owner whose offer was since replaced by another's must not clear the newer one. Null is
    // refused because it would equal the value that means no offer.
    if (!owner || owner != s_primaryOwner) return;
    s_primaryOwner = nullptr;
    const PrimarySelection primary;
    OpenClipboard clipboard;
    // Gives the selection up only while this program holds it.
    if (clipboard) wxTheClipboard->Clear();
}

bool ClipboardAccess::HasText() { return Supports(wxDF_UNICODETEXT); }
bool ClipboardAccess::HasRtf() { return Supports(wxDataFormat(RtfFormat)); }
bool ClipboardAccess::HasBitmap() { return Supports(wxDF_BITMAP); }

}  // namespace vx::fw
