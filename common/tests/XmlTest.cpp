/*
 * Checks two layers: reading and writing XML trees with CQzXMLDocument, and finding and removing
 * the PDF/A claim in a document's XMP packet with CQzPDFADoc. The XML tests load a wide string,
 * sometimes edit the tree, and compare the exact UTF-8 bytes that come out. The PdfaTest cases
 * store a packet through the function tables, let CQzPDFADoc work on the document, and read the
 * packet back. Both groups share kPacket, so changing it affects the node count as well as the
 * claim tests.
 */
#include <gtest/gtest.h>

#include <optional>

#include "CVxException.h"
#include "LibraryCore.h"
#include "Utf8.h"
#include "Utilities/CQzData.h"
#include "Xml/CQzPDFADoc.h"
#include "Xml/CQzXMLDocument.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

namespace {

// GetText may give null, which std::string must not be built from, hence the empty literal; the
// length is expected to be 0 then. A failed write is reported with EXPECT because ASSERT cannot be
// used in a function that returns a value.
std::string Written(const CQzXMLNode& node)
{
    CQzData out;
    EXPECT_TRUE(node.WriteToCQzData(&out));
    return std::string(out.GetText() ? out.GetText() : "", out.GetLength());
}

// Joins the top-level nodes one by one instead of writing the document itself, so the expected
// texts hold no XML declaration.
std::string WrittenChildren(const CQzXMLDocument& xml)
{
    std::string text;
    for (const CQzXMLNode* child : xml.GetChildren()) text += Written(*child);
    return text;
}

struct RoundTrip {
    const wchar_t* input;
    const char* output;
};

TEST(XmlTest, ReadAndWriteFollowTheTreeRules)
{
    // Each output is compared byte for byte, line breaks included: in the first case c is followed
    // by a break because its end tag closes an element, while the start tag of a is not. The last
    // literal is split after \xbc because the b and e of "ber" would otherwise be read as more hex
    // digits.
    const RoundTrip cases[] = {
        // attributes by the bytes of their names; no break after a start tag
        {L"<a z=\"1\" b=\"2\"><c/></a>", "<a b=\"2\" z=\"1\"><c></c>\n</a>\n"},
        // a comment inside an element goes; indentation is not text
        {L"<a>\n  <!-- note -->\n  <b>x</b>\n</a>", "<a><b>x</b>\n</a>\n"},
        // text wins over child elements
        {L"<a>text<b/></a>", "<a>text</a>\n"},
        // CDATA joins the text in document order
        {L"<a>x<![CDATA[<y>]]>z</a>", "<a>x&lt;y&gt;z</a>\n"},
        // markup and quotes escaped so the output reads back the same
        {L"<a v='say \"hi\" &amp; &lt;go&gt;'>1 &lt; 2 &amp; \"3\"</a>",
         "<a v=\"say &quot;hi&quot; &amp; &lt;go&gt;\">1 &lt; 2 &amp; \"3\"</a>\n"},
        // namespace declarations stay as attributes, prefixes stay on names
        {L"<x:m xmlns:x=\"adobe:ns:meta/\" xmlns=\"urn:d\"><x:p x:k=\"v\"/></x:m>",
         "<x:m xmlns=\"urn:d\" xmlns:x=\"adobe:ns:meta/\"><x:p x:k=\"v\"></x:p>\n</x:m>\n"},
        // top-level processing instructions and comments keep their form
        {L"<?xpacket begin=\"\" id=\"W5M0\"?><!--c--><a/><?xpacket end=\"w\"?>",
         "<?xpacket begin=\"\" id=\"W5M0\"?>\n<!--c-->\n<a></a>\n<?xpacket end=\"w\"?>\n"},
        // non-ASCII text survives
        {L"<a t=\"\u00e9\u4e2d\">\u00fcber</a>", "<a t=\"\xc3\xa9\xe4\xb8\xad\">\xc3\xbc" "ber</a>\n"},
    };
    for (const RoundTrip& c : cases) {
        // A fresh document for each case keeps one tree from leaking into the next; the expected
        // output is streamed to show which case failed to load.
        CQzXMLDocument xml;
        ASSERT_TRUE(xml.LoadXML(c.input)) << c.output;
        EXPECT_EQ(WrittenChildren(xml), c.output);
    }
}

// A mismatched end tag must fail the whole load: the part parsed before the error may not stay
// behind as children, and the type must not claim a document.
TEST(XmlTest, BrokenInputGivesAnEmptyTree)
{
    CQzXMLDocument xml;
    EXPECT_FALSE(xml.LoadXML(L"<a><b></a>"));
    EXPECT_TRUE(xml.GetChildren().empty());
    EXPECT_NE(xml.GetType(), kQzXMLDocument);
}

// The load has to succeed despite the DOCTYPE, so the references are dropped rather than refused.
// Finding no "boom" also proves that the entity declarations themselves are not written out.
TEST(XmlTest, ExternalEntitiesAreNeitherLoadedNorExpanded)
{
    const wchar_t* input =
        L"<!DOCTYPE a [<!ENTITY secret SYSTEM \"file:///etc/passwd\"><!ENTITY inner \"boom\">]>"
        L"<a>x&secret;&inner;y</a>";
    CQzXMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(input));
    const std::string written = WrittenChildren(xml);
    EXPECT_EQ(written.find("root:"), std::string::npos);
    EXPECT_EQ(written.find("boom"), std::string::npos);
}

