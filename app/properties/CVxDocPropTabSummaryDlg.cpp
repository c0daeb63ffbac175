#include "CVxDocPropTabSummaryDlg.h"

#include <unicode/dcfmtsym.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/cursor.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "CVxDocPropCustomValueDlg.h"
#include "DocCustomProperty.h"
#include "Cos/CQzCosObj.h"
#include "DocPropDocument.h"
#include "Utf8.h"
#include "Utilities/CASCII2CT.h"
#include "Utilities/CASText2CT.h"
#include "Utilities/CCT2ASCII.h"
#include "Utilities/CCT2PDF.h"
#include "Utilities/CPDF2CT.h"
#include "Utilities/CQzDate.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzLocale.h"
#include "Utilities/QzUnit.h"
#include "model/StringFormat.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxDocPropTabSummaryDlg";
constexpr int kKBFormat = 392;
constexpr int kMBFormat = 393;
constexpr std::uintmax_t kMegabyte = 1048576;
constexpr size_t kDateBufferSize = 64;
constexpr size_t kDateTextSize = 32;
constexpr const char* kStandardKeys[] = {"Title",   "Author",       "Subject", "Keywords", "Creator",
                                         "Producer", "CreationDate", "ModDate", "Trapped"};
constexpr const char* kWrittenKeys[] = {"Title", "Author", "Subject", "Keywords"};

std::wstring ThousandsSeparator()
{
    const std::string name = QzLocaleFromEnvironment("LC_NUMERIC");
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name.empty() ? "en_US" : name.c_str()), status);
    if (U_FAILURE(status)) return L",";
    std::string utf8;
    symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(utf8);
    return vx::Utf8::ToWide(utf8, vx::Utf8Policy::Replace);
}

std::wstring GroupedDigits(std::uintmax_t value)
{
    const std::wstring digits = std::to_wstring(value);
    const std::wstring separator = ThousandsSeparator();
    std::wstring grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

bool IsStandardKey(const std::string& key)
{
    for (const char* standard : kStandardKeys)
        if (key == standard) return true;
    return false;
}

}  // namespace

CVxDocPropTabSummaryDlg::CVxDocPropTabSummaryDlg(wxWindow* parent) : CQzTabPanel(parent)
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    const auto addLabel = [&](const char* label) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto addEdit = [&](const char* label, int id, long style) {
        addLabel(label);
        auto* edit = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition,
                                    style ? wxSize(-1, 48) : wxDefaultSize, style);
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_modified = m_modified || !m_loading; });
        grid->Add(edit, 1, wxEXPAND);
        return edit;
    };
    const auto addFact = [&](const char* label, int id) {
        addLabel(label);
        grid->Add(new wxStaticText(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxST_ELLIPSIZE_MIDDLE),
                  1, wxEXPAND);
    };
    addFact("File:", kFileNameId);
    m_title = addEdit("Title:", kTitleId, 0);
    m_author = addEdit("Author:", kAuthorId, 0);
    m_subject = addEdit("Subject:", kSubjectId, 0);
    m_keywords = addEdit("Keywords:", kKeywordsId, wxTE_MULTILINE);
    m_baseURL = addEdit("Base URL:", kBaseURLId, 0);
    addLabel("Custom:");
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(new wxStaticText(this, kCustomId, "N/A", wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END), 1,
                wxALIGN_CENTER_VERTICAL);
    m_edit = new wxButton(this, kEditId, "Edit...");
    custom->Add(m_edit, 0, wxLEFT, 6);
    grid->Add(custom, 1, wxEXPAND);
    addFact("Created:", kCreatedId);
    addFact("Modified:", kModifiedId);
    addFact("Application:", kCreatorId);
    addFact("PDF Producer:", kProducerId);
    addFact("PDF Version:", kVersionId);
    addFact("Location:", kLocationId);
    addFact("File Size:", kSizeId);
    addFact("Page Size:", kPageSizeId);
    addFact("Number of Pages:", kPageCountId);
    addLabel("Tagged PDF:");
    addLabel("N/A");
    addLabel("Fast Web View:");
    addLabel("N/A");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxEXPAND | wxALL, 10);
    SetSizer(column);
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditCustomValues(); });
    wxWindow* location = FindWindow(kLocationId);
    location->SetCursor(wxCursor(wxCURSOR_HAND));
    location->SetForegroundColour(*wxBLUE);
    location->Bind(wxEVT_LEFT_UP, &CVxDocPropTabSummaryDlg::OnLocationClick, this);
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::OnInitDialog", [this] { Load(); });
    m_loading = false;
}

CVxDocPropTabSummaryDlg::~CVxDocPropTabSummaryDlg()
{
    for (int i = 0; i < m_customProperties.GetSize(); ++i)
        delete static_cast<DocCustomProperty*>(m_customProperties.ElementAt(i));
}

