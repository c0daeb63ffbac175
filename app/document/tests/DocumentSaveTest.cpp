// Saving documents: incremental and whole saves, the same file under another name, full disks and
// other failures with their messages, flattened saves, and signed documents.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "document/CVxAVDocSaver.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "HeadlessDocuments.h"
#include "NativePath.h"
#include "ObjectPdf.h"
#include "ProgramStringIds.h"
#include "ReplacedEntry.h"
#include "Converters/CASText2CT.h"
#include "tables/ZevaDoriEntries.h"
#include "host/PlugInTableCells.h"
#include "SigningPlugIn.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/PDModelTable.h"

namespace {

namespace fs = std::filesystem;
using vx::fw::ModuleState;

// The helpers that the saving tests share. Opening, changing and reading back a document come from
// the base, as does the list of recorded alerts.
class DocumentSave : public HeadlessDocuments {
protected:
    // Save As to a path, as if the user had chosen it in the dialog.
    static bool SaveAs(CVxAVDoc& doc, const std::string& path, bool flattened = false)
    {
        // The prompt stands in for the dialog and hands back the given path, whatever name the
        // document proposes. It captures the path by value, so it does not depend on this call's
        // argument still being there.
        doc.SetSaveAsPrompt([path](vx::fw::Document&) { return vx::NativePath::FromBytes(path); });
        if (flattened)
            doc.OnFileSaveAsFlattened();
        else
            doc.OnFileSaveAs();
        // Success is read from the document's name, which moves to the new path when the save went
        // through. Saving to the path the document already has would give true even after a
        // failure, so callers pass a different one.
        return doc.PathName() == vx::NativePath::FromBytes(path);
    }

    // One page with one square annotation that has an appearance.
    std::string AnnotatedPdf(const std::string& name) const
    {
        const std::string path = PathOf(name);
        // Objects are numbered by their place in this list, from 1: "5 0 R" in the annotation is
        // the fifth string, the form that draws the square. Inserting an object in the middle
        // means renumbering the references after it.
        EXPECT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [4 0 R] >>",
                   "<< /Type /Annot /Subtype /Square /Rect [10 10 90 90] /F 4 /AP << /N 5 0 R >> >>",
                   ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 80 80]", "0 0 80 80 re S")}));
        return path;
    }

    // Counts the annotations of the first page in the open document, not in its file. The acquired
    // page is released after the count has been taken.
    static ASInt32 AnnotCount(CVxAVDoc& doc)
    {
        const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc.GetPDDoc(), 0);
        const ASInt32 count = VX_ENTRY(gPDModelHFT, PDModel_PageGetNumAnnots)(page);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        return count;
    }
};

TEST_F(DocumentSave, AnIncrementalSaveKeepsTheOriginalBytesAsItsPrefix)
{
    const std::string path = TextPdf("report.pdf", {"One", "Two"});
    const std::string before = vxtest::FileBytes(path);
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->IsModified());
    Change(*doc, "Revised");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_TRUE(s_alerts.empty());
    EXPECT_FALSE(doc->IsModified());
    const std::string after = vxtest::FileBytes(path);
    // Growth is checked besides the prefix: a save that wrote nothing would also leave the old
    // bytes at the start.
    EXPECT_GT(after.size(), before.size());
    EXPECT_EQ(after.substr(0, before.size()), before);
    Close(doc);
    // The file is read afresh to show that the appended part takes effect and the new title
    // replaces the one in the untouched prefix.
    auto again = Open(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(TitleOf(*again), "Revised");
    Close(again);
}

// The close question as the program's alert asked it, and the answer the user gives.
struct CloseQuestion {
    std::vector<std::wstring> asked;
    ASInt32 answer = 0;
    // Starts true and is only ever narrowed, so a single alert with another icon or other buttons
    // leaves it false until a new CloseQuestion is assigned.
    bool questionWithThreeButtons = true;
};
// Global because the table entry is a plain function pointer, which cannot carry state of its own.
CloseQuestion gCloseQuestion;

ASInt32 AnswerCloseQuestion(AVAlertParams* params)
{
    const CASText2CT text(params->message);
    // A null text is recorded as an empty string, since a std::wstring must not be built from a
    // null pointer. The question still counts as asked.
    gCloseQuestion.asked.push_back(text.Get() ? text.Get() : L"");
    gCloseQuestion.questionWithThreeButtons &=
        params->iconType == kAVAlertIconQuestion && params->buttonSet == kAVAlertButtonsYesNoCancel;
    return gCloseQuestion.answer;
}

