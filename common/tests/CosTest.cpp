/*
 * Tests the wrappers around the core's objects: reading and editing numbers, dictionaries and
 * arrays, copying object graphs within and between documents, and creating and reading streams.
 * CosSyntax turns PDF syntax into objects and prints them back, so most expectations are written
 * as syntax. The wrappers pair an object with a document and reach the core through the global
 * cells, which the fixture's LibraryCore has to bind first. Failed steps show up as thrown
 * QzStepFailure values, guard blocks or entries in the error log.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Cos/CQzBuffer.h"
#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "Cos/QzFilterNameAtom.h"
#include "CosSyntax.h"
#include "LibraryCore.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/CQzError.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

class CosTest : public testing::Test {
protected:
    // The error log is reached through a global function and outlives a test, so an entry left by
    // an earlier one could be taken for this test's last error.
    void SetUp() override { QzErrorLog().Clear(); }
    CosDoc NewCosDoc() { return VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(core.NewDoc()); }

    // The order of these members matters: doc is created through the core's tables, and cos is
    // built on doc.
    LibraryCore core;
    CosDoc doc = NewCosDoc();
    CosSyntax cos{doc};
};

TEST_F(CosTest, NumbersReadAsIntegers)
{
    // Halves round away from zero, so -2.5 gives -3 and 2.5 gives 3. Values beyond 16 bits come
    // through whole, values beyond 32 bits stop at the nearest limit, and an object that is no
    // number reads as 0.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"-2.5", -3}, {"2.5", 3}, {"2.49", 2}, {"70000.0", 70000}, {"40000.0", 40000}, {"7", 7},
                 {"1000000000000.0", 2147483647}, {"-1000000000000.0", -2147483647 - 1}, {"/Name", 0}};
    for (const auto& c : cases) EXPECT_EQ(CQzCosObj(doc, cos.Parse(c.text)).GetInteger(), c.value) << c.text;
    EXPECT_DOUBLE_EQ(CQzCosObj(doc, cos.Parse("-2.5")).GetNumber(), -2.5);
    EXPECT_DOUBLE_EQ(CQzCosObj(doc, cos.Parse("4")).GetNumber(), 4.0);
}

TEST_F(CosTest, KindsOfObject)
{
    // A wrapper without an object stands for the null object, even after it is given a document.
    CQzCosObj null;
    null.SetDoc(doc);
    EXPECT_TRUE(null.IsNull());
    EXPECT_TRUE(null.IsSimple());
    EXPECT_TRUE(CQzCosObj(doc, QzAtom("N")).IsSimple());
    EXPECT_FALSE(CQzCosObj(doc, cos.Parse("(s)")).IsSimple());
    EXPECT_EQ(CQzCosObj(doc, 5).GetType(), kQzCosInteger);
    EXPECT_TRUE(CQzCosObj(doc, cos.Indirect("<< >>")).IsIndirect());
}

TEST_F(CosTest, DictionaryKeys)
{
    CQzCosDict dict(doc, false, 2);
    dict.AddKey(QzAtom("I"), 7, false);
    dict.AddKey(QzAtom("N"), QzAtom("Form"), false);
    EXPECT_EQ(dict.GetKeyInt(QzAtom("I"), false), 7);
    EXPECT_EQ(dict.GetKeyName(QzAtom("N"), false), QzAtom("Form"));
    // The last argument decides what a missing entry means: with false the getters return 0,
    // kNoAtom or a null object, with true they throw. An entry of the wrong type, like the integer
    // read as a name below, also gives kNoAtom under false.
    EXPECT_EQ(dict.GetKeyInt(QzAtom("Absent"), false), 0);
    EXPECT_EQ(dict.GetKeyName(QzAtom("I"), false), kNoAtom);
    EXPECT_THROW(dict.GetKeyInt(QzAtom("Absent"), true), QzStepFailure);
    EXPECT_TRUE(CQzCosObj(doc, dict.GetKeyCosObj(QzAtom("Absent"), false)).IsNull());
    try {
        dict.GetKeyCosObj(QzAtom("Absent"), true);
        FAIL();
    } catch (QzStepFailure failure) {
        EXPECT_EQ(failure, kQzStepMissingEntry);
    }
    // Removing an absent key is silent when the flag is false.
    dict.RemoveKey(QzAtom("Absent"), false);
    dict.RemoveKey(QzAtom("I"), true);
    EXPECT_FALSE(dict.HasKey(QzAtom("I")));
    EXPECT_EQ(cos.Print(dict.GetCosObj()), "<< /N /Form >>");
}

TEST_F(CosTest, FailedStepsThrowTheirValues)
{
    // The wrapper accepts an object of the wrong type without complaint; the failure comes with
    // the first operation that needs a dictionary. The array wrapper below behaves the same way.
    CQzCosDict notADict(doc, cos.Parse("3"));
    EXPECT_THROW(notADict.AddKey(QzAtom("K"), 1, false), QzStepFailure);
    try {
        notADict.RemoveKey(QzAtom("K"), true);
    } catch (QzStepFailure failure) {
        EXPECT_EQ(failure, kQzStepRemoveFailed);
    }
    CQzCosArray notAnArray(doc, cos.Parse("3"));
    try {
        notAnArray.GetCosObjByIndex(0);
        FAIL();
    } catch (QzStepFailure failure) {
        EXPECT_EQ(failure, kQzStepMissingEntry);
    }
    CQzCosArray array(doc, cos.Parse("[1 2]"));
    try {
        array.Put(7, CQzCosObj(doc, 1).GetCosObj());
        FAIL();
    } catch (QzStepFailure failure) {
        EXPECT_EQ(failure, 3);  // the low 16 bits of the core's code
    }
    EXPECT_FALSE(LibraryCore::GuardBlocks().empty());
}

TEST_F(CosTest, ArrayEditing)
{
    CQzCosArray array(doc, false, 0);
    // Add inserts before the given index and Put replaces. The array goes from [2] to [/A 2], then
    // [/A 2 4.5], and Put at 1 makes it [/A 9 4.5]. Reading 4.5 as an integer then rounds to 5.
    array.AddInteger(0, 2);
    array.AddName(0, QzAtom("A"));
    array.Add(array.GetLength(), cos.Parse("4.5"));
    array.Put(1, CQzCosObj(doc, 9).GetCosObj());
    EXPECT_EQ(cos.Print(array.GetCosObj()), "[/A 9 4.5]");
    EXPECT_EQ(array.GetIntByIndex(2), 5);
}

// page -> Parent -> Kids -> page, and an annotation whose /P leads back to the page.
CosObj CyclicPage(CosSyntax& cos)
{
    // The objects are created first and linked afterwards, because a cycle needs references to
    // objects that already exist. Entries print in the order they were put in, which the expected
    // strings rely on.
    CosObj pages = cos.Indirect("<< /Type /Pages /Count 1 >>");
    CosObj page = cos.Indirect("<< /Type /Page /Rotate 90 /Label (p1) /Box [0 0 612.5 792] >>");
    CosObj annot = cos.Indirect("<< /Subtype /Text >>");
    cos.Put(pages, "Kids", cos.Parse("[" + cos.Ref(page) + "]"));
    cos.Put(page, "Parent", pages);
    cos.Put(page, "Annots", cos.Parse("[" + cos.Ref(annot) + "]"));
    cos.Put(annot, "P", page);
    return page;
}

TEST_F(CosTest, DeepCopyOfACyclicGraphCopiesEachObjectOnce)
{
    const CosObj page = CyclicPage(cos);
    CosDoc target = NewCosDoc();
    // The wrapper pairs the target document with an object from another one; the wrapper's
    // document decides where the copy is made. The copying must remember what it has already
    // copied, or following Parent, Kids and /P would never end.
    CQzCosObj wrapper(target, page);
    const CosObj copy = wrapper.GetCopyCosObj(false);

    ASSERT_NE(copy.id, page.id);
    EXPECT_TRUE(CQzCosObj(target, copy).IsIndirect());
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetDoc)(copy), target);
    const CosObj pagesCopy = cos.Get(copy, "Parent");
    const CosObj annotCopy = CQzCosArray(target, cos.Get(copy, "Annots")).GetCosObjByIndex(0);
    // Each object once: the copies refer to each other as the originals do.
    EXPECT_EQ(cos.Print(pagesCopy), "<< /Type /Pages /Count 1 /Kids [" + cos.Ref(copy) + "] >>");
    EXPECT_EQ(cos.Get(annotCopy, "P").id, copy.id);
    EXPECT_EQ(cos.Print(copy), "<< /Type /Page /Rotate 90 /Label (p1) /Box [0 0 612.5 792] /Parent " +
                                   cos.Ref(pagesCopy) + " /Annots [" + cos.Ref(annotCopy) + "] >>");
    EXPECT_EQ(CQzCosObj(target, pagesCopy).GetDoc(), target);
}

TEST_F(CosTest, SharedCopyKeepsIndirectReferences)
{
    const CosObj page = CyclicPage(cos);
    CQzCosDict dict(doc, page);
    // With these flags the page's dictionary is copied into a new direct object. Its indirect
    // entries, such as Parent, stay references to the same objects, while direct values, such as
    // Box, are duplicated.
    const CosObj copy = dict.GetCopyCosObj(false, true);
    EXPECT_FALSE(CQzCosObj(doc, copy).IsIndirect());
    EXPECT_EQ(cos.Get(copy, "Parent").id, cos.Get(page, "Parent").id);
    EXPECT_NE(cos.Get(copy, "Box").id, cos.Get(page, "Box").id);
    EXPECT_EQ(cos.Print(cos.Get(copy, "Box")), "[0 0 612.5 792]");
    // Sharing applies to the wrapped object too: an indirect object is returned as it is instead
    // of being copied.
    EXPECT_EQ(CQzCosObj(doc, page).GetCopyCosObj(true).id, page.id);
}

TEST_F(CosTest, StreamCopyHandsOverStoredBytesWithoutLength)
{
    const CosObj image = cos.Indirect("<< /Type /XObject >>");
    // The zero byte in the data shows that copying goes by length and not by terminator.
    const CosObj stream = cos.Stream("<< /Length 5 /Filter /FlateDecode >>", std::string("x\0yz!", 5));
    cos.Put(CQzCosStream(doc, stream).GetDict()->GetCosObj(), "Ref", image);
    for (bool share : {false, true}) {
        // Indirect objects are shared only within their own document.
        CosDoc target = share ? doc : NewCosDoc();
        CQzCosStream wrapper(target, stream);
        const CosObj copy = wrapper.GetCopyCosObj(share);
        ASSERT_NE(copy.id, 0u);
        EXPECT_NE(copy.id, stream.id);
        EXPECT_TRUE(CQzCosObj(target, copy).IsIndirect());
        // The stored bytes already are what /Filter describes, so they must be handed over as they
        // are. Encoding them again would leave data that no longer matches the dictionary.
        EXPECT_FALSE(core.WasEncoded(copy));
        EXPECT_EQ(cos.StoredBytes(copy), std::string("x\0yz!", 5));
        const CosObj dict = CQzCosStream(target, copy).GetDict()->GetCosObj();
        EXPECT_EQ(cos.Print(cos.Get(dict, "Filter")), "/FlateDecode");
        EXPECT_EQ(cos.Print(cos.Get(dict, "Length")), "5") << "the length of the bytes stored";
        // Holds in both rounds: sharing keeps the reference to the same image, while the copy into
        // the new document gets an object of its own.
        EXPECT_EQ(cos.Get(dict, "Ref").id == image.id, share);
    }
    EXPECT_EQ(core.OpenStreams(), 0);
}

TEST_F(CosTest, FailedStreamCreationIsReportedAndKeepsTheWrapper)
{
    const CosObj stream = cos.Stream("<< >>", "abc");
    CQzCosStream wrapper(doc, stream);
    // A failed creation returns false and must leave the wrapper on its earlier stream, so the
    // caller does not lose it.
    EXPECT_FALSE(wrapper.CreateNewStream(doc, nullptr, 0, 0, cos.Parse("<< >>"), CosObj{}, -1));
    EXPECT_EQ(wrapper.GetCosObj().id, stream.id);
    ASSERT_NE(QzErrorLog().GetLast(), nullptr);
    EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18017);
}

TEST_F(CosTest, ProcedureStreams)
{
    struct Source {
        int calls = 0;
        // Supplies four bytes on the first call and 0, the end of the data, on the next one.
        static ASInt32 Read(char* buffer, ASInt32, void* client)
        {
            if (static_cast<Source*>(client)->calls++ > 0) return 0;
            std::memcpy(buffer, "data", 4);
            return 4;
        }
    } source;
    CQzASStream stream;
    stream.OpenProc(&Source::Read, &source);
    char bytes[8] = {};
    // Read returns whole elements, not bytes: eight bytes are asked for as four elements of two,
    // and the four bytes available make 2. The buffer starts zeroed, which terminates the string
    // compared next.
    EXPECT_EQ(stream.Read(bytes, 2, 4), 2);
    EXPECT_STREQ(bytes, "data");
    EXPECT_EQ(stream.Read(bytes, 1, 4), 0);
    stream.Close();
    EXPECT_EQ(core.OpenStreams(), 0);
}

TEST_F(CosTest, FilterNamesAndBuffers)
{
    EXPECT_EQ(QzFilterNameAtom(1), QzAtom("FlateDecode"));
    EXPECT_EQ(QzFilterNameAtom(4), QzAtom("RunLengthDecode"));
    // Numbers outside the known filters, on either side, give atom 0 and raise no error.
    EXPECT_EQ(QzFilterNameAtom(5), 0u);
    EXPECT_EQ(QzFilterNameAtom(0), 0u);

    CQzBuffer buffer(8);
    ASSERT_NE(buffer.GetData(), nullptr);
    // The first argument is the offset in the buffer, and the result is the number of bytes moved.
    EXPECT_EQ(buffer.Write(2, "abc", 3), 3);
    char out[3];
    EXPECT_EQ(buffer.Read(2, out, 3), 3);
    EXPECT_EQ(std::string(out, 3), "abc");
    buffer.Free();
    EXPECT_EQ(buffer.GetSize(), 0);
    EXPECT_EQ(buffer.GetData(), nullptr);
}

}  // namespace
