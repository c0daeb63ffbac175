#include "PrefPageTable.h"

#include "COptionsHeadersFrame.h"
#include "COptionsImageRecFrame.h"
#include "COptionsLayoutFrame.h"
#include "COptionsOpticalTextFrame.h"
#include "COptionsTableFrame.h"
#include "CVxPrefCompareContentDlg.h"
#include "CVxPrefCompareVisualDlg.h"
#include "CVxPrefConversionExcelDlg.h"
#include "CVxPrefCreatePDFDlg_Excel.h"
#include "CVxPrefCreatePDFDlg_HTML.h"
#include "CVxPrefCreatePDFDlg_PowerPoint.h"
#include "CVxPrefCreatePDFDlg_Publisher.h"
#include "CVxPrefCreatePDFDlg_Word.h"
#include "CVxPrefExtractImagesDlg.h"
#include "CVxPrefOCRDlg.h"
#include "CVxPrefPlainTextDlg.h"
#include "CVxPrefPrintingOptionsDlg.h"
#include "CVxPrefDigSigDlg.h"
#include "CVxPrefFormsDlg.h"
#include "CVxPrefGeneralDlg.h"
#include "CVxPrefIdentityDlg.h"
#include "CVxPrefInterface2Dlg.h"
#include "CVxPrefInterfaceDlg.h"
#include "CVxPrefInternetAccessDlg.h"
#include "CVxPrefJavaScriptDlg.h"
#include "CVxPrefMeasureDlg.h"
#include "CVxPrefPIManagerDlg.h"
#include "CVxPrefPageViewDlg.h"
#include "CVxPrefPopupNotesDlg.h"
#include "CVxPrefQuickSignDlg.h"
#include "CVxPrefSpellCheckDlg.h"
#include "CVxPrefTimeStampServersDlg.h"
#include "CVxPrefUnitsAndGridDlg.h"

namespace {

template <class Page>
PrefPageEntry::Factory Make()
{
    return [](wxWindow* parent, PrefSharedValues& shared) -> PrefPage* { return new Page(parent, shared); };
}

template <class Page>
PrefPageEntry::Factory MakeUnshared()
{
    return [](wxWindow* parent, PrefSharedValues&) -> PrefPage* { return new Page(parent); };
}

}  // namespace

const std::vector<PrefPageEntry>& PrefPageTable::Entries()
{
    static const std::vector<PrefPageEntry> entries{
        {1, 440, 0, 2, MakeUnshared<CVxPrefPopupNotesDlg>()},
        {2, 55, 1, 2, MakeUnshared<CVxPrefPopupNotesDlg>()},
        {3, 56, 1, 7, Make<CVxPrefPrintingOptionsDlg>()},
        {4, 70, 0, 5, MakeUnshared<COptionsOpticalTextFrame>()},
        // 78 and 79, the labels' own numbers, are messages of the documents in this string table.
        {12, 20078, 4, 5, MakeUnshared<COptionsOpticalTextFrame>()},
        {5, 71, 4, 3, MakeUnshared<CVxPrefExtractImagesDlg>()},
        {6, 72, 4, 4, MakeUnshared<CVxPrefPlainTextDlg>()},
        {7, 442, 4, 8, Make<COptionsLayoutFrame>()},
        {8, 74, 7, 8, Make<COptionsLayoutFrame>()},
        {9, 75, 7, 9, MakeUnshared<COptionsImageRecFrame>()},
        {10, 76, 7, 6, Make<COptionsTableFrame>()},
        {11, 20079, 7, 10, MakeUnshared<COptionsHeadersFrame>()},
        {35, 93, 4, 11, MakeUnshared<CVxPrefConversionExcelDlg>()},
        {13, 433, 0, 12, MakeUnshared<CVxPrefCreatePDFDlg_HTML>()},
        {14, 437, 13, 12, MakeUnshared<CVxPrefCreatePDFDlg_HTML>()},
        {15, 435, 13, 13, MakeUnshared<CVxPrefCreatePDFDlg_Excel>()},
        {16, 436, 13, 14, MakeUnshared<CVxPrefCreatePDFDlg_PowerPoint>()},
        {17, 73, 13, 15, MakeUnshared<CVxPrefCreatePDFDlg_Publisher>()},
        {18, 434, 13, 16, MakeUnshared<CVxPrefCreatePDFDlg_Word>()},
        {19, 439, 0, 17, MakeUnshared<CVxPrefFormsDlg>()},
        {20, 424, 0, 18, Make<CVxPrefGeneralDlg>()},
        {21, 432, 0, 19, MakeUnshared<CVxPrefIdentityDlg>()},
        {22, 438, 0, 20, MakeUnshared<CVxPrefInterfaceDlg>()},
        {23, 57671, 0, 21, MakeUnshared<CVxPrefInterface2Dlg>()},
        {24, 202, 0, 22, MakeUnshared<CVxPrefInternetAccessDlg>()},
        {25, 16, 0, 23, MakeUnshared<CVxPrefJavaScriptDlg>()},
        {40, 293, 0, 24, MakeUnshared<CVxPrefMeasureDlg>()},
        {33, 47, 0, 33, MakeUnshared<CVxPrefPageViewDlg>()},
        {32, 122, 0, 32, MakeUnshared<CVxPrefPIManagerDlg>(), &CVxPrefPIManagerDlg::IsAvailable},
        {34, 92, 0, 34, MakeUnshared<CVxPrefQuickSignDlg>()},
        {30, 46, 0, 30, Make<CVxPrefUnitsAndGridDlg>()},
        {36, 587, 0, 31, MakeUnshared<CVxPrefSpellCheckDlg>()},
        {27, 586, 0, 26, MakeUnshared<CVxPrefDigSigDlg>()},
        {28, 274, 27, 26, MakeUnshared<CVxPrefDigSigDlg>()},
        // 275, the label's own number, is a message of the documents in this string table.
        {29, 20275, 27, 27, MakeUnshared<CVxPrefTimeStampServersDlg>()},
        {26, 172, 0, 25, MakeUnshared<CVxPrefOCRDlg>(), &CVxPrefOCRDlg::IsAvailable},
        {37, 292, 0, 28, MakeUnshared<CVxPrefCompareVisualDlg>()},
        {38, 321, 37, 28, MakeUnshared<CVxPrefCompareVisualDlg>()},
        {39, 324, 37, 29, MakeUnshared<CVxPrefCompareContentDlg>()},
    };
    return entries;
}

const PrefPageEntry* PrefPageTable::Find(int page)
{
    for (const PrefPageEntry& entry : Entries())
        if (entry.page == page) return &entry;
    return nullptr;
}