TEST_F(DocumentSave, TheCloseQuestionSavesOnYesDropsOnNoAndOtherwiseKeepsTheDocumentOpen)
{
    const ReplacedEntry alert(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertWithParams_Internal_Slot,
                              reinterpret_cast<HFTEntry>(&AnswerCloseQuestion));
    // What an answer has to lead to: 1 saves and lets the document close, 2 lets it close unsaved,
    // and 3 or 0 stops the close with nothing written.
    struct Case {
        ASInt32 answer;
        bool closes;
        bool saved;
    };
    // 0 is an alert closed without a button.
    for (const Case c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, false}, Case{0, false, false}}) {
        // Clears the questions of the round before. The third member is left out and so takes its
        // default, true.
        gCloseQuestion = CloseQuestion{{}, c.answer};
        const std::string path = TextPdf("asked.pdf", {"Asked"});
        const std::string before = vxtest::FileBytes(path);
        auto doc = Open(path);
        ASSERT_TRUE(doc);
        EXPECT_TRUE(doc->SaveModified()) << "an unchanged document closes unasked";
        EXPECT_TRUE(gCloseQuestion.asked.empty());
        Change(*doc, "Asked again");
        EXPECT_EQ(doc->SaveModified(), c.closes) << c.answer;
        // Comparing the whole list also proves that the question came exactly once. The text holds
        // the file's name without its folder.
        EXPECT_EQ(gCloseQuestion.asked, std::vector<std::wstring>{ModuleState::FormatString(287, L"asked.pdf")});
        EXPECT_TRUE(gCloseQuestion.questionWithThreeButtons);
        EXPECT_EQ(vxtest::FileBytes(path) != before, c.saved) << c.answer;
        // Answering no does not clear the modified mark: with answer 2 SaveModified returns true,
        // yet the bytes are the old ones and the document still counts as modified.
        EXPECT_EQ(doc->IsModified(), !c.saved) << c.answer;
        Close(doc);
    }
}

TEST_F(DocumentSave, SavingAsALinkToItsOwnFileSavesThatFileInPlace)
{
    const std::string path = TextPdf("own.pdf", {"Own"});
    const std::string link = PathOf("link.pdf");
    // The two paths differ as text but lead to one file, so comparing names is not enough to see
    // that this Save As targets the document's own file.
    fs::create_symlink(path, link);
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    Change(*doc, "Through the link");
    ASSERT_TRUE(SaveAs(*doc, link));
    EXPECT_TRUE(s_alerts.empty());
    // A save that put a new file at the chosen name would have replaced the link. Reopening by the
    // original path then shows that the change reached the file behind it.
    EXPECT_TRUE(fs::is_symlink(link));
    Close(doc);
    auto reread = Open(path);
    ASSERT_TRUE(reread);
    EXPECT_EQ(TitleOf(*reread), "Through the link");
    Close(reread);
}

TEST_F(DocumentSave, ASaveOntoAFullDiskSaysSoAndChangesNothing)
{
    const std::string path = TextPdf("full.pdf", {"Full", "Disk"});
    const std::string before = vxtest::FileBytes(path);
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    Change(*doc, "Lost?");
    const std::string copy = PathOf("copy.pdf");
    {
        // The limit is half the original's size, so neither a full copy nor the original with an
        // update appended fits. The braces end it before the files are examined and the last save
        // is tried.
        const FileSizeLimit limit(before.size() / 2);
        EXPECT_FALSE(SaveAs(*doc, copy));
        EXPECT_FALSE(doc->DoFileSave());
    }
    const std::wstring wideCopy = vx::NativePath::FromBytes(copy), widePath = vx::NativePath::FromBytes(path);
    // The alerts come in the order of the attempts, and both carry the disk-full text. The first
    // names the copy that was asked for, the second the document's own file.
    ASSERT_EQ(s_alerts.size(), 2u);
    EXPECT_EQ(s_alerts[0], ModuleState::FormatString(78, wideCopy.c_str()));
    EXPECT_EQ(s_alerts[1], ModuleState::FormatString(78, widePath.c_str()));
    EXPECT_EQ(vxtest::FileBytes(path), before);
    EXPECT_FALSE(fs::exists(copy));
    // The failed Save As must not have renamed the document. Its name, its modified mark and the
    // new title all survive, which is what lets the later save succeed.
    EXPECT_EQ(doc->PathName(), widePath);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(TitleOf(*doc), "Lost?");
    // Room again: the same document saves.
    EXPECT_TRUE(doc->DoFileSave());
    Close(doc);
}

