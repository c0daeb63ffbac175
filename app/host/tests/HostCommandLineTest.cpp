// The command line: switches in any letter case with the last mode winning, quoting that
// carries any file name across the hand-over, files made absolute for another process, and
// what each mode does with the plug-in tables that exist (and without them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CVxAVCommandLine.h"
#include "host/CVxDocManager.h"
#include "host/CommandLineText.h"
#include "HostCore.h"
#include "host/ParsedCommandLine.h"
#include "host/PlugInTableCells.h"
#include "tables/CoreTable.h"
#include "tables/PlugInTableEntries.h"
#include "VxErrors.h"
#include "VxTableCells.h"

namespace {

using Mode = ParsedCommandLine::Mode;
using Arguments = std::vector<std::wstring>;

// Each row is parsed on its own and all six results are compared, so a switch that leaks into a
// neighbouring flag or into the file list shows up too.
TEST(CommandLine, SwitchesModesModifiersAndFiles)
{
    struct Case {
        Arguments arguments;
        Mode mode;
        // Raised by "/o", "/ins=BEFORE", "/temp" and "/h" in that order; "/ins=after" leaves
        // before false, the same as no position at all.
        bool open, before, temporary, noDialog;
        Arguments files;
    };
    // The first argument is the program and never counts as a file, and an empty argument is
    // dropped: "a.pdf", "", "B.PDF" gives two files. In "/m a /w b" the later switch decides the
    // mode, yet both files stay in the list. A modifier counts wherever it stands, as with "/o"
    // after the files of "/ins=BEFORE".
    const Case cases[] = {
        {{L"prog"}, Mode::None, false, false, false, false, {}},
        {{L"prog", L"a.pdf", L"", L"B.PDF"}, Mode::None, false, false, false, false, {L"a.pdf", L"B.PDF"}},
        {{L"prog", L"/C", L"x.doc"}, Mode::Create, false, false, false, false, {L"x.doc"}},
        {{L"prog", L"/cv", L"/o", L"x.doc"}, Mode::Create, true, false, false, false, {L"x.doc"}},
        {{L"prog", L"/m", L"a", L"/w", L"b"}, Mode::ExportW, false, false, false, false, {L"a", L"b"}},
        {{L"prog", L"/R"}, Mode::ExportR, false, false, false, false, {}},
        {{L"prog", L"/ins=BEFORE", L"t.pdf", L"s.pdf", L"/o"}, Mode::Insert, true, true, false, false, {L"t.pdf", L"s.pdf"}},
        {{L"prog", L"/ins=after", L"t.pdf", L"s.pdf"}, Mode::Insert, false, false, false, false, {L"t.pdf", L"s.pdf"}},
        {{L"prog", L"/fdf", L"f.fdf"}, Mode::Fdf, false, false, false, false, {L"f.fdf"}},
        {{L"prog", L"/drop", L"a.pdf"}, Mode::Drop, false, false, false, false, {L"a.pdf"}},
        {{L"prog", L"/rm"}, Mode::Restart, false, false, false, false, {}},
        {{L"prog", L"a.pdf", L"/temp"}, Mode::None, false, false, true, false, {L"a.pdf"}},
        {{L"prog", L"/p", L"/h", L"a.pdf"}, Mode::Print, false, false, false, true, {L"a.pdf"}},
        {{L"prog", L"/PT", L"a.pdf", L"HP"}, Mode::PrintTo, false, false, false, false, {L"a.pdf", L"HP"}},
        // Only whole arguments are switches.
        {{L"prog", L"/pdf", L"/p2", L"-p"}, Mode::None, false, false, false, false, {L"/pdf", L"/p2", L"-p"}},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine line = ParsedCommandLine::Parse(c.arguments);
        // Names the failing row by its first argument after the program; the row with the program
        // alone has none, hence the size check.
        SCOPED_TRACE(testing::PrintToString(c.arguments.size() > 1 ? c.arguments[1] : L""));
        EXPECT_EQ(line.mode, c.mode);
        EXPECT_EQ(line.open, c.open);
        EXPECT_EQ(line.before, c.before);
        EXPECT_EQ(line.temporary, c.temporary);
        EXPECT_EQ(line.noDialog, c.noDialog);
        EXPECT_EQ(line.files, c.files);
    }
}

TEST(CommandLine, AnyArgumentSurvivesJoiningAndSplitting)
{
    // The hard cases are backslashes next to quotes. "\\server\share dir\" has a space and ends in
    // a backslash, so if it were wrapped in quotes without care, its last backslash would escape
    // the closing quote and swallow the next argument. The empty string must come back as an
    // argument of its own.
    const Arguments arguments = {L"/usr/bin/VeloxPDF",
                                 L"/tmp/b \"x\" y.pdf",
                                 L"",
                                 L"tab\there",
                                 L"back\\slash\\",
                                 L"quote\\\"after backslash",
                                 L"\\\\server\\share dir\\",
                                 L"\"",
                                 L"plain",
                                 std::wstring(L"caf\u00e9 \u4e2d\U0001F600.pdf")};
    EXPECT_EQ(CommandLineText::Split(CommandLineText::Join(arguments)), arguments);
    // Splitting text that Join did not write: runs of blanks and tabs separate once, a backslashed
    // quote is a plain character, a pair of quotes is an empty argument, and the trailing blank
    // adds nothing.
    EXPECT_EQ(CommandLineText::Split(L"  a   \"b c\"\td\\\"e \"\" "), (Arguments{L"a", L"b c", L"d\"e", L""}));
}

TEST(CommandLine, ALimitLeavesOutWholeArgumentsOnly)
{
    // A limit equal to the full length still keeps everything, so it is inclusive. One character
    // less drops the whole last argument, because a shortened file name would point to another
    // file.
    const Arguments arguments = {L"prog", L"first.pdf", L"a much longer second name.pdf"};
    const std::wstring all = CommandLineText::Join(arguments);
    EXPECT_EQ(CommandLineText::Split(CommandLineText::Join(arguments, all.size())), arguments);
    EXPECT_EQ(CommandLineText::Split(CommandLineText::Join(arguments, all.size() - 1)),
              (Arguments{L"prog", L"first.pdf"}));
}

TEST(CommandLine, FilesBecomeAbsoluteForTheFirstInstance)
{
    // Switches pass through as typed, "../b.pdf" is resolved against the folder to
    // /home/user/b.pdf, and paths that are already absolute or are web addresses stay untouched.
    EXPECT_EQ(ParsedCommandLine::WithAbsoluteFiles({L"prog", L"/O", L"a.pdf", L"../b.pdf", L"/abs/c.pdf",
                                                    L"http://host/d.pdf"},
                                                   L"/home/user/docs"),
              (Arguments{L"prog", L"/O", L"/home/user/docs/a.pdf", L"/home/user/b.pdf", L"/abs/c.pdf",
                         L"http://host/d.pdf"}));
    // The printer of "/pt" is no file.
    EXPECT_EQ(ParsedCommandLine::WithAbsoluteFiles({L"prog", L"/pt", L"a.pdf", L"HP", L"b.pdf"}, L"/w"),
              (Arguments{L"prog", L"/pt", L"/w/a.pdf", L"HP", L"/w/b.pdf"}));
}

// The document manager of these tests: it records what it is asked to open.
class RecordingDocuments : public CVxDocManager {
public:
    // Returns null each time, yet the tests below still expect 0 for a PDF, so the answer of
    // Process does not hang on a document really being opened.
    vx::fw::Document* OpenDocument(const std::wstring& path, bool) override
    {
        opened.push_back(path);
        return nullptr;
    }
    Arguments opened;
};

struct PlugInCalls {
    std::vector<std::string> calls;
};
// The table entries are plain functions without a context argument, so they reach the record of
// the running test through this pointer. It is set only between SetUp and TearDown.
PlugInCalls* gCalls = nullptr;

// Commas without spaces join the names, as in "a.pdf,b.pdf". Each wide character is narrowed to a
// char, which suits only the ASCII names used here.
std::string Joined(const wchar_t* const* files, ASInt32 count)
{
    std::string text;
    for (ASInt32 i = 0; i < count; ++i) text += (i ? "," : "") + std::string(files[i], files[i] + std::wcslen(files[i]));
    return text;
}

// The text shows which optional parts arrived: "print a.pdf,b.pdf dialog on HP LaserJet" means a
// nonzero dialog flag and a printer. A null printer leaves out the " on " part.
ASInt32 PrintFiles(const wchar_t* const* files, ASInt32 count, ASBool dialog, const wchar_t* printer)
{
    gCalls->calls.push_back("print " + Joined(files, count) + (dialog ? " dialog" : "") +
                            (printer ? " on " + Joined(&printer, 1) : ""));
    return 1;
}

void ExportW(const wchar_t* const* files, ASInt32 count)
{
    gCalls->calls.push_back("export W " + Joined(files, count));
}

void CreateFromFiles(const wchar_t* const* files, ASInt32 count, ASInt32, ASInt32, ASInt32, ASInt32)
{
    gCalls->calls.push_back("combine " + Joined(files, count));
}

// The null result plays a plug-in that was asked but made no document.
PDDoc CreateFromFile(const wchar_t* path, ASInt32)
{
    gCalls->calls.push_back("create " + Joined(&path, 1));
    return nullptr;
}

// Raises through the core's own table, so the host meets the failure as a core error; the core
// must therefore be started before one of these entries runs.
void Raise() { VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, __func__); }
ASInt32 RaisingPrint(const wchar_t* const*, ASInt32, ASBool, const wchar_t*) { Raise(); return 0; }
void RaisingExport(const wchar_t* const*, ASInt32) { Raise(); }
void RaisingCombine(const wchar_t* const*, ASInt32, ASInt32, ASInt32, ASInt32, ASInt32) { Raise(); }

