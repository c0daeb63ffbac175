/*
 * Fills a tab page with who certified a document, when and why, and which changes remain allowed.
 * The facts come from a plug-in reached through a table of function pointers, which writes them
 * into a cabinet. The constructor creates the controls first and then has them filled in; on the
 * way, the name of the signature field is used to search the document's form for the field object.
 * That object is kept so that the link can pass it back to the plug-in. Without the plug-in the
 * labels stay empty and the link does nothing.
 */
#include "CVxDocInfoTabCertifiedDlg.h"

#include <set>
#include <vector>

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CVxDocInfoDlg.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2PDF.h"
#include "Utilities/CQzDate.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "ui/LinkButton.h"

namespace {

constexpr const char* kSource = "CVxDocInfoTabCertifiedDlg";
// "DigSig" slot 4 fills the cabinet with the certification and answers 1 when there is one;
// slot 3 shows a signature's properties.
constexpr int kCertificationSlot = 4;
constexpr int kShowSignatureSlot = 3;
using CertificationProc = ASInt32 (*)(PDDoc, Cab*, ASInt32);
using ShowSignatureProc = void (*)(CosObj);
constexpr ASInt32 kCosString = 5;
constexpr ASInt32 kCosDict = 6;
constexpr ASInt32 kCosArray = 7;
// These are bits of the permissions word, so both can be set at once; PermissionText settles which
// one counts.
constexpr ASInt32 kFillAndComment = 0x20;
constexpr ASInt32 kFillOnly = 0x100;
// Form fields nest no deeper than this in any document worth showing.
constexpr size_t kMaxFieldDepth = 32;
constexpr int kCertifiedPicture = 3;

std::wstring String(int id)
{
    return vx::fw::ModuleState::String(id);
}

std::wstring CabText(Cab cab, const char* key)
{
    // The converted text can be null, and a string must not be built from a null pointer, hence
    // the empty fallback below.
    const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_CabGetText)(cab, key);
    const CASText2CT converted(text);
    return converted.Get() ? converted.Get() : std::wstring();
}

// An empty value is replaced by the "not available" text, and the closing line break lets the
// results be joined directly.
std::wstring Line(int label, const std::wstring& value)
{
    return String(label) + L" " + (value.empty() ? String(ProgramStringIds::kNotAvailable) : value) + L"\n";
}

CosObj Entry(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, VX_ENTRY(gCoreHFT, Core_AtomFromString)(key));
}

// Compares the field's own T entry only, without the names of its parents. The explicit length
// matters because a PDF text string in UTF-16 holds zero bytes: "A" is FE FF 00 41, and a
// comparison of C strings would stop at the 00.
bool HasName(CosObj field, const std::string& name)
{
    const CosObj title = Entry(field, "T");
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(title) != kCosString) return false;
    ASInt32 length = 0;
    const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(title, &length);
    return bytes && std::string(bytes, static_cast<size_t>(length)) == name;
}

}  // namespace

// The signature starts as a null Cos object, so the link has a defined value to pass even when no
// field is found.
CVxDocInfoTabCertifiedDlg::CVxDocInfoTabCertifiedDlg(wxWindow* parent, PDDoc pdDoc)
    : CQzTabPanel(parent),
      m_permissions(new wxStaticText(this, 1244, wxEmptyString)),
      m_details(new wxStaticText(this, 1042, wxEmptyString)),
      m_signature(VX_ENTRY(gCOSHFT, COS_NewNull)())
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* heading = new wxStaticText(this, 1224, L"This document is certified.");
    heading->SetFont(heading->GetFont().Bold());
    sizer->Add(heading, 0, wxALL, 8);
    auto* link = new vx::fw::LinkButton(this, 1225, L"View certificate properties", wxEmptyString);
    // Both the table and the signature are read at the click, not now, so the handler can be set
    // before Describe has found the field.
    link->SetClickHandler([this] {
        if (gDigSigHFT.table)
            if (const auto show = reinterpret_cast<ShowSignatureProc>(gDigSigHFT.table[kShowSignatureSlot])) show(m_signature);
    });
    sizer->Add(link, 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(m_permissions, 0, wxALL, 8);
    sizer->Add(m_details, 1, wxALL | wxEXPAND, 8);
    CVxDocInfoDlg::LayOutPage(*this, sizer, 1226, kCertifiedPicture, 1373);
    Describe(pdDoc);
}