TEST(XmlTest, AttributesAndNodesCanBeEdited)
{
    CQzXMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(L"<a k=\"v\"><b/><c/></a>"));
    CQzXMLNode* root = xml.GetChildren().at(0);
    // The flag tells a missing attribute from an empty one, since both give an empty string.
    bool found = false;
    EXPECT_EQ(root->GetAttribute("k", &found), L"v");
    EXPECT_TRUE(found);
    root->RemoveAttribute("k");
    EXPECT_EQ(root->GetAttribute("k", &found), L"");
    EXPECT_FALSE(found);
    CQzXMLNode* b = root->GetChildren().at(0);
    EXPECT_TRUE(root->RemoveNode(b));
    // A node is not its own child, so the call reports false and leaves the tree as it was.
    EXPECT_FALSE(root->RemoveNode(root));
    EXPECT_EQ(Written(*root), "<a><c></c>\n</a>\n");
}

TEST(XmlTest, StreamWritingStartsWithTheDeclaration)
{
    // Declared first so that it is destroyed last, after the document.
    const LibraryCore core;
    CQzXMLDocument xml;
    ASSERT_TRUE(xml.LoadXML(L"<a>1</a>"));
    ASStream stream = VX_ENTRY(gASHFT, AS_MemStreamOpen)("", 0);
    EXPECT_TRUE(xml.WriteToStream(stream));
    // The expected text is 48 bytes, 39 for the declaration with its break and 9 for the element,
    // so one read into 64 bytes takes it whole and would also show surplus output.
    char bytes[64] = {};
    const ASInt32 n = VX_ENTRY(gASHFT, AS_StreamRead)(bytes, 1, sizeof bytes, stream);
    VX_ENTRY(gASHFT, AS_StreamClose)(stream);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(n)), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>1</a>\n");
    // The exception is thrown as a pointer, so the expected type must be the pointer type.
    EXPECT_THROW(xml.WriteToStream(nullptr), CVxException*);
    EXPECT_THROW(xml.WriteToCQzData(nullptr), CVxException*);
}

// An indented packet as applications write it, with the claim in both XMP forms.
const wchar_t kPacket[] =
    L"<?xpacket begin=\"\xFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    L"<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
    L"  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
    L"    <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"\n"
    L"        pdfaid:part=\"2\" pdfaid:amd=\"2005\">\n"
    L"      <pdfaid:conformance>B</pdfaid:conformance>\n"
    L"    </rdf:Description>\n"
    L"    <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
    L"      <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Caf\u00e9 \u4e2d</rdf:li></rdf:Alt></dc:title>\n"
    L"    </rdf:Description>\n"
    L"  </rdf:RDF>\n"
    L"</x:xmpmeta>\n"
    L"<?xpacket end=\"w\"?>";

// Counts the node itself, its attributes and, by recursion, everything below it. Text is not a
// node here: rdf:li adds 1 for itself and 1 for xml:lang, nothing for its content.
int CountNodes(const CQzXMLNode& node)
{
    int count = 1 + static_cast<int>(node.GetAttributes().size());
    for (const CQzXMLNode* child : node.GetChildren()) count += CountNodes(*child);
    return count;
}

// The first writing drops the indentation, so it differs from kPacket; what must hold is that
// reading that output and writing it again changes nothing more.
TEST(XmlTest, PacketSurvivesRepeatedRoundTrips)
{
    CQzXMLDocument first;
    ASSERT_TRUE(first.LoadXML(kPacket));
    const std::string once = WrittenChildren(first);
    CQzXMLDocument second;
    ASSERT_TRUE(second.LoadXML(vx::Utf8::ToWide(once, vx::Utf8Policy::Strict).c_str()));
    EXPECT_EQ(WrittenChildren(second), once);
    EXPECT_EQ(CountNodes(second), CountNodes(first));
    EXPECT_EQ(CountNodes(first), 20);  // the document, 2 instructions, 8 elements, 9 attributes
}

