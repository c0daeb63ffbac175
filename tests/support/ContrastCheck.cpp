/*
 * Judges contrast in two separate ways. ContrastFaults walks the tree of controls and compares the
 * colours they report, gathering one line per fault. DrawnFill and DrawnContrast instead read a
 * window's pixels back from the screen, count them by colour and take the commonest as the fill.
 * Both ways measure with TextContrast::Ratio, but only the walk applies the kReadable limit;
 * DrawnContrast leaves the judgement to its caller.
 */
#include "ContrastCheck.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <tuple>

#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/TextContrast.h"

namespace vxtest {

namespace {

using vx::fw::TextContrast;

std::string Name(const wxWindow& window)
{
    return wxString(window.GetClassInfo()->GetClassName()).ToStdString() + " \"" +
           window.GetLabel().ToStdString(wxConvUTF8) + "\"";
}

// Told apart from the framework's own choice of it, so that a fault there shows here.
wxColour DrawnOn(const wxWindow& window)
{
    // The search begins at the window itself and ends at the first one with its own background, at
    // a top-level window or where there is no parent; that last window's colour counts even if it
    // was never set.
    const wxWindow* at = &window;
    while (!at->UseBgCol() && !at->IsTopLevel() && at->GetParent()) at = at->GetParent();
    return at->GetBackgroundColour();
}

bool IsTextOnParent(const wxWindow& window)
{
    return dynamic_cast<const wxStaticText*>(&window) || dynamic_cast<const wxCheckBox*>(&window) ||
           dynamic_cast<const wxRadioButton*>(&window) || dynamic_cast<const wxStaticBox*>(&window);
}

// The colours the window writes its text in: a link's in each of its states.
std::vector<wxColour> TextColours(const wxWindow& window)
{
    // Tested first because a link has three colours to check, where other controls have one.
    if (const auto* link = dynamic_cast<const wxHyperlinkCtrlBase*>(&window))
        return {link->GetNormalColour(), link->GetHoverColour(), link->GetVisitedColour()};
    const auto* field = dynamic_cast<const wxTextCtrl*>(&window);
    // A text field counts only when it was given a background; for one without, the list is empty
    // and nothing is measured.
    if (IsTextOnParent(window) || (field && field->UseBgCol())) return {window.GetForegroundColour()};
    return {};
}

// GTK draws its own links in the theme's colours, which the toolkit does not report: they read on
// the theme's face only.
bool IsNativeLinkOnAGivenFace(const wxWindow& window)
{
    if (!dynamic_cast<const wxHyperlinkCtrl*>(&window)) return false;
    // Starts at the parent, since what matters is the face around the link, not a background set
    // on the link itself.
    const wxWindow* at = window.GetParent();
    while (at && !at->UseBgCol() && !at->IsTopLevel()) at = at->GetParent();
    return at && at->UseBgCol();
}

void Collect(const wxWindow& window, std::vector<std::string>& faults)
{
    for (const wxWindow* child : window.GetChildren()) {
        // Dialogs and other top-level children are left out together with everything inside them.
        if (child->IsTopLevel()) continue;
        // Native links are sorted out before colours are asked for, because those they report are
        // not the ones drawn. They are checked even when disabled, unlike the controls below.
        if (dynamic_cast<const wxHyperlinkCtrl*>(child)) {
            if (IsNativeLinkOnAGivenFace(*child)) faults.push_back(Name(*child) + ": the theme's link on a face of its own");
        } else if (child->IsEnabled()) {
            const wxColour background = DrawnOn(*child);
            for (const wxColour& text : TextColours(*child)) {
                const double ratio = TextContrast::Ratio(text, background);
                if (ratio < TextContrast::kReadable)
                    faults.push_back(Name(*child) + ": " + text.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + " on " +
                                     background.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + ", " +
                                     std::to_string(ratio));
            }
        }
        // Runs for disabled and native-link children too, so the whole tree below is visited.
        Collect(*child, faults);
    }
}

// The pixels GDK reads back from the X server, through the calls GTK already loaded.
struct PixbufCalls {
    using FromWindow = void* (*)(void*, int, int, int, int);
    using Pixels = unsigned char* (*)(void*);
    using Number = int (*)(void*);
    // Looked up by name among the libraries already loaded, so no GDK header or link dependency is
    // needed; a name that is not found gives null.
    FromWindow fromWindow = reinterpret_cast<FromWindow>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    Pixels pixels = reinterpret_cast<Pixels>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    Number rowStride = reinterpret_cast<Number>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    Number channels = reinterpret_cast<Number>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    void (*unref)(void*) = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_object_unref"));
};

// How many pixels of each colour the window shows in the area.
using DrawnColours = std::map<std::tuple<unsigned char, unsigned char, unsigned char>, int>;

DrawnColours ReadDrawnColours(const wxWindow& window, const wxRect& area)
{
    // Static, so the symbols are looked up once, at the first reading.
    static const PixbufCalls calls;
    DrawnColours counts;
    void* pixbuf = calls.fromWindow ? calls.fromWindow(window.GTKGetDrawingWindow(), area.x, area.y, area.width,
                                                       area.height)
                                    : nullptr;
    // An empty count tells the callers that nothing could be read.
    if (!pixbuf) return counts;
    const unsigned char* pixels = calls.pixels(pixbuf);
    const int stride = calls.rowStride(pixbuf);
    const int channels = calls.channels(pixbuf);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            // Rows may be padded, so the stride is used rather than width times channels. With a
            // stride of 12 and 3 channels, pixel (2, 1) starts at byte 12 + 6 = 18.
            const unsigned char* p = pixels + y * stride + x * channels;
            ++counts[{p[0], p[1], p[2]}];
        }
    calls.unref(pixbuf);
    return counts;
}

wxColour ColourOf(const DrawnColours::value_type& entry)
{
    const auto [red, green, blue] = entry.first;
    return {red, green, blue};
}

// The colour that fills most of the area; none where nothing could be read.
wxColour MostDrawn(const DrawnColours& counts)
{
    // On a tie the first entry in the map's order wins, so the result does not depend on where the
    // pixels lie.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? wxNullColour : ColourOf(*most);
}

}  // namespace

std::vector<std::string> ContrastFaults(wxWindow& top)
{
    std::vector<std::string> faults;
    Collect(top, faults);
    return faults;
}

wxColour DrawnFill(const wxWindow& window, const wxRect& area)
{
    return MostDrawn(ReadDrawnColours(window, area));
}

double DrawnContrast(const wxWindow& window, const wxRect& area)
{
    const DrawnColours counts = ReadDrawnColours(window, area);
    const wxColour fill = MostDrawn(counts);
    // Zero lies below every real ratio, which starts at 1, so an unreadable area differs from one
    // filled with a single colour.
    if (!fill.IsOk()) return 0;
    double best = 1;
    for (const auto& entry : counts) best = std::max(best, TextContrast::Ratio(fill, ColourOf(entry)));
    return best;
}

}  // namespace vxtest
