/*
 * Asks the core for the fonts on the document's pages and appends a tree item for each one it can
 * describe. Load runs once, from the constructor: it sets up the icons, then starts the
 * enumeration, which calls AddFontProc with this page as its pointer, and that hands the font to
 * AddFont. AddFont gathers name, kind and encoding through steps that guard their own calls to the
 * core, so a failure comes back as an empty result. It then adds the item complete or leaves the
 * font out.
 */
#include "CVxDocPropTabFontsDlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

#include "Cos/CQzCosObj.h"
#include "DocPropDocument.h"
#include "ProgramStringIds.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "model/StringFormat.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "ui/ImageResources.h"

namespace {

constexpr const char* kSource = "CVxDocPropTabFontsDlg";
constexpr int kIconSize = 16;
// The strip of the font kinds' icons, in the order of the page's icon indices.
constexpr int kFontImages = 366;
// kOtherIcon is the last icon index, so the count is 3 + 1 = 4.
constexpr int kFontIcons = CVxDocPropTabFontsDlg::kOtherIcon + 1;
// Base names are PDF names, at most 127 bytes.
constexpr ASInt32 kBaseNameSize = 128;
constexpr size_t kSubsetTagLength = 6;
constexpr int kEmbeddedSubset = 387;
constexpr int kEmbedded = 388;

struct NamedText {
    const char* name;
    int stringId;
};
// The fonts the page lists: subtype, the descendant's subtype of a composite font, the type's
// text and the icon.
struct FontKind {
    const char* subtype;
    const char* descendant;
    int typeText;
    int icon;
};
// The subtype Type0 alone does not tell what a composite font is built on, so its rows also name
// the descendant: CIDFontType2 is the TrueType-based kind and takes that icon.
constexpr FontKind kFontKinds[] = {
    {"TrueType", nullptr, 381, CVxDocPropTabFontsDlg::kTrueTypeIcon},
    {"Type1", nullptr, 375, CVxDocPropTabFontsDlg::kType1Icon},
    {"MMType1", nullptr, 376, CVxDocPropTabFontsDlg::kType1Icon},
    {"Type3", nullptr, 377, CVxDocPropTabFontsDlg::kType3Icon},
    {"Type0", "CIDFontType0", 379, CVxDocPropTabFontsDlg::kType3Icon},
    {"Type0", "CIDFontType2", 380, CVxDocPropTabFontsDlg::kTrueTypeIcon},
};
constexpr NamedText kEncodings[] = {{"MacRomanEncoding", 384}, {"WinAnsiEncoding", 383}, {"StandardEncoding", 385}};

struct NamedFormat {
    const char* name;
    const wchar_t* format;
};
constexpr NamedFormat kGeneratedNames[] = {{"TrueType", L"TTFont_%d"}, {"Type1", L"T1Font_%d"},
                                           {"MMType1", L"MMT1Font_%d"}, {"Type3", L"T3Font_%d"},
                                           {"Type0", L"T0Font_%d"}};

// Equal names have the same atom, so comparing the atoms compares the names.
bool Is(Atom atom, const char* name)
{
    return atom == QzAtom(name);
}

CosObj FontDict(PDFont font)
{
    return VX_ENTRY(gPDModelHFT, PDModel_FontGetCosObj)(font);
}

// Takes the first row of kFontKinds that fits. The descendant is asked for only once the subtype
// agrees, so a TrueType font causes no such lookup. A Type0 font with neither listed descendant,
// or a subtype that cannot be read, gives null.
const FontKind* KindOf(CVxDocPropTabFontsDlg& page, PDFont font, const char* function)
{
    const FontKind* found = nullptr;
    QZ_LOG_AND_GO_ON(kSource, function, [&] {
        const Atom subtype = VX_ENTRY(gPDModelHFT, PDModel_FontGetSubtype)(font);
        for (const FontKind& kind : kFontKinds)
            if (!found && Is(subtype, kind.subtype) && (!kind.descendant || Is(page.GetDescendantFontName(font), kind.descendant)))
                found = &kind;
    });
    return found;
}

}  // namespace

