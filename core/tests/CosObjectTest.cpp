/*
 * Tests the object layer of a document through the "COS" table: values, containers, streams,
 * copies, destruction and encryption. The fixture creates an empty document and works on the
 * low-level document behind it, and its short helpers make objects there or read them back. Stream
 * tests pass bytes in through a memory or procedure stream and read them out again either as
 * stored or decoded. Object handles depend on their document, so they may be used only while it is
 * open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreSession.h"
#include "JpxImage.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
constexpr ASErrorCode kBadParameter = 0x40000003;
}  // namespace

class CosObjects : public ::testing::Test {
public:
    void SetUp() override
    {
        cos = session.Lookup("COS");
        doc = VX_ENTRY(session.pdModel, PDModel_DocCreate)();
        cosDoc = VX_ENTRY(session.pdModel, PDModel_DocGetCosDoc)(doc);
    }
    // Closes whatever document doc names at the end, so a test that closes it early must put
    // another open one in its place.
    void TearDown() override { VX_ENTRY(session.pdModel, PDModel_DocClose)(doc); }

    Atom A(const char* text) { return session.AtomOf(text); }
    // A null document means the fixture's own. The length is passed along with the bytes, so a
    // string may contain zero bytes.
    CosObj String(const std::string& bytes, ASBool indirect = 0, CosDoc in = nullptr)
    {
        return VX_ENTRY(cos, COS_NewString)(in ? in : cosDoc, indirect, bytes.data(), ASInt32(bytes.size()));
    }
    CosObj Dict(ASBool indirect = 0, CosDoc in = nullptr) { return VX_ENTRY(cos, COS_NewDict)(in ? in : cosDoc, indirect, 4); }
    CosObj Array() { return VX_ENTRY(cos, COS_NewArray)(cosDoc, 0, 4); }
    CosObj Int(ASInt32 v) { return VX_ENTRY(cos, COS_NewInteger)(cosDoc, 0, v); }
    // Builds the result from the length reported, not from a terminating zero, so "a\0b" comes
    // back with its three bytes.
    std::string Text(CosObj obj)
    {
        ASInt32 length = -1;
        const char* bytes = VX_ENTRY(cos, COS_StringValue)(obj, &length);
        return std::string(bytes, length);
    }
    CosObj Get(CosObj dict, const char* key) { return VX_ENTRY(cos, COS_DictGet)(dict, A(key)); }
    void Put(CosObj dict, const char* key, CosObj value) { VX_ENTRY(cos, COS_DictPut)(dict, A(key), value); }
    // Takes over the stream and closes it, so the caller must not use it afterwards. A read may
    // deliver less than a full chunk; the loop ends at the first one that gives nothing.
    std::string ReadAll(ASStream stream)
    {
        std::string bytes;
        char chunk[256];
        for (ASInt32 got; (got = VX_ENTRY(session.as, AS_StreamRead)(chunk, 1, sizeof chunk, stream)) > 0;)
            bytes.append(chunk, got);
        VX_ENTRY(session.as, AS_StreamClose)(stream);
        return bytes;
    }
    std::string StreamBytes(CosObj stream, ASInt32 mode) { return ReadAll(VX_ENTRY(cos, COS_StreamOpen)(stream, mode)); }
    // Makes an indirect stream object from the whole of bytes. The source is closed before the
    // object is returned, so the object must not depend on it later. With encode set, the filter
    // named in dict is applied to the data; otherwise the bytes are stored as given.
    CosObj NewStream(const std::string& bytes, ASBool encode, CosObj dict, CosObj parms = CosObj{})
    {
        ASStream source = VX_ENTRY(session.as, AS_MemStreamOpen)(bytes.data(), ASInt32(bytes.size()));
        CosObj stream = VX_ENTRY(cos, COS_NewStream)(cosDoc, 1, source, 0, encode, dict, parms, -1);
        VX_ENTRY(session.as, AS_StreamClose)(source);
        return stream;
    }

    CoreSession session;
    HFTCell cos;
    PDDoc doc = nullptr;
    CosDoc cosDoc = nullptr;
};

TEST_F(CosObjects, ValuesKeepTheirTypesAndValues)
{
    // Pairs one object of each kind with the type number expected for it. The checks below pick
    // objects out by position, so the order of the rows matters.
    struct Case {
        CosObj obj;
        ASInt32 type;
    } cases[] = {
        {VX_ENTRY(cos, COS_NewNull)(), 0},
        {Int(-7), 1},
        {VX_ENTRY(cos, COS_NewReal)(cosDoc, 0, 2.5), 2},
        {VX_ENTRY(cos, COS_NewBoolean)(cosDoc, 1, 1), 3},
        {VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("Widget")), 4},
        {String(std::string("a\0b", 3), 1), 5},
        {Dict(), 6},
        {Array(), 7},
    };
    for (const Case& c : cases) EXPECT_EQ(VX_ENTRY(cos, COS_ObjGetType)(c.obj), c.type) << c.type;
    EXPECT_EQ(VX_ENTRY(cos, COS_IntegerValue)(cases[1].obj), -7);
    EXPECT_DOUBLE_EQ(VX_ENTRY(cos, COS_RealValue)(cases[2].obj), 2.5);
    EXPECT_TRUE(VX_ENTRY(cos, COS_BooleanValue)(cases[3].obj));
    // The boolean was made with the indirect flag and the integer without it, and the flag alone
    // makes the difference.
    EXPECT_TRUE(VX_ENTRY(cos, COS_ObjIsIndirect)(cases[3].obj));
    EXPECT_FALSE(VX_ENTRY(cos, COS_ObjIsIndirect)(cases[1].obj));
    EXPECT_EQ(VX_ENTRY(cos, COS_NameValue)(cases[4].obj), A("Widget"));
    EXPECT_EQ(Text(cases[5].obj), std::string("a\0b", 3));
    // An indirect object has a positive number, which the document uses to refer to it.
    EXPECT_GT(VX_ENTRY(cos, COS_ObjGetID)(cases[5].obj), 0);
    EXPECT_EQ(VX_ENTRY(cos, COS_ObjGetDoc)(cases[5].obj), cosDoc);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocFromCosDoc)(cosDoc), doc);
    // Making objects has marked the document as changed. The mask keeps other flags from affecting
    // the check.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetFlags)(doc) & kPDDocNeedsSave, kPDDocNeedsSave);

    // The buffer is shorter than the string: of the three bytes two are copied, while the length
    // reported is still 3, so a caller can tell that the text was cut.
    char buffer[2] = {'x', 'x'};
    ASInt32 length = 0;
    VX_ENTRY(cos, COS_StringCopyToBuffer)(cases[5].obj, buffer, 2, &length);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::string(buffer, 2), std::string("a\0", 2));
}

TEST_F(CosObjects, DictionariesAndArraysChangeAsAsked)
{
    CosObj dict = Dict();
    Put(dict, "A", Int(1));
    EXPECT_TRUE(VX_ENTRY(cos, COS_DictKnown)(dict, A("A")));
    // A missing key gives the null object rather than an error, so DictKnown is the call that asks
    // about the key itself.
    EXPECT_EQ(Get(dict, "Missing"), VX_ENTRY(cos, COS_NewNull)());
    VX_ENTRY(cos, COS_DictRemove)(dict, A("A"));
    EXPECT_FALSE(VX_ENTRY(cos, COS_DictKnown)(dict, A("A")));

    CosObj array = Array();
    CosObj two = Int(2);
    VX_ENTRY(cos, COS_ArrayPut)(array, 0, Int(1));
    VX_ENTRY(cos, COS_ArrayPut)(array, 1, Int(3));
    // Inserting at 1 moves the later elements up, so [1, 3] becomes [1, 2, 3].
    VX_ENTRY(cos, COS_ArrayInsert)(array, 1, two);
    std::vector<ASInt32> values;
    for (ASInt32 i = 0; i < VX_ENTRY(cos, COS_ArrayLength)(array); ++i)
        values.push_back(VX_ENTRY(cos, COS_IntegerValue)(VX_ENTRY(cos, COS_ArrayGet)(array, i)));
    EXPECT_EQ(values, (std::vector<ASInt32>{1, 2, 3}));
    // Removes by object, not by index: [1, 2, 3] becomes [1, 3], and removing index 0 then leaves
    // [3].
    VX_ENTRY(cos, COS_ArrayRemove)(array, two);
    VX_ENTRY(cos, COS_ArrayRemoveAt)(array, 0);
    ASSERT_EQ(VX_ENTRY(cos, COS_ArrayLength)(array), 1);
    EXPECT_EQ(VX_ENTRY(cos, COS_IntegerValue)(VX_ENTRY(cos, COS_ArrayGet)(array, 0)), 3);

    // The array has one element, so index 5 leaves a gap and is refused. The next line shows that
    // removal at index 1, just past the end, is refused as well.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_ArrayPut)(array, 5, Int(0)); }), kBadParameter);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_ArrayRemoveAt)(array, 1); }), kBadParameter);
    // A dictionary call on an array raises instead of changing it.
    EXPECT_EQ(RaisedCode([&] { Put(array, "A", Int(0)); }), kBadParameter);
}

TEST_F(CosObjects, TheSameObjectIsTheSameValue)
{
    CosObj root = VX_ENTRY(cos, COS_DocGetRoot)(cosDoc);
    // Handles are compared directly here and below: asking twice for the same object must give
    // equal handles, so callers may keep and compare them.
    EXPECT_EQ(root, VX_ENTRY(cos, COS_DocGetRoot)(cosDoc));
    CosObj dict = Dict(1);
    Put(root, "Extra", dict);
    Put(dict, "S", String("old"));
    EXPECT_EQ(Get(root, "Extra"), dict);
    CosObj held = Get(dict, "S");
    EXPECT_EQ(held, Get(dict, "S"));
    // Separate integers of equal value count as equal, but two strings with the same text are
    // separate objects and do not.
    EXPECT_TRUE(VX_ENTRY(cos, COS_ObjEqual)(Int(4), Int(4)));
    EXPECT_FALSE(VX_ENTRY(cos, COS_ObjEqual)(String("x"), String("x")));

    // The container lets go of the string; the handle still reads it and can put it back.
    Put(dict, "S", Int(9));
    EXPECT_EQ(Text(held), "old");
    // The handle must still name the same string after this, not a copy, as the comparison that
    // follows shows.
    Put(dict, "S", held);
    EXPECT_EQ(Get(dict, "S"), held);
}

TEST_F(CosObjects, StringsChangeInPlace)
{
    CosObj dict = Dict(1);
    CosObj array = Array();
    Put(dict, "List", array);
    Put(dict, "Direct", String("a"));
    VX_ENTRY(cos, COS_ArrayPut)(array, 0, String("b"));
    Put(dict, "Indirect", String("c", 1));
    // Each row finds the string afresh from the dictionary, so the test can compare the handle it
    // held before the change with what the container holds afterwards.
    struct Case {
        const char* what;
        CosObj (*find)(CosObjects&, CosObj);
    } cases[] = {
        {"in a dictionary", [](CosObjects& t, CosObj d) { return t.Get(d, "Direct"); }},
        {"in an array", [](CosObjects& t, CosObj d) { return VX_ENTRY(t.cos, COS_ArrayGet)(t.Get(d, "List"), 0); }},
        {"indirect", [](CosObjects& t, CosObj d) { return t.Get(d, "Indirect"); }},
    };
    for (const Case& c : cases) {
        CosObj string = c.find(*this, dict);
        // The new text is 7 bytes long and the old ones 1, so the change also has to cope with
        // growth.
        VX_ENTRY(cos, COS_StringSetValue)(string, "changed", 7);
        EXPECT_EQ(Text(c.find(*this, dict)), "changed") << c.what;
        // The container must still hold the same object: a change that swapped in a new string
        // would leave older handles with the old text.
        EXPECT_EQ(c.find(*this, dict), string) << c.what;
        EXPECT_EQ(Text(string), "changed") << c.what;
    }
}

TEST_F(CosObjects, EnumerationVisitsEveryEntryUntilTold)
{
    CosObj dict = Dict();
    Put(dict, "A", Int(1));
    Put(dict, "B", Int(2));
    struct Seen {
        HFTCell cos;
        std::vector<Atom> keys;
        // With 99 the procedure never asks to stop, as the dictionary has only two entries.
        int stopAfter;
    } seen{cos, {}, 99};
    auto proc = [](CosObj key, CosObj, void* client) -> ASBool {
        auto* s = static_cast<Seen*>(client);
        s->keys.push_back(VX_ENTRY(s->cos, COS_NameValue)(key));
        // Returns false once enough keys are seen. With stopAfter 1 the first key gives 1 < 1,
        // which is false, so the visit ends there and ObjEnum itself returns false.
        return static_cast<int>(s->keys.size()) < s->stopAfter;
    };
    EXPECT_TRUE(VX_ENTRY(cos, COS_ObjEnum)(dict, proc, &seen));
    EXPECT_EQ(seen.keys, (std::vector<Atom>{A("A"), A("B")}));
    seen = {cos, {}, 1};
    EXPECT_FALSE(VX_ENTRY(cos, COS_ObjEnum)(dict, proc, &seen));
    EXPECT_EQ(seen.keys.size(), 1u);
}

TEST_F(CosObjects, StreamsAreEncodedAndDecoded)
{
    std::string text;
    // Three hundred similar lines give the compressing filters enough repeated text to work on.
    for (int i = 0; i < 300; ++i) text += "line " + std::to_string(i) + "\n";
    for (const char* filter : {"FlateDecode", "LZWDecode"}) {
        CosObj dict = Dict();
        Put(dict, "Filter", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A(filter)));
        CosObj stream = NewStream(text, 1, dict);
        EXPECT_EQ(VX_ENTRY(cos, COS_ObjGetType)(stream), 8) << filter;
        EXPECT_EQ(StreamBytes(stream, kCosStreamDecoded), text) << filter;
        // The stored bytes must differ from the text; otherwise a filter that did nothing would
        // pass the check above.
        EXPECT_NE(StreamBytes(stream, kCosStreamStored), text) << filter;
        EXPECT_EQ(VX_ENTRY(cos, COS_NameValue)(Get(VX_ENTRY(cos, COS_StreamGetDict)(stream), "Filter")), A(filter));
    }
    CosObj plain = NewStream("q Q", 0, CosObj{});
    EXPECT_EQ(StreamBytes(plain, kCosStreamStored), "q Q");
    // The length entry is filled in by the call itself: "q Q" is 3 bytes, and no dictionary was
    // passed.
    EXPECT_EQ(VX_ENTRY(cos, COS_IntegerValue)(Get(VX_ENTRY(cos, COS_StreamGetDict)(plain), "Length")), 3);
}

TEST_F(CosObjects, StreamDataStartsWhereTheSourceStandsOrAfterTheBytesSkipped)
{
    // A start of -1 means from where the source stands, and a length of -1 means up to its end.
    // With 3 bytes read first, start 2 skips "34" and length 4 takes "5678". A start of 12 lies
    // beyond the 10 bytes and gives an empty stream, not an error.
    struct Case {
        ASInt32 readFirst, start, length;
        std::string data;
    } cases[] = {
        {0, -1, -1, "0123456789"}, {3, -1, -1, "3456789"}, {3, 2, 4, "5678"}, {0, 0, 4, "0123"}, {0, 12, -1, ""},
    };
    for (const Case& c : cases) {
        ASStream source = VX_ENTRY(session.as, AS_MemStreamOpen)("0123456789", 10);
        char skipped[8];
        VX_ENTRY(session.as, AS_StreamRead)(skipped, 1, c.readFirst, source);
        CosObj stream = VX_ENTRY(cos, COS_NewStream)(cosDoc, 1, source, c.start, 0, CosObj{}, CosObj{}, c.length);
        VX_ENTRY(session.as, AS_StreamClose)(source);
        EXPECT_EQ(StreamBytes(stream, kCosStreamStored), c.data) << c.readFirst << " " << c.start << " " << c.length;
    }

    // Image samples come through a procedure stream, which cannot go back.
    struct Samples {
        int left = 3;
    } samples;
    auto deliver = [](char* buffer, ASInt32 size, void* data) -> ASInt32 {
        auto* s = static_cast<Samples*>(data);
        // Delivers two bytes on each of three calls and then 0, which ends the stream, so the
        // image holds six bytes. It also gives 0 when the buffer has no room for a pair.
        if (s->left-- <= 0 || size < 2) return 0;
        buffer[0] = '\x10';
        buffer[1] = '\x20';
        return 2;
    };
    ASStream procedure = VX_ENTRY(session.as, AS_ProcStreamOpen)(deliver, &samples);
    CosObj flate = Dict();
    Put(flate, "Filter", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("FlateDecode")));
    CosObj image = VX_ENTRY(cos, COS_NewStream)(cosDoc, 1, procedure, -1, 1, flate, CosObj{}, -1);
    VX_ENTRY(session.as, AS_StreamClose)(procedure);
    EXPECT_EQ(StreamBytes(image, kCosStreamDecoded), "\x10\x20\x10\x20\x10\x20");

    ASStream source = VX_ENTRY(session.as, AS_MemStreamOpen)("x", 1);
    // For start and length alike -1 is the lowest value accepted, so -2 raises.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_NewStream)(cosDoc, 1, source, -2, 0, CosObj{}, CosObj{}, -1); }),
              kBadParameter);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_NewStream)(cosDoc, 1, source, 0, 0, CosObj{}, CosObj{}, -2); }),
              kBadParameter);
    // A refused call does not take the source over, so it is still closed here.
    VX_ENTRY(session.as, AS_StreamClose)(source);
}

TEST_F(CosObjects, ImagesAreEncodedFromTheirSamples)
{
    // Sixteen columns of one bit are 2 bytes a row, and 4 rows make the 8 bytes of the bitmap
    // below. The encoder needs these sizes because the raw samples carry none.
    CosObj parms = Dict();
    Put(parms, "Columns", Int(16));
    Put(parms, "Rows", Int(4));
    CosObj fax = Dict();
    Put(fax, "Filter", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("CCITTFaxDecode")));
    const std::string bitmap("\xFF\x0F\xF0\xFF\x00\xFF\xAA\x55", 8);
    // Mixed one- and two-dimensional coding (K > 0) is written as Group 4, and the stream says so.
    const struct {
        ASInt32 asked, written;
    } codings[] = {{-1, -1}, {0, 0}, {4, -1}};
    for (const auto& coding : codings) {
        // The same dictionary serves each round with a new K, so the stream has to be read back
        // before the next round changes it.
        Put(parms, "K", Int(coding.asked));
        CosObj stream = NewStream(bitmap, 1, fax, parms);
        EXPECT_EQ(StreamBytes(stream, kCosStreamDecoded), bitmap) << coding.asked;
        // Read from the stream's own dictionary, since that is what a decoder goes by; it must
        // describe the coding really used.
        CosObj written = Get(Get(VX_ENTRY(cos, COS_StreamGetDict)(stream), "DecodeParms"), "K");
        EXPECT_EQ(VX_ENTRY(cos, COS_IntegerValue)(written), coding.written) << coding.asked;
    }

    // The JPEG encoder takes its size from the same parameters: 16 columns by 4 rows by 1 colour
    // are the 64 grey bytes below.
    Put(parms, "Colors", Int(1));
    CosObj dct = Dict();
    Put(dct, "Filter", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("DCTDecode")));
    const std::string grey(64, '\x80');
    CosObj jpeg = NewStream(grey, 1, dct, parms);
    std::string samples = StreamBytes(jpeg, kCosStreamDecoded);
    ASSERT_EQ(samples.size(), grey.size());
    // JPEG is lossy, so a sample may be off by 2, while the size must match exactly.
    EXPECT_NEAR(static_cast<unsigned char>(samples[20]), 0x80, 2);
    std::string stored = StreamBytes(jpeg, kCosStreamStored);
    // The data is already JPEG, so asking for encoding must not compress it a second time.
    EXPECT_EQ(StreamBytes(NewStream(stored, 1, dct, parms), kCosStreamStored), stored) << "JPEG data passes as it is";
}

TEST_F(CosObjects, JpegTwoThousandImagesDecodeToTheirSamples)
{
    std::string grey;
    // Gives 32 different samples from 0 to 248 in steps of 8, so a swapped row or column would
    // show.
    for (int i = 0; i < 8 * 4; ++i) grey.push_back(static_cast<char>(i * 8));
    std::string jpx = JpxImage::Grey(grey, 8, 4);
    ASSERT_FALSE(jpx.empty());
    CosObj dict = Dict();
    Put(dict, "Type", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("XObject")));
    Put(dict, "Subtype", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("Image")));
    Put(dict, "Width", Int(8));
    Put(dict, "Height", Int(4));
    Put(dict, "BitsPerComponent", Int(8));
    Put(dict, "ColorSpace", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("DeviceGray")));
    Put(dict, "Filter", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("JPXDecode")));
    CosObj image = NewStream(jpx, 1, dict);
    EXPECT_EQ(StreamBytes(image, kCosStreamStored), jpx) << "the code stream passes as it is";
    // The samples must match exactly, so the test image has to be coded without loss.
    EXPECT_EQ(StreamBytes(image, kCosStreamDecoded), grey);
}

TEST_F(CosObjects, CopiesIntoAnotherDocumentCarryWhatTheyReach)
{
    CosObj source = Dict(1);
    CosObj dict = Dict();
    Put(dict, "Filter", VX_ENTRY(cos, COS_NewName)(cosDoc, 0, A("FlateDecode")));
    Put(source, "Data", NewStream("payload", 1, dict));
    Put(source, "Name", String("n"));

    PDDoc other = VX_ENTRY(session.pdModel, PDModel_DocCreate)();
    CosDoc otherCos = VX_ENTRY(session.pdModel, PDModel_DocGetCosDoc)(other);
    // The last argument asks for the indirect members to be copied too, which brings the stream
    // under "Data" into the other document.
    CosObj copy = VX_ENTRY(cos, COS_ObjCopy)(source, otherCos, 1);
    // The source document is closed before the copy is read, so a copy that still leaned on it
    // would fail. The line after lets TearDown close the remaining document.
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    doc = other;
    EXPECT_EQ(VX_ENTRY(cos, COS_ObjGetDoc)(copy), otherCos);
    EXPECT_EQ(Text(Get(copy, "Name")), "n");
    EXPECT_EQ(StreamBytes(Get(copy, "Data"), kCosStreamDecoded), "payload");
    // A handle into the closed document raises a bad parameter instead of reading what is gone.
    EXPECT_EQ(RaisedCode([&] { Text(Get(source, "Name")); }), kBadParameter) << "closed document";
}

TEST_F(CosObjects, CopiesWithinADocumentShareOrCopyTheirIndirectMembersAsAsked)
{
    CosObj first = Dict(1);
    CosObj second = Dict(1);
    Put(first, "Next", second);
    // Closes a cycle between the two dictionaries, so a copy that followed every link without
    // remembering what it had copied would never end.
    Put(second, "Back", first);
    Put(second, "Data", NewStream("payload", 0, Dict()));

    // Without the deep flag only the dictionary itself is new, and "Next" still names the original
    // second.
    CosObj shallow = VX_ENTRY(cos, COS_ObjCopy)(first, cosDoc, 0);
    EXPECT_FALSE(VX_ENTRY(cos, COS_ObjEqual)(shallow, first));
    EXPECT_TRUE(VX_ENTRY(cos, COS_ObjEqual)(Get(shallow, "Next"), second));

    CosObj deep = VX_ENTRY(cos, COS_ObjCopy)(first, cosDoc, 1);
    CosObj next = Get(deep, "Next");
    EXPECT_FALSE(VX_ENTRY(cos, COS_ObjEqual)(next, second));
    // The way back from the copied second must lead to the copy, not to the original first.
    EXPECT_TRUE(VX_ENTRY(cos, COS_ObjEqual)(Get(next, "Back"), deep)) << "the cycle is copied once";
    EXPECT_FALSE(VX_ENTRY(cos, COS_ObjEqual)(Get(next, "Data"), Get(second, "Data")));
    EXPECT_EQ(StreamBytes(Get(next, "Data"), kCosStreamDecoded), "payload");
}

TEST_F(CosObjects, DestroyedObjectsAreGone)
{
    CosObj string = String("gone", 1);
    // The number is read before the object is destroyed, because the handle can't be asked
    // afterwards.
    ASInt32 number = VX_ENTRY(cos, COS_ObjGetID)(string);
    VX_ENTRY(cos, COS_ObjDestroy)(string);
    EXPECT_GT(number, 0);
    // The old handle is recognised as stale and raises, even for a plain question about its type.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_ObjGetType)(string); }), kBadParameter);
}

TEST_F(CosObjects, CryptDataIsRc4)
{
    const std::string plain = "Plaintext";
    std::string out(plain.size(), '\0');
    // RC4 is a stream cipher, so the output is as long as the input, 9 bytes here, and the
    // caller's buffer is sized to match. The result is compared with the well-known bytes for this
    // key and text.
    VX_ENTRY(cos, COS_CryptData)(2, "Key", 3, plain.data(), ASInt32(plain.size()), out.data());
    EXPECT_EQ(out, "\xBB\xF3\x16\xE8\xD9\x40\xAF\x0A\xD3");
    // With 3 in place of 2 as the first argument the call is refused.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_CryptData)(3, "Key", 3, "a", 1, out.data()); }), kBadParameter);
}