void CVxDocPropTabSummaryDlg::SetFact(int id, const std::wstring& text)
{
    FindWindow(id)->SetLabel(text);
}

void CVxDocPropTabSummaryDlg::Load()
{
    const AVDoc doc = docprop::ActiveDoc();
    const PDDoc pdDoc = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
    if (!pdDoc || !docprop::CosDocOf(pdDoc)) return;
    m_title->ChangeValue(GetStringFromDict("Title"));
    m_author->ChangeValue(GetStringFromDict("Author"));
    m_subject->ChangeValue(GetStringFromDict("Subject"));
    m_keywords->ChangeValue(GetStringFromDict("Keywords"));
    m_baseURL->ChangeValue(GetBaseURL(pdDoc));
    SetFact(kCreatorId, GetStringFromDict("Creator"));
    SetFact(kProducerId, GetStringFromDict("Producer"));
    SetFact(kCreatedId, GetDateFromDict(pdDoc, "CreationDate"));
    SetFact(kModifiedId, GetDateFromDict(pdDoc, "ModDate"));
    LoadFacts(pdDoc);
    LoadCustomProperties(pdDoc);
    SetFact(kPageSizeId, GetPageSize(doc));
    if (!IsPermission(pdDoc)) return;
    for (wxWindow* edit : {static_cast<wxWindow*>(m_title), static_cast<wxWindow*>(m_author),
                           static_cast<wxWindow*>(m_subject), static_cast<wxWindow*>(m_keywords),
                           static_cast<wxWindow*>(m_baseURL), static_cast<wxWindow*>(m_edit)})
        edit->Disable();
}

void CVxDocPropTabSummaryDlg::LoadFacts(PDDoc pdDoc)
{
    std::wstring fileName;
    m_path = GetPath(pdDoc, &fileName);
    SetFact(kFileNameId, fileName);
    const bool hasName = !fileName.empty() && m_path.size() > fileName.size();
    SetFact(kLocationId, hasName ? m_path.substr(0, m_path.size() - fileName.size() - 1) : std::wstring());
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(vx::Utf8::FromWide(m_path, vx::Utf8Policy::Escape), error);
    SetFact(kSizeId, m_path.empty() || error ? std::wstring() : FileSizeText(length));
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPageCount", [&] {
        SetFact(kPageCountId, std::to_wstring(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc)));
    });
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPDFVersion", [&] {
        ASInt16 major = 0;
        ASInt16 minor = 0;
        VX_ENTRY(gPDModelHFT, PDModel_DocGetVersion)(pdDoc, &major, &minor);
        SetFact(kVersionId, VersionText(major, minor));
    });
}

void CVxDocPropTabSummaryDlg::LoadCustomProperties(PDDoc pdDoc)
{
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::EnumProc", [&] {
        const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(docprop::CosDocOf(pdDoc));
        VX_ENTRY(gCOSHFT, COS_ObjEnum)(info, &EnumProc, this);
    });
    SetFact(kCustomId, GetCustomSummary());
}

ASBool CVxDocPropTabSummaryDlg::EnumProc(CosObj key, CosObj, void* page)
{
    auto* self = static_cast<CVxDocPropTabSummaryDlg*>(page);
    const std::string text = docprop::TextOf(docprop::NameOf(key));
    if (text.empty() || IsStandardKey(text)) return 1;
    self->m_customProperties.Add(new DocCustomProperty{QzAtom(text.c_str()), self->GetStringFromDict(text.c_str())});
    return 1;
}

std::wstring CVxDocPropTabSummaryDlg::GetStringFromDict(const char* key) const
{
    std::wstring text;
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetStringFromDict", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        if (!pdDoc) return;
        // The whole entry, however long: what is shown here is written back on OK.
        const ASInt32 length = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, nullptr, 0);
        if (length <= 0) return;
        std::vector<char> bytes(static_cast<size_t>(length));
        VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, bytes.data(), length);
        const CPDF2CT wide(reinterpret_cast<const unsigned char*>(bytes.data()), length);
        if (wide.Get()) text = wide.Get();
    });
    return text;
}

std::wstring CVxDocPropTabSummaryDlg::GetCustomSummary() const
{
    std::wstring summary;
    for (int i = 0; i < m_customProperties.GetSize(); ++i) {
        const auto* property = static_cast<const DocCustomProperty*>(m_customProperties.ElementAt(i));
        if (i > 0) summary += L", ";
        summary += vx::Utf8::ToWide(docprop::TextOf(property->key), vx::Utf8Policy::Replace) + L": " + property->value;
    }
    return summary;
}

