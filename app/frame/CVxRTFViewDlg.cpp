/*
 * Reads an RTF resource into paragraphs of runs and writes them into a read-only text control.
 * LoadDocument does the parsing for both uses: LoadText strips the result to plain text, while
 * OnInitDialog passes it to Fill. Fill appends each run in its character style, then lays the
 * paragraph's style over the finished paragraph. The helpers above translate RTF units, alignments
 * and colours into wxTextAttr.
 */
#include "CVxRTFViewDlg.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/sizer.h>

#include "RtfReader.h"
#include "model/ModuleState.h"
#include "ui/TextContrast.h"

namespace {

// Twips to the control's tenths of a millimetre.
int Tenths(int twips)
{
    // An inch is 1440 twips or 254 tenths of a millimetre. Half the divisor is added with the sign
    // of the value, since integer division cuts towards zero: 100 twips is 17.6 and gives 18, and
    // -100 gives -18.
    return (twips * 254 + (twips < 0 ? -720 : 720)) / 1440;
}

wxTextAttrAlignment AlignmentOf(RtfAlignment alignment)
{
    switch (alignment) {
    case RtfAlignment::Centre: return wxTEXT_ALIGNMENT_CENTRE;
    case RtfAlignment::Right: return wxTEXT_ALIGNMENT_RIGHT;
    case RtfAlignment::Justified: return wxTEXT_ALIGNMENT_JUSTIFIED;
    case RtfAlignment::Left: break;
    }
    return wxTEXT_ALIGNMENT_LEFT;
}

wxTextAttr ParagraphAttr(const RtfParagraphFormat& format)
{
    wxTextAttr attr;
    attr.SetAlignment(AlignmentOf(format.alignment));
    // The control's left indent is that of the first line, the others are relative to it.
    attr.SetLeftIndent(Tenths(format.leftIndent + format.firstIndent), Tenths(-format.firstIndent));
    attr.SetRightIndent(Tenths(format.rightIndent));
    attr.SetParagraphSpacingBefore(Tenths(format.spaceBefore));
    attr.SetParagraphSpacingAfter(Tenths(format.spaceAfter));
    return attr;
}

// Whole: the control keeps from the run before whatever a style leaves unset.
wxTextAttr CharAttr(const RtfCharFormat& format, const wxTextCtrl& control)
{
    // Starting from the control's own font gives a run without a size or face the control's.
    wxFont font = control.GetFont();
    font.SetWeight(format.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(format.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(format.underline);
    font.SetStrikethrough(format.strike);
    // RTF counts in half points, so 21 means 10.5 points.
    if (format.halfPoints > 0) font.SetFractionalPointSize(format.halfPoints / 2.0);
    if (!format.face.empty()) font.SetFaceName(format.face);
    const std::optional<std::uint32_t> rgb = format.colour;
    // The text's own colour is kept where it reads on the theme's face of the control.
    const wxColour colour =
        rgb ? vx::fw::TextContrast::For(control.GetBackgroundColour(),
                                        wxColour((*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF))
            : control.GetForegroundColour();
    return wxTextAttr(colour, control.GetBackgroundColour(), font);
}

}  // namespace

CVxRTFViewDlg::CVxRTFViewDlg(int resource, const std::wstring& caption, wxWindow* parent)
    : CQzDialog(parent, caption, true), m_resource(resource)
{
}

std::vector<RtfParagraph> CVxRTFViewDlg::LoadDocument(int resource)
{
    const std::span<const std::uint8_t> bytes = vx::fw::ModuleState::Data(vx::fw::ResourceKind::Rtf, resource);
    return RtfReader::Read({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::wstring CVxRTFViewDlg::LoadText(int resource)
{
    return RtfReader::PlainText(LoadDocument(resource));
}

void CVxRTFViewDlg::Fill(wxTextCtrl& control, const std::vector<RtfParagraph>& paragraphs)
{
    // Laid out and drawn once, when complete.
    control.Freeze();
    for (const RtfParagraph& paragraph : paragraphs) {
        // The break goes before each paragraph but the first, so no empty line is left at the end.
        if (&paragraph != &paragraphs.front()) control.AppendText(L"\n");
        // Taken after the break, so the style below covers this paragraph alone: for "ab" and "c"
        // the starts are 0 and 3.
        const long start = control.GetLastPosition();
        for (const RtfRun& run : paragraph.runs) {
            control.SetDefaultStyle(CharAttr(run.format, control));
            control.AppendText(run.text);
        }
        // Sets paragraph attributes only, so the fonts and colours of the runs stay as they were
        // appended.
        control.SetStyle(start, control.GetLastPosition(), ParagraphAttr(paragraph.format));
    }
    control.Thaw();
    // Appending leaves the control at its end; the reader should begin at the top.
    control.SetInsertionPoint(0);
    control.ShowPosition(0);
}

void CVxRTFViewDlg::OnInitDialog()
{
    wxWindow* area = ClientArea();
    // Several lines are needed for the styles to take effect, and read-only stops the user's
    // typing but not Fill.
    m_text = new wxTextCtrl(area, kTextId, wxEmptyString, wxDefaultPosition, wxSize(560, 260),
                            wxTE_MULTILINE | wxTE_RICH2 | wxTE_READONLY | wxVSCROLL);
    Fill(*m_text, LoadDocument(m_resource));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_text, 1, wxEXPAND | wxALL, 10);
    column->Add(new wxButton(area, wxID_OK, L"OK"), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
    area->SetSizer(column);
    Fit();
}
