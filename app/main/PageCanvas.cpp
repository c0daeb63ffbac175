/*
 * Draws page 0 of the open document centred on a grey background. Open and Close swap the document
 * and drop the cached bitmap; rendering waits for a paint, where FittedPage reuses the bitmap
 * while the scale is unchanged. A resize only requests that paint.
 */
#include "PageCanvas.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include <algorithm>

#include "CVxException.h"

namespace {

constexpr int kMargin = 12;
const wxColour kBackground(128, 128, 128);

wxBitmap ToBitmap(const PageImage& image)
{
    wxImage rgb(image.width, image.height, false);
    unsigned char* out = rgb.GetData();
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.pixels.data() + size_t(y) * image.stride);
        for (int x = 0; x < image.width; ++x, out += 3) {
            // Pixels are read as 0xAARRGGBB words and the top byte is dropped: 0x00FF8000 becomes
            // 255, 128, 0.
            out[0] = (row[x] >> 16) & 0xFF;
            out[1] = (row[x] >> 8) & 0xFF;
            out[2] = row[x] & 0xFF;
        }
    }
    return wxBitmap(rgb);
}

}  // namespace

PageCanvas::PageCanvas(wxWindow* parent) : wxWindow(parent, wxID_ANY)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PageCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
}

bool PageCanvas::Open(const std::string& path, wxString* reason)
{
    ASErrorCode error = 0;
    std::unique_ptr<CoreDocument> document = CoreDocument::Open(path, &error);
    if (!document || document->PageCount() < 1) {
        *reason = document ? wxString("The document has no pages.")
                           : wxString::Format("The file is missing or is not a PDF document (error 0x%08X).",
                                              static_cast<unsigned>(error));
        return false;
    }
    // Replaced only after the checks, so a failed open keeps the previous document and its
    // picture.
    m_document = std::move(document);
    // Without this, a new page giving the same scale would show the old document's picture.
    m_page = wxBitmap();
    Refresh();
    return true;
}

void PageCanvas::Close()
{
    m_document.reset();
    m_page = wxBitmap();
}

void PageCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(kBackground));
    dc.Clear();
    const wxBitmap& page = FittedPage();
    if (!page.IsOk()) return;
    const wxSize client = GetClientSize();
    dc.DrawBitmap(page, (client.x - page.GetWidth()) / 2, (client.y - page.GetHeight()) / 2);
}

const wxBitmap& PageCanvas::FittedPage()
{
    const wxSize room = GetClientSize() - wxSize(2 * kMargin, 2 * kMargin);
    if (!m_document || room.x < 1 || room.y < 1) return m_page = wxBitmap();
    try {
        const ASDoublePoint size = m_document->PageSize(0);
        // The tighter direction decides: room of 600 x 400 and a page of 300 x 400 give min(2, 1)
        // = 1.
        const double scale = std::min(room.x / size.h, room.y / size.v);
        if (!m_page.IsOk() || scale != m_pageScale) m_page = ToBitmap(m_document->RenderPage(0, scale));
        m_pageScale = scale;
    } catch (CVxException*) {
        // An invalid bitmap makes OnPaint stop at the grey background, and the next paint renders
        // again.
        m_page = wxBitmap();
    }
    return m_page;
}