class PdfaTest : public testing::Test {
protected:
    // The text is destroyed right after the call, so the document cannot depend on it, and the
    // LiveTexts checks see only texts that others left behind.
    void SetMetadata(const std::wstring& packet)
    {
        ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextFromUnicode)(packet.c_str(), kASTextUnicodeFormat);
        VX_ENTRY(gPDModelHFT, PDModel_DocSetXMPMetadata)(doc, text);
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    }
    // The document's packet; nothing when it has none.
    std::optional<std::wstring> Metadata()
    {
        ASText text = VX_ENTRY(gPDModelHFT, PDModel_DocGetXMPMetadata)(doc);
        if (!text) return std::nullopt;
        // Copied into a wstring before the text that holds the characters is destroyed.
        const std::wstring packet = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(text);
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
        return packet;
    }

    // Must stay above doc, whose initializer calls it; members are initialized in the order of
    // declaration.
    LibraryCore core;
    PDDoc doc = core.NewDoc();
};

// In kPacket the part is an attribute of rdf:Description and the conformance a child element, so
// one packet covers both forms. LiveTexts is checked while pdfa still exists: it may not hold on
// to a text.
TEST_F(PdfaTest, ClaimIsFoundInAttributeAndElementForms)
{
    SetMetadata(kPacket);
    CQzPDFADoc pdfa(doc);
    EXPECT_TRUE(pdfa.IsPDFA());
    EXPECT_EQ(pdfa.GetPart(), L"2");
    EXPECT_EQ(pdfa.GetConformance(), L"B");
    EXPECT_EQ(core.LiveTexts(), 0);
}

TEST_F(PdfaTest, RemovalKeepsEveryOtherElementAndNamespace)
{
    SetMetadata(kPacket);
    CQzPDFADoc(doc).RemovePDFAInformations();
    // A lost packet becomes an empty string, so every search for a kept piece below fails visibly.
    const std::wstring rewritten = Metadata().value_or(L"");
    for (const wchar_t* kept :
         {L"<?xpacket begin=\"\xFEFF\"", L"<?xpacket end=\"w\"?>", L"xmlns:x=\"adobe:ns:meta/\"",
          L"xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"", L"pdfaid:amd=\"2005\"",
          L"xmlns:dc=\"http://purl.org/dc/elements/1.1/\"", L"<rdf:li xml:lang=\"x-default\">Caf\u00e9 \u4e2d</rdf:li>",
          L"</x:xmpmeta>"})
        EXPECT_NE(rewritten.find(kept), std::wstring::npos) << vx::Utf8::FromWide(kept, vx::Utf8Policy::Strict);
    EXPECT_EQ(rewritten.find(L"pdfaid:part"), std::wstring::npos);
    EXPECT_EQ(rewritten.find(L"pdfaid:conformance"), std::wstring::npos);
    // The rewritten packet must begin with its own xpacket instruction, not with the declaration
    // that WriteToStream adds.
    EXPECT_EQ(rewritten.find(L"<?xml"), std::wstring::npos);
    EXPECT_FALSE(CQzPDFADoc(doc).IsPDFA());
    EXPECT_EQ(core.LiveTexts(), 0);
}

// With two parts, GetPart gives the first in document order, "1", but removal has to take both.
// The prefixes are not declared in this packet, so names are matched as written, prefix included.
TEST_F(PdfaTest, PartWithoutConformanceIsNotPdfaButIsRemoved)
{
    SetMetadata(L"<r><rdf:Description pdfaid:part=\"1\"/><rdf:Description pdfaid:part=\"3\"/></r>");
    CQzPDFADoc pdfa(doc);
    EXPECT_FALSE(pdfa.IsPDFA());
    EXPECT_EQ(pdfa.GetPart(), L"1");
    pdfa.RemovePDFAInformations();
    EXPECT_EQ(Metadata(), L"<r><rdf:Description></rdf:Description>\n<rdf:Description></rdf:Description>\n</r>\n");
}

// Removal may neither create a packet where there was none nor rewrite one that does not parse:
// the unclosed tag comes back unchanged.
TEST_F(PdfaTest, MissingOrBrokenMetadataIsLeftAlone)
{
    CQzPDFADoc none(doc);
    EXPECT_FALSE(none.IsPDFA());
    none.RemovePDFAInformations();
    EXPECT_EQ(Metadata(), std::nullopt);

    SetMetadata(L"<a pdfaid:part=\"1\"");
    CQzPDFADoc broken(doc);
    EXPECT_FALSE(broken.IsPDFA());
    broken.RemovePDFAInformations();
    EXPECT_EQ(Metadata(), L"<a pdfaid:part=\"1\"");
}

}  // namespace
