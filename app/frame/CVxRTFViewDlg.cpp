#include "CVxRTFViewDlg.h"

#include <wx/button.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>

#include "RtfReader.h"
#include "model/ModuleState.h"

namespace {

// Twips to the control's tenths of a millimetre.
int Tenths(int twips)
{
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

wxRichTextAttr ParagraphAttr(const RtfParagraphFormat& format)
{
    wxRichTextAttr attr;
    attr.SetAlignment(AlignmentOf(format.alignment));
    // The control's left indent is that of the first line, the others are relative to it.
    attr.SetLeftIndent(Tenths(format.leftIndent + format.firstIndent), Tenths(-format.firstIndent));
    attr.SetRightIndent(Tenths(format.rightIndent));
    attr.SetParagraphSpacingBefore(Tenths(format.spaceBefore));
    attr.SetParagraphSpacingAfter(Tenths(format.spaceAfter));
    return attr;
}

wxRichTextAttr CharAttr(const RtfCharFormat& format)
{
    wxRichTextAttr attr;
    attr.SetFontWeight(format.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attr.SetFontStyle(format.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    attr.SetFontUnderlined(format.underline);
    attr.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    attr.SetTextEffects(format.strike ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : 0);
    if (format.halfPoints > 0) attr.SetFontPointSize((format.halfPoints + 1) / 2);
    if (!format.face.empty()) attr.SetFontFaceName(format.face);
    if (const std::optional<std::uint32_t> rgb = format.colour)
        attr.SetTextColour(wxColour((*rgb >> 16) & 0xFF, (*rgb >> 8) & 0xFF, *rgb & 0xFF));
    return attr;
}

void WriteRun(wxRichTextCtrl& control, const RtfRun& run)
{
    control.BeginStyle(CharAttr(run.format));
    size_t start = 0;
    for (size_t end = run.text.find(L'\n'); end != std::wstring::npos; end = run.text.find(L'\n', start)) {
        control.WriteText(run.text.substr(start, end - start));
        control.LineBreak();
        start = end + 1;
    }
    control.WriteText(run.text.substr(start));
    control.EndStyle();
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

void CVxRTFViewDlg::Fill(wxRichTextCtrl& control, const std::vector<RtfParagraph>& paragraphs)
{
    // Laid out and drawn once, when complete.
    control.Freeze();
    control.BeginSuppressUndo();
    for (const RtfParagraph& paragraph : paragraphs) {
        if (&paragraph != &paragraphs.front()) control.Newline();
        for (const RtfRun& run : paragraph.runs) WriteRun(control, run);
    }
    // Each paragraph of the control now stands for one of the document's.
    const wxRichTextObjectList& made = control.GetBuffer().GetChildren();
    auto paragraph = paragraphs.begin();
    for (auto node = made.GetFirst(); node && paragraph != paragraphs.end(); node = node->GetNext(), ++paragraph)
        control.SetStyleEx(node->GetData()->GetRange(), ParagraphAttr(paragraph->format),
                           wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    control.EndSuppressUndo();
    control.Thaw();
    control.SetInsertionPoint(0);
    control.ShowPosition(0);
}

void CVxRTFViewDlg::OnInitDialog()
{
    wxWindow* area = ClientArea();
    m_text = new wxRichTextCtrl(area, kTextId, wxEmptyString, wxDefaultPosition, wxSize(560, 260),
                                wxRE_MULTILINE | wxRE_READONLY | wxVSCROLL);
    Fill(*m_text, LoadDocument(m_resource));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_text, 1, wxEXPAND | wxALL, 10);
    column->Add(new wxButton(area, wxID_OK, L"OK"), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
    area->SetSizer(column);
    Fit();
}