void CVxDocInfoTabCertifiedDlg::Describe(PDDoc pdDoc)
{
    if (!gDigSigHFT.table || !pdDoc) return;
    const auto certification = reinterpret_cast<CertificationProc>(gDigSigHFT.table[kCertificationSlot]);
    if (!certification) return;
    // The cabinet is created and destroyed outside the guarded block; a return inside the lambda
    // leaves only the lambda, so the destroy call at the end is still reached.
    Cab cab = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    QZ_LOG_AND_GO_ON(kSource, "CVxDocInfoTabCertifiedDlg::OnInitDialog", [&] {
        if (certification(pdDoc, &cab, 1) != 1) return;
        // The date formatter takes narrow text. An empty date is not passed to it but on to Line,
        // which then reports it as not available.
        const std::string signDate = vx::Utf8::FromWide(CabText(cab, "kSignDate"), vx::Utf8Policy::Replace);
        m_details->SetLabel(Line(ProgramStringIds::kCertifiedBy, CabText(cab, "kSignerName")) +
                            Line(ProgramStringIds::kDateCertified, signDate.empty() ? std::wstring() : CQzDate::Format(signDate.c_str())) +
                            Line(ProgramStringIds::kCertifyingReason, CabText(cab, "kReasonInfo")));
        // When there is no new security data, the document's current permissions are used instead.
        const PDStdSecurityData* security = VX_ENTRY(gPDModelHFT, PDModel_DocGetNewSecurityData)(pdDoc);
        m_permissions->SetLabel(PermissionText(security ? security->permissions : VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(pdDoc)));
        // The field's name as the file stores it: a PDF text string, compared byte for byte.
        const CCT2PDF field(CabText(cab, "kIdentSig").c_str());
        if (field.Get()) m_signature = GetDigSigAnnot(pdDoc, std::string(field.Get(), static_cast<size_t>(field.m_length)));
    });
    VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(cab);
}

// The wider right is tested first: 0x120 holds both bits and gives the fill and comment text,
// 0x100 alone gives the fill only text, and 0 says the document cannot be edited.
std::wstring CVxDocInfoTabCertifiedDlg::PermissionText(ASInt32 permissions)
{
    if (permissions & kFillAndComment) return String(ProgramStringIds::kMayFillAndComment);
    return String(permissions & kFillOnly ? ProgramStringIds::kMayFillOnly : ProgramStringIds::kCertifiedCannotEdit);
}

// Fields without the name are stepped over and their kids searched, in document order; each
// field is visited once, so a cycle ends the walk.
CosObj CVxDocInfoTabCertifiedDlg::GetDigSigAnnot(PDDoc pdDoc, const std::string& fieldName)
{
    CosObj found = VX_ENTRY(gCOSHFT, COS_NewNull)();
    if (fieldName.empty()) return found;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocInfoTabCertifiedDlg::GetDigSigAnnot", [&] {
        // One entry of the explicit stack that stands in for recursion: an array of fields and the
        // index of the next one to look at.
        struct Level {
            CosObj fields;
            ASInt32 next;
        };
        const CosObj root = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(pdDoc));
        std::vector<Level> levels;
        // Anything but an array is ignored, which covers fields without kids. At the depth limit
        // the deeper kids are left out while the rest of the walk goes on.
        const auto enter = [&levels](CosObj fields) {
            if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(fields) == kCosArray && levels.size() < kMaxFieldDepth)
                levels.push_back({fields, 0});
        };
        enter(Entry(Entry(root, "AcroForm"), "Fields"));
        std::set<uint64_t> visited;
        while (!levels.empty()) {
            // This reference points into the vector, and enter may make the vector reallocate, so
            // it must not be used after the enter call at the end of the loop.
            Level& level = levels.back();
            if (level.next >= VX_ENTRY(gCOSHFT, COS_ArrayLength)(level.fields)) {
                levels.pop_back();
                continue;
            }
            // The index moves on before the kids are entered, so the walk resumes at the next
            // sibling. With fields A and B, where A has the kid C, the order is A, C, B.
            const CosObj field = VX_ENTRY(gCOSHFT, COS_ArrayGet)(level.fields, level.next++);
            // The insertion fails for an id seen before, so a field listed twice is not searched
            // again.
            if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(field) != kCosDict || !visited.insert(field.id).second) continue;
            if (HasName(field, fieldName)) {
                found = field;
                return;
            }
            enter(Entry(field, "Kids"));
        }
    });
    return found;
}
