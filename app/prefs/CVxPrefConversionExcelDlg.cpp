/*
 * Presents two drop-down lists and translates between their positions and the stored preferences.
 * The order of the items is therefore part of the stored format: the file format is kept as an
 * item index, the sheet choice as a boolean.
 */
#include "CVxPrefConversionExcelDlg.h"

namespace {

constexpr const char* kSingleSheet = "kPrefConvertPDFToExcelSingleSheet";
constexpr const char* kFormat = "kPrefConvertPDFToExcelFormat";

}  // namespace

void CVxPrefConversionExcelDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Excel");
    m_sheets = new wxChoice(group->GetStaticBox(), kSheetsId);
    AddItems(m_sheets, {"Single Excel sheet", "Multiple Excel sheets"});
    AddRow(group, "Output sheets to:", m_sheets);
    m_format = new wxChoice(group->GetStaticBox(), kFormatId);
    // The position is what gets stored: 0 for .xlsx, 1 for .xml. Putting a new item before these
    // would change the meaning of values already saved.
    AddItems(m_format, {"Excel 2007 Workbook (.xlsx)", "Excel 2003 XML Spreadsheet (.xml)"});
    AddRow(group, "File format:", m_format);
    SetSizer(column);
    ApplyOnChoice(m_sheets);
    ApplyOnChoice(m_format);
}

void CVxPrefConversionExcelDlg::ReadValues(PrefCabinet& prefs)
{
    Select(m_format, prefs.GetInt(kFormat, 0));
    // True selects item 0, the single sheet, and false item 1; WriteValues turns this round by
    // comparing the selection with 0.
    m_sheets->SetSelection(prefs.GetBool(kSingleSheet, true) ? 0 : 1);
}

void CVxPrefConversionExcelDlg::WriteValues(PrefCabinet& prefs)
{
    PutChoice(prefs, kFormat, m_format, 0);
    prefs.PutBool(kSingleSheet, m_sheets->GetSelection() == 0, true);
}