std::wstring CVxDocPropTabSummaryDlg::GetDateFromDict(PDDoc pdDoc, const char* key) const
{
    std::wstring text;
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetDateFromDict", [&] {
        const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(docprop::CosDocOf(pdDoc));
        if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(info, QzAtom(key))) return;
        char buffer[kDateBufferSize] = {};
        ASInt32 length = 0;
        VX_ENTRY(gCOSHFT, COS_StringCopyToBuffer)(VX_ENTRY(gCOSHFT, COS_DictGet)(info, QzAtom(key)), buffer,
                                                   kDateBufferSize, &length);
        text = DateText(buffer, length);
    });
    return text;
}

std::wstring CVxDocPropTabSummaryDlg::DateText(const char* bytes, ASInt32 length)
{
    if (length < 0 || static_cast<size_t>(length) >= kDateBufferSize) return {};
    unsigned char buffer[kDateBufferSize] = {};
    std::memcpy(buffer, bytes, static_cast<size_t>(length));
    char date[kDateTextSize] = {};
    const bool bigEndian = buffer[0] == 0xFE && buffer[1] == 0xFF;
    if (bigEndian || (buffer[0] == 0xFF && buffer[1] == 0xFE)) {
        // UTF-16 to US-ASCII: anything outside it becomes "?"; the text stops at the first zero unit.
        for (size_t unit = 0, out = 0; out < kDateTextSize && 2 + 2 * unit + 1 < kDateBufferSize; ++unit, ++out) {
            const unsigned char high = buffer[2 + 2 * unit + (bigEndian ? 0 : 1)];
            const unsigned char low = buffer[2 + 2 * unit + (bigEndian ? 1 : 0)];
            const unsigned code = high << 8 | low;
            if (!code) break;
            date[out] = code < 128 ? static_cast<char>(code) : '?';
        }
    } else {
        std::memcpy(date, buffer, kDateTextSize);
    }
    if (date[kDateTextSize - 1]) return {};
    return CQzDate::FormatLong(date);
}

std::wstring CVxDocPropTabSummaryDlg::GetBaseURL(PDDoc pdDoc)
{
    std::wstring url;
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetBaseURL", [&] {
        CosObj uri = VX_ENTRY(gCOSHFT, COS_DictGet)(docprop::CatalogOf(pdDoc), QzAtom("URI"));
        if (docprop::TypeOf(uri) == kQzCosDict) uri = VX_ENTRY(gCOSHFT, COS_DictGet)(uri, QzAtom("Base"));
        if (docprop::TypeOf(uri) != kQzCosString) return;
        ASInt32 length = 0;
        const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(uri, &length);
        const CASCII2CT wide(bytes, length);
        if (wide.Get()) url = wide.Get();
    });
    return url;
}

void CVxDocPropTabSummaryDlg::SetBaseURL(PDDoc pdDoc, const std::wstring& url)
{
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::SetBaseURL", [&] {
        const CosObj catalog = docprop::CatalogOf(pdDoc);
        const bool known = VX_ENTRY(gCOSHFT, COS_DictKnown)(catalog, QzAtom("URI"));
        if (url.empty()) {
            if (known) VX_ENTRY(gCOSHFT, COS_DictRemove)(catalog, QzAtom("URI"));
            return;
        }
        const CosDoc cosDoc = docprop::CosDocOf(pdDoc);
        CosObj uri = VX_ENTRY(gCOSHFT, COS_DictGet)(catalog, QzAtom("URI"));
        if (!known) {
            uri = VX_ENTRY(gCOSHFT, COS_NewDict)(cosDoc, 0, 1);
            VX_ENTRY(gCOSHFT, COS_DictPut)(catalog, QzAtom("URI"), uri);
        }
        if (docprop::TypeOf(uri) == kQzCosDict) {
            if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(uri, QzAtom("Base")))
                VX_ENTRY(gCOSHFT, COS_DictPut)(uri, QzAtom("Base"), VX_ENTRY(gCOSHFT, COS_NewString)(cosDoc, 0, nullptr, 0));
            uri = VX_ENTRY(gCOSHFT, COS_DictGet)(uri, QzAtom("Base"));
        }
        if (docprop::TypeOf(uri) != kQzCosString) return;
        const CCT2ASCII bytes(url.c_str());
        VX_ENTRY(gCOSHFT, COS_StringSetValue)(uri, bytes.Get(), bytes.m_length);
    });
}

std::wstring CVxDocPropTabSummaryDlg::GetPath(PDDoc pdDoc, std::wstring* fileName)
{
    std::wstring path;
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPath", [&] {
        const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
        const ASPathName pathName = VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file);
        const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_FileGetFileSys)(file);
        const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
        const auto release = [&] {
            VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
            VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        };
        try {
            if (VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, pathName, text) == 0)
                path = CASText2CT(text).Get() ? CASText2CT(text).Get() : L"";
            if (fileName && VX_ENTRY(gASHFT, AS_FileSysGetNameAsASText)(fileSys, pathName, text) == 0)
                *fileName = CASText2CT(text).Get() ? CASText2CT(text).Get() : L"";
        } catch (...) {
            release();
            throw;
        }
        release();
    });
    return path;
}

