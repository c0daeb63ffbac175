#include "ui/WrappedLabel.h"

#include <dlfcn.h>

#include <vector>

#include <wx/tokenzr.h>

#include "NativePath.h"
#include "ui/ClipboardAccess.h"

namespace vx::fw {

namespace {

constexpr const char* kSeparators = "/\\&?=-_.,;:";

class LineBreaker {
public:
    LineBreaker(int width, const wxWindow& window) : m_width(width), m_window(window) {}

    void AddParagraph(const wxString& paragraph)
    {
        wxString line;
        for (wxString word : wxStringTokenize(paragraph, " ", wxTOKEN_RET_EMPTY_ALL)) {
            const wxString joined = line.empty() ? word : line + " " + word;
            if (Fits(joined)) {
                line = joined;
                continue;
            }
            if (!line.empty()) Emit(line);
            while (!Fits(word)) {
                const size_t cut = CutOf(word);
                Emit(word.Left(cut));
                word = word.Mid(cut);
            }
            line = word;
        }
        Emit(line);
    }

    const wxString& Text() const { return m_text; }

private:
    bool Fits(const wxString& text) const { return m_window.GetTextExtent(text).x <= m_width; }

    // The length of the longest start of `word` that fits, ended by a separator where it has one.
    size_t CutOf(const wxString& word) const
    {
        size_t fits = 1;
        for (size_t low = 2, high = word.length() - 1; low <= high;) {
            const size_t middle = (low + high) / 2;
            if (Fits(word.Left(middle))) {
                fits = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        for (size_t at = fits; at > 1; --at)
            if (wxString(kSeparators).Find(word[at - 1]) != wxNOT_FOUND) return at;
        return fits;
    }

    void Emit(const wxString& line)
    {
        if (m_lines++) m_text += "\n";
        m_text += line;
    }

    int m_width;
    const wxWindow& m_window;
    wxString m_text;
    int m_lines = 0;
};

// What each character of the shown text stands for in the message: itself, or for a line break
// the space it replaced or nothing where it cut a word.
std::vector<wxString> CopyForms(const wxString& shown, const wxString& message)
{
    std::vector<wxString> forms;
    size_t at = 0;
    for (const wxUniChar c : shown) {
        // Spaces the breaking left out where a line ended.
        while (at < message.length() && message[at] == ' ' && c != ' ' && c != '\n') ++at;
        const bool inMessage = at < message.length() && (message[at] == c || (c == '\n' && message[at] == ' '));
        forms.push_back(inMessage ? wxString(message[at++]) : wxString());
    }
    return forms;
}

// A label that GTK lets the user select, whose copy the message's own text: GTK would copy the
// line breaks as they show. GTK's calls are looked up in the toolkit already loaded, as the build
// has its libraries but not its headers.
class SelectableLabel {
public:
    static void Attach(wxStaticText& label, std::vector<wxString> forms)
    {
        static const Calls calls = Calls::Find();
        void* widget = label.GetHandle();
        if (!calls.Found() || !widget) return;
        const bool connected = calls.getData(widget, kKey) != nullptr;
        calls.setData(widget, kKey, new std::vector<wxString>(std::move(forms)), &Free);
        if (connected) return;
        calls.setSelectable(widget, 1);
        calls.connect(widget, "copy-clipboard", reinterpret_cast<void*>(&OnCopy), nullptr, nullptr, 0);
    }

private:
    static constexpr const char* kKey = "vx-copy-forms";

    struct Calls {
        void (*setSelectable)(void*, int) = nullptr;
        void* (*getData)(void*, const char*) = nullptr;
        void (*setData)(void*, const char*, void*, void (*)(void*)) = nullptr;
        unsigned long (*connect)(void*, const char*, void*, void*, void*, int) = nullptr;
        void (*stopEmission)(void*, const char*) = nullptr;
        int (*selectionBounds)(void*, int*, int*) = nullptr;

        static Calls Find()
        {
            Calls calls;
            Look(calls.setSelectable, "gtk_label_set_selectable");
            Look(calls.getData, "g_object_get_data");
            Look(calls.setData, "g_object_set_data_full");
            Look(calls.connect, "g_signal_connect_data");
            Look(calls.stopEmission, "g_signal_stop_emission_by_name");
            Look(calls.selectionBounds, "gtk_label_get_selection_bounds");
            return calls;
        }
        bool Found() const
        {
            return setSelectable && getData && setData && connect && stopEmission && selectionBounds;
        }
        template <class Call>
        static void Look(Call& call, const char* name)
        {
            call = reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, name));
        }
    };

    static void Free(void* forms) { delete static_cast<std::vector<wxString>*>(forms); }

    static void OnCopy(void* widget, void*)
    {
        static const Calls calls = Calls::Find();
        const auto* forms = static_cast<const std::vector<wxString>*>(calls.getData(widget, kKey));
        int start = 0, end = 0;
        if (!forms || !calls.selectionBounds(widget, &start, &end)) return;
        calls.stopEmission(widget, "copy-clipboard");
        wxString copied;
        for (size_t i = static_cast<size_t>(start); i < static_cast<size_t>(end) && i < forms->size(); ++i)
            copied += (*forms)[i];
        ClipboardContent content;
        content.text = copied.ToStdWstring();
        ClipboardAccess::Put(content);
    }
};

}  // namespace

wxString WrappedLabel::Wrap(const wxString& text, int width, const wxWindow& window)
{
    LineBreaker breaker(width, window);
    for (const wxString& paragraph : wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL)) breaker.AddParagraph(paragraph);
    return breaker.Text();
}

void WrappedLabel::Show(wxStaticText& label, const wxString& text, int width)
{
    // A file name's byte that is not UTF-8 shows as the desktop shows it.
    label.SetLabelText(Wrap(vx::NativePath::Shown(text.ToStdWstring()), width, label));
}

void WrappedLabel::ShowSelectable(wxStaticText& label, const wxString& text, int width)
{
    const wxString message = vx::NativePath::Shown(text.ToStdWstring());
    const wxString shown = Wrap(message, width, label);
    label.SetLabelText(shown);
    SelectableLabel::Attach(label, CopyForms(shown, message));
}

}  // namespace vx::fw
