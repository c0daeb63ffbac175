#include "ui/ClipboardAccess.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <string>

namespace vx::fw {

namespace {

// Holds the clipboard open for one operation.
class OpenClipboard {
public:
    OpenClipboard() : m_open(wxTheClipboard->Open()) {}
    ~OpenClipboard()
    {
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

    size_t GetFormatCount(Direction) const override { return 1; }
    void GetAllFormats(wxDataFormat* formats, Direction) const override { formats[0] = GetPreferredFormat(); }
};

// The text for the STRING target: Latin-1, with "?" for each character Latin-1 lacks.
wxCustomDataObject* Latin1Text(const std::wstring& text)
{
    std::string bytes;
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

bool ClipboardAccess::HasText() { return Supports(wxDF_UNICODETEXT); }
bool ClipboardAccess::HasRtf() { return Supports(wxDataFormat(RtfFormat)); }
bool ClipboardAccess::HasBitmap() { return Supports(wxDF_BITMAP); }

}  // namespace vx::fw