// SetUp only fills the fixture's private tables. A test sees the plug-ins once PlugInsPresent or
// PlugInsRaise points the global cells at them; without either call it runs as if none were
// loaded.
class CommandLineActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCalls = &recorded;
        // The cast drops the signature and the caller casts it back from the slot, so each
        // function must match the parameters of its slot exactly; the compiler cannot check it.
        m_print[Print_PrintFiles_Slot] = reinterpret_cast<HFTEntry>(&PrintFiles);
        m_export[ExportPDF_ExportFilesW_Slot] = reinterpret_cast<HFTEntry>(&ExportW);
        m_create[CreatePDF_CreateFromFiles_Slot] = reinterpret_cast<HFTEntry>(&CreateFromFiles);
        m_create[CreatePDF_CreateFromFile_Slot] = reinterpret_cast<HFTEntry>(&CreateFromFile);
    }
    void TearDown() override
    {
        // The cells are global but the tables live in the fixture, so they are emptied here;
        // otherwise the next test would find pointers into a destroyed object.
        gPrintHFT = gExportPDFHFT = gCreatePDFHFT = HFTCell{};
        gCalls = nullptr;
    }
    void PlugInsPresent()
    {
        gPrintHFT.table = m_print;
        gExportPDFHFT.table = m_export;
        gCreatePDFHFT.table = m_create;
    }
    void PlugInsRaise()
    {
        PlugInsPresent();
        m_print[Print_PrintFiles_Slot] = reinterpret_cast<HFTEntry>(&RaisingPrint);
        // Both export slots share one function, since "/r" and "/w" must fail alike.
        // CreateFromFile keeps its recording version.
        m_export[ExportPDF_ExportFilesW_Slot] = m_export[ExportPDF_ExportFilesR_Slot] =
            reinterpret_cast<HFTEntry>(&RaisingExport);
        m_create[CreatePDF_CreateFromFiles_Slot] = reinterpret_cast<HFTEntry>(&RaisingCombine);
    }
    // A new command line object for each call keeps one run from influencing the next, while
    // documents and recorded collect over the whole test.
    ASInt32 Process(const Arguments& arguments) { return CVxAVCommandLine(documents).Process(arguments); }

    // Members are built in the order of declaration, so the core is running before the document
    // manager is made.
    HostCore& core = HostCore::Started();
    RecordingDocuments documents;
    PlugInCalls recorded;

