/*
 * Holds the rows that tie a page number to its label, parent, Apply step and factory. The list is
 * built at the first call of Entries and lives until the program ends, so the pointers Find gives
 * into it stay valid. A row's factory comes from Make when the page's constructor takes the shared
 * values, and from MakeUnshared when it takes the parent alone. No page object exists until a
 * caller runs a factory, and rows with one Apply step name the same page class.
 */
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
#include "ProgramStringIds.h"

namespace {

// For a page class whose constructor takes the parent and the shared values. The reference goes
// through as it came, so the caller's PrefSharedValues must outlive a page that keeps it.
template <class Page>
PrefPageEntry::Factory Make()
{
    // The lambda captures nothing, so a row can be copied or kept without holding on to a window;
    // parent and values come with the call.
    return [](wxWindow* parent, PrefSharedValues& shared) -> PrefPage* { return new Page(parent, shared); };
}

// Gives pages without shared values the same Factory signature as the others, so a caller need not
// know which kind of row it has.
template <class Page>
PrefPageEntry::Factory MakeUnshared()
{
    // The values are taken and dropped here: the parameter has no name, and the page gets its
    // parent only.
    return [](wxWindow* parent, PrefSharedValues&) -> PrefPage* { return new Page(parent); };
}

}  // namespace

// The reference is to one list for the whole program. C++ guards the first construction of a local
// static, and later calls return the same object.
const std::vector<PrefPageEntry>& PrefPageTable::Entries()
{
    // Row order, page number and Apply step are three separate orders. Page 12 is the fifth row
    // with step 5, while page 5 is the sixth row with step 3, so page 5 is applied first. A row
    // for a second entry of a class must repeat that class's step, as pages 1 and 2 do with step
    // 2.
    static const std::vector<PrefPageEntry> entries{
        {1, ProgramStringIds::kPrefsComments, 0, 2, MakeUnshared<CVxPrefPopupNotesDlg>()},
        {2, ProgramStringIds::kPrefsPopUpNotes, 1, 2, MakeUnshared<CVxPrefPopupNotesDlg>()},
        {3, ProgramStringIds::kPrefsPrintingAndSummary, 1, 7, Make<CVxPrefPrintingOptionsDlg>()},
        {4, ProgramStringIds::kPrefsConversion, 0, 5, MakeUnshared<COptionsOpticalTextFrame>()},
        // 78 and 79, the labels' own numbers, are messages of the documents in this string table.
        {12, ProgramStringIds::kPrefsAdvancedTextRecovery, 4, 5, MakeUnshared<COptionsOpticalTextFrame>()},
        {5, ProgramStringIds::kPrefsExtractImages, 4, 3, MakeUnshared<CVxPrefExtractImagesDlg>()},
        {6, ProgramStringIds::kPrefsPlainText, 4, 4, MakeUnshared<CVxPrefPlainTextDlg>()},
        {7, ProgramStringIds::kPrefsWordAndRichText, 4, 8, Make<COptionsLayoutFrame>()},
        {8, ProgramStringIds::kPrefsPageLayout, 7, 8, Make<COptionsLayoutFrame>()},
        {9, ProgramStringIds::kPrefsImages, 7, 9, MakeUnshared<COptionsImageRecFrame>()},
        {10, ProgramStringIds::kPrefsTables, 7, 6, Make<COptionsTableFrame>()},
        {11, ProgramStringIds::kPrefsHeadersAndFooters, 7, 10, MakeUnshared<COptionsHeadersFrame>()},
        {35, ProgramStringIds::kPrefsExcel, 4, 11, MakeUnshared<CVxPrefConversionExcelDlg>()},
        {13, ProgramStringIds::kPrefsCreatePdfFrom, 0, 12, MakeUnshared<CVxPrefCreatePDFDlg_HTML>()},
        {14, ProgramStringIds::kPrefsHtml, 13, 12, MakeUnshared<CVxPrefCreatePDFDlg_HTML>()},
        {15, ProgramStringIds::kPrefsMicrosoftExcel, 13, 13, MakeUnshared<CVxPrefCreatePDFDlg_Excel>()},
        {16, ProgramStringIds::kPrefsMicrosoftPowerPoint, 13, 14, MakeUnshared<CVxPrefCreatePDFDlg_PowerPoint>()},
        {17, ProgramStringIds::kPrefsMicrosoftPublisher, 13, 15, MakeUnshared<CVxPrefCreatePDFDlg_Publisher>()},
        {18, ProgramStringIds::kPrefsMicrosoftWord, 13, 16, MakeUnshared<CVxPrefCreatePDFDlg_Word>()},
        {27, ProgramStringIds::kPrefsDigitalSignatures, 0, 26, MakeUnshared<CVxPrefDigSigDlg>()},
        {28, ProgramStringIds::kPrefsAppearances, 27, 26, MakeUnshared<CVxPrefDigSigDlg>()},
        // 275, the label's own number, is a message of the documents in this string table.
        {29, ProgramStringIds::kPrefsTimeStampServers, 27, 27, MakeUnshared<CVxPrefTimeStampServersDlg>()},
        {19, ProgramStringIds::kPrefsForms, 0, 17, MakeUnshared<CVxPrefFormsDlg>()},
        {20, ProgramStringIds::kPrefsGeneral, 0, 18, Make<CVxPrefGeneralDlg>()},
        {21, ProgramStringIds::kPrefsIdentity, 0, 19, MakeUnshared<CVxPrefIdentityDlg>()},
        {22, ProgramStringIds::kPrefsAppearance, 0, 20, MakeUnshared<CVxPrefInterfaceDlg>()},
        {23, ProgramStringIds::kPrefsNotifications, 0, 21, MakeUnshared<CVxPrefInterface2Dlg>()},
        {24, ProgramStringIds::kPrefsInternetAccess, 0, 22, MakeUnshared<CVxPrefInternetAccessDlg>()},
        {25, ProgramStringIds::kPrefsJavaScript, 0, 23, MakeUnshared<CVxPrefJavaScriptDlg>()},
        {40, ProgramStringIds::kPrefsMeasure, 0, 24, MakeUnshared<CVxPrefMeasureDlg>()},
        {33, ProgramStringIds::kPrefsPageView, 0, 33, MakeUnshared<CVxPrefPageViewDlg>()},
        {32, ProgramStringIds::kPrefsPlugInManager, 0, 32, MakeUnshared<CVxPrefPIManagerDlg>(), &CVxPrefPIManagerDlg::IsAvailable},
        {26, ProgramStringIds::kPrefsOcr, 0, 25, MakeUnshared<CVxPrefOCRDlg>(), &CVxPrefOCRDlg::IsAvailable},
        {34, ProgramStringIds::kPrefsQuickSign, 0, 34, MakeUnshared<CVxPrefQuickSignDlg>()},
        {30, ProgramStringIds::kPrefsUnitsAndGrid, 0, 30, Make<CVxPrefUnitsAndGridDlg>()},
        {36, ProgramStringIds::kPrefsSpellCheck, 0, 31, MakeUnshared<CVxPrefSpellCheckDlg>()},
        {37, ProgramStringIds::kPrefsCompare, 0, 28, MakeUnshared<CVxPrefCompareVisualDlg>()},
        {38, ProgramStringIds::kPrefsImageFiles, 37, 28, MakeUnshared<CVxPrefCompareVisualDlg>()},
        {39, ProgramStringIds::kPrefsTextDocuments, 37, 29, MakeUnshared<CVxPrefCompareContentDlg>()},
    };
    return entries;
}

// Looks the number up by a scan from the first row. It does not ask offered, so page 26 gives its
// row even when the tree leaves that entry out.
const PrefPageEntry* PrefPageTable::Find(int page)
{
    // The first match wins, so a page number must stand in one row only.
    for (const PrefPageEntry& entry : Entries())
        if (entry.page == page) return &entry;
    // Reached for numbers such as 0 or 31, which no row carries.
    return nullptr;
}