TEST_F(DocumentSave, EachWriteFailureNamesItsCause)
{
    const std::wstring path = L"/docs/a.pdf";
    // Pairs an error code with the number of its text. The two not-found errors share 79, and the
    // last two codes have no text of their own and end at 84.
    const std::pair<ASErrorCode, int> cases[] = {
        {kVxErrAccessDenied, 77},   {kVxErrDiskFull, 78},       {kVxErrPathNotFound, 79},
        {kVxErrFileNotFound, 79},   {kVxErrFileChanged, 86},    {kVxErrSaveNotReadable, 91},
        {kVxErrSharingViolation, 83}, {kVxErrSaveRestricted, 95}, {VxErrorCode(kVxErrSysOS, 99), 84},
        {VxErrorCode(5, 1), 84},
    };
    for (const auto& [code, id] : cases) {
        // Text 84 also takes the error code as a number, so it is formatted with one argument more
        // than the others.
        const std::wstring expected = id == 84 ? ModuleState::FormatString(id, path.c_str(), unsigned(code))
                                               : ModuleState::FormatString(id, path.c_str());
        // Guards the comparison below: if a text were missing or had no place for the path, both
        // sides could agree on a useless message.
        EXPECT_NE(expected.find(path), std::wstring::npos) << "text " << id << " names the document";
        EXPECT_EQ(CVxAVDocSaver::WriteFailureMessage(code, path), expected) << std::hex << code;
    }
}

TEST_F(DocumentSave, AVanishedFolderOrAFileChangedElsewhereStopsTheSave)
{
    const std::string path = TextPdf("moved.pdf", {"Moved"});
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    Change(*doc);
    // The folder "gone" is not created, so the target has no parent folder to be written into.
    const std::string gone = PathOf("gone/copy.pdf");
    EXPECT_FALSE(SaveAs(*doc, gone));
    // Writes a different PDF under the same name while the document is open. What lies on disk is
    // then no longer the file that was opened, and saving over it would lose the other content.
    TextPdf("moved.pdf", {"Replaced by another program"});
    const std::string replaced = vxtest::FileBytes(path);
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(vxtest::FileBytes(path), replaced);
    const std::wstring wideGone = vx::NativePath::FromBytes(gone), widePath = vx::NativePath::FromBytes(path);
    EXPECT_EQ(s_alerts, (std::vector<std::wstring>{ModuleState::FormatString(79, wideGone.c_str()),
                                                   ModuleState::FormatString(86, widePath.c_str())}));
    Close(doc);
}

TEST_F(DocumentSave, AFlattenedSaveThatFailsLeavesTheDocumentAsItWas)
{
    auto doc = Open(AnnotatedPdf("form.pdf"));
    ASSERT_TRUE(doc);
    ASSERT_EQ(AnnotCount(*doc), 1);
    // Flattening removes the annotation from the open document, so a failed write has to bring it
    // back: the count must be 1 again and the document must not count as modified.
    EXPECT_FALSE(SaveAs(*doc, PathOf("gone/flat.pdf"), true));
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(AnnotCount(*doc), 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromBytes(PathOf("form.pdf")));

    const std::string flat = PathOf("flat.pdf");
    ASSERT_TRUE(SaveAs(*doc, flat, true));
    // After a successful save the open document is itself the flattened one. The source file,
    // reopened further down, still has its annotation.
    EXPECT_EQ(AnnotCount(*doc), 0);
    Close(doc);
    auto saved = Open(flat);
    ASSERT_TRUE(saved);
    EXPECT_EQ(AnnotCount(*saved), 0);
    Close(saved);
    auto original = Open(PathOf("form.pdf"));
    ASSERT_TRUE(original);
    EXPECT_EQ(AnnotCount(*original), 1);
    Close(original);
}

TEST_F(DocumentSave, ASignedDocumentSavedElsewhereIsItsFileWithAnAppendedUpdate)
{
    // The PDF is a plain text page; it is this plug-in that makes it count as signed, so it has to
    // live until the last save.
    const SigningPlugIn digSig;
    const std::string path = TextPdf("signed.pdf", {"Signed"});
    const std::string original = vxtest::FileBytes(path);
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    Change(*doc, "Signed copy");
    const std::string copy = PathOf("copy.pdf");
    EXPECT_TRUE(SaveAs(*doc, copy));
    Close(doc);
    const std::string written = vxtest::FileBytes(copy);
    EXPECT_GT(written.size(), original.size());
    // A signature covers bytes of the file at fixed positions, so the copy must begin with the
    // original unchanged and carry the new title in what follows.
    EXPECT_EQ(written.substr(0, original.size()), original);
    EXPECT_EQ(vxtest::FileBytes(path), original);

    // Under another name of its own file it is saved in place, appended to.
    const std::string link = PathOf("link.pdf");
    fs::create_symlink(path, link);
    auto own = Open(path);
    ASSERT_TRUE(own);
    // The first half left the source file untouched, so `original` still serves as the expected
    // prefix here.
    Change(*own, "In place");
    EXPECT_TRUE(SaveAs(*own, link));
    Close(own);
    const std::string inPlace = vxtest::FileBytes(path);
    EXPECT_GT(inPlace.size(), original.size());
    EXPECT_EQ(inPlace.substr(0, original.size()), original);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(s_alerts.empty());
}