CVxDocPropTabFontsDlg::CVxDocPropTabFontsDlg(wxWindow* parent)
    : CQzTabPanel(parent),
      m_tree(new wxTreeCtrl(this, kTreeId, wxDefaultPosition, wxSize(-1, 260),
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_NO_LINES))
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Fonts Used in this Document");
    group->Add(m_tree, 1, wxEXPAND | wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(group, 1, wxEXPAND | wxALL, 10);
    SetSizer(column);
    m_tree->AddRoot(wxEmptyString);
    // The page fills itself while it is built; a failure is logged and the tree keeps what was
    // listed before it.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabFontsDlg::OnInitDialog", [this] { Load(); });
}

CVxDocPropTabFontsDlg::~CVxDocPropTabFontsDlg()
{
    // The tree does not own the list set with SetImageList. m_images is destroyed before the base
    // class destroys the child windows, so without this the tree would outlive the images it
    // points to.
    m_tree->SetImageList(nullptr);
}

void CVxDocPropTabFontsDlg::Load()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc || !docprop::CosDocOf(pdDoc)) return;
    m_images = std::make_unique<wxImageList>(kIconSize, kIconSize, true, kFontIcons);
    // Added in index order, so that an Icon value is also the picture's place in the image list.
    for (int icon = 0; icon < kFontIcons; ++icon) m_images->Add(vx::fw::ImageResources::StripCell(kFontImages, icon));
    m_tree->SetImageList(m_images.get());
    const ASInt32 count = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc);
    // Pages count from 0, so a document of 5 pages is searched from 0 to 4.
    VX_ENTRY(gPDModelHFT, PDModel_DocEnumFonts)(pdDoc, 0, count - 1, &AddFontProc, this, nullptr, nullptr);
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie);
    if (first.IsOk()) m_tree->ScrollTo(first);
}

// The guard keeps an exception from passing through the core's enumeration. It returns 1 whatever
// became of the font, so one bad font does not end the listing.
ASBool CVxDocPropTabFontsDlg::AddFontProc(PDFont font, void* page)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabFontsDlg::AddFontProc",
               [&] { static_cast<CVxDocPropTabFontsDlg*>(page)->AddFont(font); });
    return 1;
}

// Everything is gathered before the first AppendItem, so the tree gets no item without its type
// and encoding. A font of no listed kind, or one whose encoding cannot be read, is left out.
void CVxDocPropTabFontsDlg::AddFont(PDFont font)
{
    std::wstring name = GetBaseFont(font);
    if (name.empty()) name = GenerateFontName(font);
    const FontKind* kind = KindOf(*this, font, "CVxDocPropTabFontsDlg::AddFont");
    if (!kind) return;
    const std::wstring type = docprop::String(kind->typeText);
    if (type.empty()) return;
    const std::wstring encoding = GetFontEncoding(font);
    if (encoding.empty()) return;
    const wxTreeItemId item = m_tree->AppendItem(m_tree->GetRootItem(), name, kind->icon, kind->icon);
    m_tree->AppendItem(item, docprop::String(ProgramStringIds::kFontTypeLabel) + type, kOtherIcon, kOtherIcon);
    m_tree->AppendItem(item, docprop::String(ProgramStringIds::kFontEncodingLabel) + encoding, kOtherIcon, kOtherIcon);
    m_tree->Expand(item);
}

// Not guarded itself: GenerateFontName calls it inside its own guard.
Atom CVxDocPropTabFontsDlg::Subtype(PDFont font)
{
    return VX_ENTRY(gPDModelHFT, PDModel_FontGetSubtype)(font);
}