private:
    // Slots that are not filled stay null. The sizes must exceed the highest slot set in SetUp and
    // PlugInsRaise.
    HFTEntry m_print[8] = {};
    HFTEntry m_export[4] = {};
    HFTEntry m_create[4] = {};
};

TEST_F(CommandLineActions, FilesOpenByTheirExtensionAndTheResultTellsTheirKinds)
{
    PlugInsPresent();
    struct Case {
        Arguments arguments;
        ASInt32 result;
    };
    // The answer is 0 when there are only PDFs or no files, 1 when there are only other files and
    // -1 for a mix; "/drop" without a file also gives -1.
    for (const Case& c : {Case{{L"prog"}, 0}, Case{{L"prog", L"a.PDF"}, 0}, Case{{L"prog", L"w.doc"}, 1},
                          Case{{L"prog", L"a.pdf", L"w.doc"}, -1}, Case{{L"prog", L"w.doc", L"x.xls"}, 1},
                          Case{{L"prog", L"/drop"}, -1}, Case{{L"prog", L"/drop", L"a.pdf"}, 0}})
        EXPECT_EQ(Process(c.arguments), c.result) << testing::PrintToString(c.arguments);
    // The plug-in made nothing and tells the user itself.
    EXPECT_TRUE(CVxAVCommandLine::CreatePDFFromFile(L"w.doc", 0, true));
    // One PDF each from the second, fourth and last rows; w.doc is absent, as the create entry
    // took it.
    EXPECT_EQ(documents.opened, (Arguments{L"a.PDF", L"a.pdf", L"a.pdf"}));
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"create w.doc", "create w.doc", "create w.doc",
                                                        "create x.xls", "create w.doc"}));
}