std::wstring CVxDocPropTabSummaryDlg::FileSizeText(std::uintmax_t length)
{
    const std::wstring digits = GroupedDigits(length);
    if (length >= kMegabyte)
        return vx::fw::ModuleState::FormatString(kMBFormat, static_cast<double>(length) / kMegabyte, digits.c_str());
    return vx::fw::ModuleState::FormatString(kKBFormat, static_cast<double>(length) / 1024, digits.c_str());
}

std::wstring CVxDocPropTabSummaryDlg::VersionText(ASInt16 major, ASInt16 minor)
{
    std::wstring text = vx::fw::StringFormat::Format(L"%d.%d ", major, minor);
    return text + (minor > 0 ? vx::fw::StringFormat::Format(L"(Acrobat %d.x)", minor + 1) : L"(Acrobat 2.0)");
}

std::wstring CVxDocPropTabSummaryDlg::PageSizeText(const ASDoubleRect& box, ASInt32 rotation, int unit)
{
    double width = 0;
    double height = 0;
    if (rotation == 0 || rotation == 180) {
        width = box.right - box.left;
        height = box.top - box.bottom;
    } else if (rotation == 90 || rotation == 270) {
        width = box.top - box.bottom;
        height = box.right - box.left;
    }
    if (unit < kQzUnitMillimetre || unit > kQzUnitInch) return {};
    const wchar_t* format = unit == kQzUnitPoint ? L"%.0f x %.0f %s" : L"%.2f x %.2f %s";
    return vx::fw::StringFormat::Format(format, ConvertUnit(kQzUnitPoint, width, unit),
                                        ConvertUnit(kQzUnitPoint, height, unit), GetUnitLabel(unit).c_str());
}

std::wstring CVxDocPropTabSummaryDlg::GetPageSize(AVDoc doc)
{
    std::wstring text;
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPageSize", [&] {
        const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
        const ASInt32 pageNumber = view ? VX_ENTRY(gZevaDoriHFT, AVPageViewGetFirstVisiblePageNum_Internal)(view) : 0;
        const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(
            VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc), pageNumber);
        ASDoubleRect box{};
        ASInt32 rotation = 0;
        const bool read = QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPageSize", [&] {
            VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(page, &box);
            rotation = VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(page);
        });
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        if (!read) return;
        int unit = kQzUnitInch;
        QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPageSize", [&] {
            Cab cab = VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
            unit = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefGeneralDefaultUnits", kQzUnitInch);
        });
        text = PageSizeText(box, rotation, unit);
    });
    return text;
}

bool CVxDocPropTabSummaryDlg::IsPermission(PDDoc pdDoc)
{
    return docprop::PermissionBitClear(pdDoc, 0x8, kSource, "CVxDocPropTabSummaryDlg::IsPermission");
}

void CVxDocPropTabSummaryDlg::EditCustomValues()
{
    CVxDocPropCustomValueDlg dialog(&m_customProperties, nullptr);
    if (dialog.DoModal() == CVxDocPropCustomValueDlg::IdOk) SetFact(kCustomId, GetCustomSummary());
}

bool CVxDocPropTabSummaryDlg::Validate()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc) return false;
    if (IsPermission(pdDoc) || !m_modified) return true;
    QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::Validate", [&] { WriteFields(pdDoc); });
    return true;
}

void CVxDocPropTabSummaryDlg::WriteFields(PDDoc pdDoc)
{
    const wxTextCtrl* edits[] = {m_title, m_author, m_subject, m_keywords};
    for (size_t i = 0; i < std::size(kWrittenKeys); ++i) {
        const std::wstring value = edits[i]->GetValue().ToStdWstring();
        const CCT2PDF bytes(value.c_str());
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(pdDoc, kWrittenKeys[i], value.empty() ? nullptr : bytes.Get(),
                                                      value.empty() ? 0 : bytes.m_length);
    }
    SetBaseURL(pdDoc, m_baseURL->GetValue().ToStdWstring());
}

void CVxDocPropTabSummaryDlg::OnLocationClick(wxMouseEvent& event)
{
    event.Skip();
    const std::string folder = vx::Utf8::FromWide(FindWindow(kLocationId)->GetLabel().ToStdWstring(),
                                                  vx::Utf8Policy::Escape);
    if (folder.empty()) return;
    // The folder goes to the desktop's opener as one argument, never through a shell.
    const char* command[] = {"xdg-open", folder.c_str(), nullptr};
    wxExecute(const_cast<char**>(command), wxEXEC_ASYNC);
}
