#include "ui/WrappedLabel.h"

#include <wx/tokenzr.h>

#include "NativePath.h"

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

    // The length of the longest start of `word` that fits, ended by a separator where one is near.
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
        for (size_t at = fits; at > fits / 2; --at)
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

}  // namespace vx::fw