TEST_F(CommandLineActions, BatchSwitchesGoToThePlugInTables)
{
    PlugInsPresent();
    EXPECT_EQ(Process({L"prog", L"/p", L"/h", L"a.pdf", L"b.pdf"}), 0);
    EXPECT_EQ(Process({L"prog", L"/pt", L"a.pdf", L"HP LaserJet", L"b.pdf"}), 0);
    // With one argument after "/pt" there is no printer, so nothing is printed and the answer is
    // still 0.
    EXPECT_EQ(Process({L"prog", L"/pt", L"a.pdf"}), 0);
    EXPECT_EQ(Process({L"prog", L"/m", L"a.doc", L"/w", L"b.doc"}), 1);
    EXPECT_EQ(Process({L"prog", L"/M", L"a.doc", L"b.doc"}), -1);
    // Five runs but four entries, the incomplete "/pt" having left none. Only "/h" takes the
    // dialog away, and "/m" followed by "/w" exports instead of combining.
    EXPECT_EQ(recorded.calls, (std::vector<std::string>{"print a.pdf,b.pdf", "print a.pdf,b.pdf dialog on HP LaserJet",
                                                        "export W a.doc,b.doc", "combine a.doc,b.doc"}));
    EXPECT_TRUE(documents.opened.empty());
}

// A plug-in that fails a batch job costs a logged block, never the program: each switch still
// answers as usual.
TEST_F(CommandLineActions, APlugInFailingABatchJobIsLoggedAndTheSwitchAnswersAsUsual)
{
    PlugInsRaise();
    // The log belongs to the one core shared by all tests, so it is emptied before the count
    // below.
    core.Reset();
    const std::pair<Arguments, ASInt32> cases[] = {{{L"prog", L"/p", L"a.pdf"}, 0},
                                                   {{L"prog", L"/pt", L"a.pdf", L"HP LaserJet"}, 0},
                                                   {{L"prog", L"/w", L"a.doc"}, 1},
                                                   {{L"prog", L"/r", L"a.doc"}, 1},
                                                   {{L"prog", L"/m", L"a.doc", L"b.doc"}, -1}};
    for (const auto& [arguments, result] : cases) EXPECT_EQ(Process(arguments), result) << testing::PrintToString(arguments);
    // One block for each case: a failure is neither lost nor logged twice.
    EXPECT_EQ(core.log.size(), std::size(cases));
    // The next test expects an empty log and does not reset it itself.
    core.Reset();
}

TEST_F(CommandLineActions, WithoutThePlugInsTheSwitchesDoNothingButAnswerAsUsual)
{
    EXPECT_EQ(Process({L"prog", L"/p", L"a.pdf"}), 0);
    EXPECT_EQ(Process({L"prog", L"/w", L"a.doc"}), 1);
    EXPECT_EQ(Process({L"prog", L"/c", L"a.doc"}), 1);
    EXPECT_EQ(Process({L"prog", L"w.doc"}), 1);
    // False means there was no table to ask, unlike the true expected above when the plug-in was
    // asked and made nothing.
    EXPECT_FALSE(CVxAVCommandLine::CreatePDFFromFile(L"w.doc", 0, true));
    // Nothing converts the named file: the document manager tries it, and says so when it is no PDF.
    EXPECT_EQ(documents.opened, (Arguments{L"w.doc"}));
    EXPECT_TRUE(recorded.calls.empty());
    EXPECT_TRUE(core.log.empty());
}

}  // namespace