// An embedded subset named "ABCDEF+Arial" has its + at index 6, so 7 characters are cut and
// "Arial" gets the text for an embedded subset. An embedded font without such a tag keeps its name
// and gets the other text; a font that is not embedded keeps its name as it is.
std::wstring CVxDocPropTabFontsDlg::GetBaseFont(PDFont font)
{
    std::wstring name;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabFontsDlg::GetBaseFont", [&] {
        char buffer[kBaseNameSize] = {};
        // The buffer starts zeroed and its last byte is held back from the call, so the text stays
        // terminated.
        VX_ENTRY(gPDModelHFT, PDModel_FontGetBaseName)(font, buffer, kBaseNameSize - 1);
        name = vx::Utf8::ToWide(buffer, vx::Utf8Policy::Replace);
        if (name.empty() || !VX_ENTRY(gPDModelHFT, PDModel_FontIsEmbedded)(font)) return;
        int suffix = kEmbedded;
        if (name.find(L'+') == kSubsetTagLength) {
            name.erase(0, kSubsetTagLength + 1);
            suffix = kEmbeddedSubset;
        }
        name += L" " + docprop::String(suffix);
    });
    return name;
}

// One counter serves all subtypes: if the first nameless font is TrueType and the second Type3,
// they become TTFont_0 and T3Font_1. A subtype outside the table gives an empty name and uses no
// number.
std::wstring CVxDocPropTabFontsDlg::GenerateFontName(PDFont font)
{
    std::wstring name;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabFontsDlg::GenerateFontName", [&] {
        const Atom subtype = Subtype(font);
        for (const NamedFormat& generated : kGeneratedNames)
            if (Is(subtype, generated.name)) name = vx::fw::StringFormat::Format(generated.format, m_generatedNames++);
    });
    return name;
}

// Reads the subtype of the first element of DescendantFonts; a composite font has just one.
// Without the array or the subtype the result is kNoAtom, which fits no row of kFontKinds.
Atom CVxDocPropTabFontsDlg::GetDescendantFontName(PDFont font)
{
    Atom subtype = kNoAtom;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabFontsDlg::GetDescendantFontName", [&] {
        const CosObj dict = FontDict(font);
        if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, QzAtom("DescendantFonts"))) return;
        const CosObj descendant =
            VX_ENTRY(gCOSHFT, COS_ArrayGet)(VX_ENTRY(gCOSHFT, COS_DictGet)(dict, QzAtom("DescendantFonts")), 0);
        if (VX_ENTRY(gCOSHFT, COS_DictKnown)(descendant, QzAtom("Subtype")))
            subtype = VX_ENTRY(gCOSHFT, COS_NameValue)(VX_ENTRY(gCOSHFT, COS_DictGet)(descendant, QzAtom("Subtype")));
    });
    return subtype;
}

std::wstring CVxDocPropTabFontsDlg::GetFontEncoding(PDFont font)
{
    std::wstring encoding;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabFontsDlg::GetFontEncoding", [&] {
        const CosObj dict = FontDict(font);
        const Atom key = QzAtom("Encoding");
        // No Encoding entry means that the font's own built-in encoding applies.
        if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, key)) {
            encoding = docprop::String(ProgramStringIds::kBuiltInEncoding);
            return;
        }
        const CosObj value = VX_ENTRY(gCOSHFT, COS_DictGet)(dict, key);
        // This relies on the order of the type numbers: any kind numbered above a string is called
        // custom without being read further.
        if (docprop::TypeOf(value) > kQzCosString) {
            encoding = docprop::String(ProgramStringIds::kCustomEncoding);
            return;
        }
        // Any other kind of value raises here and the font is left out.
        const Atom name = VX_ENTRY(gCOSHFT, COS_NameValue)(value);
        for (const NamedText& known : kEncodings)
            if (Is(name, known.name)) encoding = docprop::String(known.stringId);
        // A name outside the table, such as Identity-H, is shown as the document spells it.
        if (encoding.empty()) encoding = vx::Utf8::ToWide(docprop::TextOf(name), vx::Utf8Policy::Replace);
    });
    return encoding;
}
