// The Fonts page over a fixture whose fonts cover names, embedding, types and encodings.
#include <algorithm>
#include <vector>

#include <wx/imaglist.h>

#include "properties/CVxDocPropTabFontsDlg.h"
#include "ObjectPdf.h"
#include "PropertiesTest.h"
#include "ui/ImageResources.h"

namespace {

// One row of the Fonts page's tree, flattened. The defaulted comparison covers all four fields, so
// a wrong icon fails a test just as a wrong name does.
struct Listed {
    std::wstring name;
    int icon;
    std::wstring type;
    std::wstring encoding;
    friend bool operator==(const Listed&, const Listed&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Listed. The wide strings go through wxString because a narrow stream has no output operator for
// std::wstring.
void PrintTo(const Listed& font, std::ostream* out)
{
    *out << wxString(font.name) << "/" << font.icon << "/" << wxString(font.type) << "/" << wxString(font.encoding);
}

// Walks the root's children, one per font, and takes each one's first child as the type and the
// second as the encoding. The order of those two children is therefore part of what is tested. It
// returns a value, so its check has to be an EXPECT: an ASSERT compiles only in a void function.
std::vector<Listed> ListedFonts(CVxDocPropTabFontsDlg& page)
{
    wxTreeCtrl& tree = page.Tree();
    std::vector<Listed> fonts;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree.GetFirstChild(tree.GetRootItem(), cookie); item.IsOk();
         item = tree.GetNextChild(tree.GetRootItem(), cookie)) {
        // The nested lookup needs its own cookie; sharing the outer one would lose the place among
        // the fonts.
        wxTreeItemIdValue inner;
        const wxTreeItemId type = tree.GetFirstChild(item, inner);
        const wxTreeItemId encoding = tree.GetNextChild(item, inner);
        EXPECT_TRUE(tree.IsExpanded(item));
        fonts.push_back({tree.GetItemText(item).ToStdWstring(), tree.GetItemImage(item),
                         tree.GetItemText(type).ToStdWstring(), tree.GetItemText(encoding).ToStdWstring()});
    }
    return fonts;
}

}  // namespace

using FontsTab = PropertiesTest;

// The extra objects are numbered from 4 in the order given, so /F01 is the first and the stream is
// object 17, which both descriptors name as their font file. Inserting an object shifts all later
// references.
TEST_F(FontsTab, ListsEachFontWithItsNameTypeAndEncoding)
{
    const std::string descriptor = "<< /Type /FontDescriptor /FontName /X /Flags 32 /FontFile2 17 0 R >>";
    CVxAVDoc* doc = OpenPage(
        "fonts.pdf", "",
        "/Resources << /Font << /F01 4 0 R /F02 5 0 R /F03 6 0 R /F04 7 0 R /F05 8 0 R /F06 9 0 R /F07 10 0 R "
        "/F08 11 0 R /F09 15 0 R /F10 16 0 R >> >>",
        {"<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+Family /FontDescriptor 12 0 R /Encoding /WinAnsiEncoding >>",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Whole /FontDescriptor 13 0 R >>",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /MacRomanEncoding >>",
         "<< /Type /Font /Subtype /MMType1 /BaseFont /AB+Short /Encoding /StandardEncoding /FontDescriptor 13 0 R >>",
         "<< /Type /Font /Subtype /TrueType >>",
         "<< /Type /Font /Subtype /TrueType /Encoding << /Differences [32 /space] >> >>",
         "<< /Type /Font /Subtype /Type3 /Encoding /MyEncoding /FontMatrix [0.001 0 0 0.001 0 0] >>",
         "<< /Type /Font /Subtype /Type0 /BaseFont /CIDFont /Encoding /Identity-H /DescendantFonts [14 0 R] >>",
         descriptor, descriptor,
         "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /CIDFont >>",
         "<< /Type /Font /Subtype /Type0 /BaseFont /Odd /Encoding /Identity-H /DescendantFonts [<< /Subtype /CIDFontType9 >>] >>",
         "<< /Type /Font /Subtype /Type1 /BaseFont /NumberEncoding /Encoding 5 >>",
         ObjectPdf::Stream("", "not a font program")});
    ASSERT_NE(doc, nullptr);
    auto* page = new CVxDocPropTabFontsDlg(&Frame());
    // Ten fonts go in and eight come out: /F09, with an unknown descendant subtype, and /F10,
    // whose encoding is a number, are left out. A six-letter prefix is cut and reported as Subset,
    // while the two-letter one in AB+Short stays in the name. Nameless fonts share one counter
    // across types, hence TTFont_0, TTFont_1 and then T3Font_2.
    const std::vector<Listed> expected{
        {L"Family Embedded Subset", 1, L"Type: TrueType", L"Encoding: Ansi"},
        {L"Whole Embedded", 0, L"Type: Type 1", L"Encoding: Built-in"},
        {L"Helvetica", 0, L"Type: Type 1", L"Encoding: Roman"},
        {L"AB+Short Embedded", 0, L"Type: MM", L"Encoding: Standard"},
        {L"TTFont_0", 1, L"Type: TrueType", L"Encoding: Built-in"},
        {L"TTFont_1", 1, L"Type: TrueType", L"Encoding: Custom"},
        {L"T3Font_2", 2, L"Type: Type 3", L"Encoding: MyEncoding"},
        {L"CIDFont", 1, L"Type: TrueType (CID)", L"Encoding: Identity-H"},
    };
    EXPECT_EQ(ListedFonts(*page), expected);
    // Each kind's icon is its cell of the program's strip.
    const wxImageList* icons = page->Tree().GetImageList();
    ASSERT_NE(icons, nullptr);
    ASSERT_EQ(icons->GetImageCount(), 4);
    for (int icon = 0; icon < 4; ++icon) {
        const wxImage shown = icons->GetBitmap(icon).ConvertToImage();
        const wxImage cell = vx::fw::ImageResources::StripCell(366, icon).ConvertToImage();
        ASSERT_TRUE(cell.IsOk()) << icon;
        ASSERT_EQ(shown.GetSize(), wxSize(16, 16)) << icon;
        // Compares 16 * 16 * 3 = 768 bytes of RGB data; transparency takes no part. The size check
        // before it keeps the read inside the shown image.
        EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + 16 * 16 * 3, cell.GetData())) << icon;
    }
    EXPECT_TRUE(page->Validate());
    page->Destroy();
}
