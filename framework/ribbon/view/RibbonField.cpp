#include "RibbonField.h"

#include <dlfcn.h>

#include <memory>

#include <wx/graphics.h>

#include "ui/TextContrast.h"

namespace vx::ribbon {

namespace {

// Looked up in the toolkit already loaded rather than linked: its development files are not
// among the program's build dependencies.
struct EntryCalls {
    struct Area {
        int x, y, width, height;
    };
    using Connect = unsigned long (*)(void*, const char*, int (*)(void*, void*, void*), void*, void*, int);
    Connect connect = reinterpret_cast<Connect>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    void (*disconnect)(void*, unsigned long) =
        reinterpret_cast<void (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_signal_handler_disconnect"));
    void (*textArea)(void*, Area*) =
        reinterpret_cast<void (*)(void*, Area*)>(dlsym(RTLD_DEFAULT, "gtk_entry_get_text_area"));
    void (*layoutOffsets)(void*, int*, int*) =
        reinterpret_cast<void (*)(void*, int*, int*)>(dlsym(RTLD_DEFAULT, "gtk_entry_get_layout_offsets"));
    float (*alignment)(void*) = reinterpret_cast<float (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_entry_get_alignment"));

    bool Complete() const { return connect && disconnect && textArea && layoutOffsets && alignment; }
};

const EntryCalls& Calls()
{
    static const EntryCalls calls;
    return calls;
}

// The handler runs after the entry's own drawing.
constexpr int kConnectAfter = 1;

}  // namespace

RibbonField::RibbonField(wxWindow* host, const wxString& text, long style)
    : wxTextCtrl(host, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style)
{
#ifdef __WXGTK3__
    // The theme fades a restyled field over a fifth of a second: made framed, made flat a moment
    // later, the field would take several frames to look as the ribbon draws around it.
    GTKApplyCssStyle("*{transition:none}");
#endif
    // The toolkit paints the entry without a paint event: the hint goes over what it painted.
    if (Calls().Complete())
        m_drawHandler = Calls().connect(GetHandle(), "draw", &RibbonField::OnDrawn, this, nullptr, kConnectAfter);
}

RibbonField::~RibbonField()
{
    if (m_drawHandler) Calls().disconnect(GetHandle(), m_drawHandler);
}

bool RibbonField::SetHint(const wxString& hint)
{
    m_hint = hint;
    Refresh();
    return true;
}

int RibbonField::OnDrawn(void*, void* cairo, void* field)
{
    auto& self = *static_cast<RibbonField*>(field);
    if (!self.m_hint.empty() && self.IsEmpty()) self.DrawHint(cairo);
    return 0;
}

void RibbonField::DrawHint(void* cairo)
{
    const EntryCalls& calls = Calls();
    void* entry = GetHandle();
    EntryCalls::Area area{};
    calls.textArea(entry, &area);
    int x = 0, y = 0;
    calls.layoutOffsets(entry, &x, &y);
    std::unique_ptr<wxGraphicsContext> context(
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
    context->Clip(area.x, area.y, area.width, area.height);
    context->SetFont(GetFont(), fw::TextContrast::Faded(GetBackgroundColour(), GetForegroundColour()));
    double width = 0, height = 0;
    context->GetTextExtent(m_hint, &width, &height);
    // The empty text stands at its alignment's share of the text area across; so does the hint.
    context->DrawText(m_hint, x - width * calls.alignment(entry), y);
}

}  // namespace vx::ribbon