// A "DigSig" plug-in that cannot tell whether the document is signed: the save fails and says so,
// rather than writing a full save that would break a signature.
TEST_F(DocumentSave, ASaveWhoseSignatureCheckFailsWritesNothing)
{
    // The argument makes the plug-in's signature check fail, unlike the default used in the test
    // before.
    const SigningPlugIn digSig(true);
    const std::string path = TextPdf("unknown.pdf", {"Signed?"});
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    Change(*doc, "Changed");
    const std::string copy = PathOf("unknown-copy.pdf");
    EXPECT_FALSE(SaveAs(*doc, copy));
    EXPECT_FALSE(fs::exists(copy));
    const std::wstring wideCopy = vx::NativePath::FromBytes(copy);
    EXPECT_EQ(s_alerts, (std::vector<std::wstring>{ModuleState::FormatString(
                            ProgramStringIds::kSaveContactSupport, wideCopy.c_str(), static_cast<unsigned>(kVxErrGeneral))}));
    EXPECT_EQ(doc->IsModified(), 1);
    Close(doc);
}

// A "Redact" plug-in that says every document holds applied redactions and lets every save go.
class RedactingPlugIn {
public:
    // The table points into this object, so the destructor has to clear it before the member goes.
    // The member is filled before the constructor's body runs.
    RedactingPlugIn() { gRedactHFT.table = m_table; }
    ~RedactingPlugIn() { gRedactHFT.table = nullptr; }

private:
    static ASBool AllowsSave(AVDoc) { return 1; }
    static ASBool Applied(PDDoc) { return 1; }
    // The position in the array is the entry's slot: the two answers sit at 2 and 3. Slots 0 and 1
    // are null and must not be called while this plug-in is in place.
    HFTEntry m_table[4] = {nullptr, nullptr, reinterpret_cast<HFTEntry>(&AllowsSave), reinterpret_cast<HFTEntry>(&Applied)};
};

// Save on a redacted document is a Save As that proposes the redacted name; the close's save
// writes there at once. The unredacted file is never replaced.
TEST_F(DocumentSave, ARedactedDocumentIsSavedUnderTheRedactedNameOnly)
{
    const RedactingPlugIn redact;
    // The upper-case extension is deliberate: "contract.PDF" has to become
    // "contract_redacted.pdf", with the suffix before the extension and the extension in lower
    // case.
    const std::string path = TextPdf("contract.PDF", {"Secret"});
    const std::string original = vxtest::FileBytes(path);
    auto doc = Open(path);
    ASSERT_TRUE(doc);
    Change(*doc, "Redacted");
    std::wstring proposed;
    // Accepts what is proposed by returning the document's current name. That name already has the
    // suffix when the prompt runs, which is how the test sees the proposal.
    doc->SetSaveAsPrompt([&proposed](vx::fw::Document& d) {
        proposed = d.PathName();
        return proposed;
    });
    doc->OnFileSave();
    const std::string redacted = PathOf("contract_redacted.pdf");
    EXPECT_EQ(proposed, vx::NativePath::FromBytes(redacted));
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromBytes(redacted));
    EXPECT_EQ(vxtest::FileBytes(path), original);
    EXPECT_TRUE(fs::exists(redacted));

    doc->EnsureRedactedSuffix();
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromBytes(redacted)) << "a redacted name is not changed again";
    Close(doc);

    const std::string folder = PathOf("v1.2");
    fs::create_directories(folder);
    // The name has no extension, so the last dot of the path is in "v1.2". Cutting there would
    // give "v1_redacted.pdf"; the right result is "v1.2/notes_redacted.pdf".
    const std::string plain = folder + "/notes";
    fs::copy_file(path, plain);
    // This document gets no prompt: the save made while closing has to pick the redacted name
    // without asking for one.
    auto other = Open(plain);
    ASSERT_TRUE(other);
    Change(*other, "Closed");
    gCloseQuestion = CloseQuestion{{}, 1};
    {
        const ReplacedEntry yes(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertWithParams_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&AnswerCloseQuestion));
        EXPECT_TRUE(other->SaveModified());
    }
    EXPECT_TRUE(fs::exists(plain + "_redacted.pdf")) << "a dot in a folder's name stays";
    EXPECT_EQ(vxtest::FileBytes(plain), original);
    Close(other);
}

}  // namespace
