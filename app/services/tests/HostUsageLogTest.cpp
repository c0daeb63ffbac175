// The usage log over the real core: the 140-byte record byte for byte, the action entries, the
// helper stand-in receiving the reports in order, and a helper that takes nothing or is gone
// never holding the program up.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/CPIPLog.h"
#include "FileBytes.h"
#include "services/FileCheckSum.h"
#include "host/HostApplication.h"
#include "HostDocumentsEnvironment.h"
#include "ProgramWindows.h"
#include "TestChildProcess.h"
#include "services/UsageLogChannel.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes RecordBytes()
{
    const auto* begin = reinterpret_cast<const uint8_t*>(&CPIPLog::Record());
    return Bytes(begin, begin + sizeof(PIPLogRecord));
}

int32_t Word(const Bytes& record, size_t offset)
{
    int32_t word;
    std::memcpy(&word, record.data() + offset, sizeof word);
    return word;
}

std::string Text(const Bytes& record, size_t offset, size_t size)
{
    return std::string(reinterpret_cast<const char*>(record.data() + offset), size);
}

// The check sum written out plainly: 16-bit little-endian words added with their carries
// folded back, a last odd byte as a word of its own, then the length.
uint32_t PlainCheckSum(const std::string& bytes)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        uint32_t word = static_cast<uint8_t>(bytes[i]);
        if (i + 1 < bytes.size()) word |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return sum + static_cast<uint32_t>(bytes.size());
}

class UsageLog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        doc = hostdocs::Document("three.pdf", 3);
        pdfPath = hostdocs::PathOf(doc);
    }

    // The records the stand-in wrote, once it wrote `count` of them.
    static std::vector<Bytes> LoggedRecords(const std::string& log, size_t count)
    {
        std::vector<Bytes> records;
        ProgramWindows::WaitUntil([&] {
            records.clear();
            std::ifstream in(log);
            for (std::string line; std::getline(in, line);) {
                const std::string hex = line.substr(line.rfind('\t') + 1);
                Bytes record;
                for (size_t i = 0; i + 1 < hex.size(); i += 2) record.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
                records.push_back(record);
            }
            return records.size() >= count;
        });
        return records;
    }

    static AVDoc doc;
    static std::string pdfPath;
};

AVDoc UsageLog::doc = nullptr;
std::string UsageLog::pdfPath;

TEST_F(UsageLog, AnActionCarriesItsNameCutToSixtyThreeBytesAndTheValueGiven)
{
    CPIPLog::LogAction(std::string(70, 'a').c_str(), 12);
    Bytes record = RecordBytes();
    EXPECT_EQ(Word(record, 68), PIPLogRecord::kAction);
    EXPECT_EQ(Text(record, 72, 64), std::string(63, 'a') + '\0');
    EXPECT_EQ(Word(record, 136), 12);
    // A character is never cut in two.
    CPIPLog::LogAction((std::string(62, 'b') + "\xC3\xA9").c_str(), 3);
    EXPECT_EQ(Text(RecordBytes(), 72, 64), std::string(62, 'b') + std::string(2, '\0'));
    CPIPLog::LogAction(nullptr, 17);
    EXPECT_EQ(Text(RecordBytes(), 72, 8), std::string("Unknown") + '\0');
}

TEST_F(UsageLog, TheEntriesSkipReportsAndLendTheNextActionTheirValue)
{
    VX_ENTRY(gZevaDoriHFT, AVAppSetUsageActionValue_Internal)(5);
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)("Print", 4);
    EXPECT_EQ(Word(RecordBytes(), 136), 5);
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)("Print", 4);
    EXPECT_EQ(Word(RecordBytes(), 136), 4);

    VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(0);
    VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(-3);
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)("Shown", 12);
    EXPECT_EQ(Text(RecordBytes(), 72, 6), std::string("Shown") + '\0');
    VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(2);
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)("Dialog", 12);
    EXPECT_EQ(CPIPLog::StoreAction(PIPLogRecord::kProgramStarted, nullptr), 0);
    EXPECT_EQ(Text(RecordBytes(), 72, 6), std::string("Shown") + '\0');
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)("Closed", 13);
    EXPECT_EQ(Text(RecordBytes(), 72, 7), std::string("Closed") + '\0');
}

TEST_F(UsageLog, AnOpenedDocumentsFactsFillTheRecordByteForByte)
{
    // No helper is known: the report gives its own type back.
    EXPECT_EQ(CPIPLog::StoreAction(PIPLogRecord::kDocOpened, doc), PIPLogRecord::kDocOpened);
    const Bytes record = RecordBytes();
    const std::string file = vxtest::FileBytes(pdfPath);
    EXPECT_EQ(static_cast<uint32_t>(Word(record, 0)), static_cast<uint32_t>(getpid()));
    EXPECT_EQ(static_cast<uint32_t>(Word(record, 8)), PlainCheckSum(file));
    EXPECT_EQ(static_cast<uint32_t>(Word(record, 12)), file.size());
    EXPECT_EQ(Word(record, 16), PIPLogRecord::kLocal);
    EXPECT_EQ(Word(record, 20), 3);
    EXPECT_EQ(record[24], 0);
    EXPECT_EQ(record[25], 0);
    EXPECT_EQ(Text(record, 26, 5), std::string("None") + '\0');
    EXPECT_EQ(Bytes(record.begin() + 44, record.begin() + 68), Bytes(24, 0));
    EXPECT_EQ(Word(record, 68), PIPLogRecord::kDocOpened);
    CPIPLog::StoreAction(PIPLogRecord::kProgramStarted, nullptr);
    EXPECT_EQ(Word(RecordBytes(), 8), 0);
}

TEST_F(UsageLog, TheCheckSumFoldsItsCarriesAndAddsTheLength)
{
    const std::string odd = "\x01\x02\x03";
    EXPECT_EQ(FileCheckSum::Add(0, reinterpret_cast<const unsigned char*>(odd.data()), 3), 0x0204u);
    const std::string path = (hostdocs::Scratch() / "carries.bin").string();
    std::string carries(200001, '\xFF');
    std::ofstream(path, std::ios::binary) << carries;
    EXPECT_EQ(FileCheckSum::Of(path), PlainCheckSum(carries));
    EXPECT_EQ(FileCheckSum::Of((hostdocs::Scratch() / "absent.bin").string()), 0u);
}

const PDStdSecurityData* StandardData(PDDoc)
{
    static PDStdSecurityData data;
    data.hasUserPassword = 1;
    data.hasOwnerPassword = 0;
    data.permissions = -44;
    data.keyLength = 128;
    data.revision = 4;
    data.encryptMetadata = 1;
    data.cryptMethod = 2;
    return &data;
}

Atom StandardHandler(PDDoc)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)("Standard");
}

TEST_F(UsageLog, TheStandardHandlersFactsGoToTheSecurityBlock)
{
    HFT pdModel = gPDModelHFT.table;
    const HFTEntry name = pdModel[PDModel_DocGetSecurityHandlerName_Slot];
    const HFTEntry data = pdModel[PDModel_DocGetSecurityData_Slot];
    pdModel[PDModel_DocGetSecurityHandlerName_Slot] = reinterpret_cast<HFTEntry>(&StandardHandler);
    pdModel[PDModel_DocGetSecurityData_Slot] = reinterpret_cast<HFTEntry>(&StandardData);
    CPIPLog::StoreAction(PIPLogRecord::kDocOpened, doc);
    pdModel[PDModel_DocGetSecurityHandlerName_Slot] = name;
    pdModel[PDModel_DocGetSecurityData_Slot] = data;
    const Bytes record = RecordBytes();
    EXPECT_EQ(Text(record, 26, 9), std::string("Standard") + '\0');
    EXPECT_EQ(record[44], 1);
    EXPECT_EQ(Word(record, 48), 128);
    EXPECT_EQ(Word(record, 52), 4);
    EXPECT_EQ((Bytes{record[56], record[57], record[58]}), (Bytes{1, 1, 0}));
    EXPECT_EQ(Word(record, 60), -44);
    EXPECT_EQ(Word(record, 64), 2);
}

TEST_F(UsageLog, TheReportsReachTheHelperInTheirOrder)
{
    const std::string log = (hostdocs::Scratch() / "PIPLog.txt").string();
    TestChildProcess helper;
    ASSERT_TRUE(helper.Start({std::string(std::getenv("VX_BIN_DIR")) + "/VeloxAssistant", log,
                              UsageLogChannel::SocketPath()},
                             {}));
    ASSERT_TRUE(ProgramWindows::WaitUntil([] { return fs::exists(UsageLogChannel::SocketPath()); }));
    CPIPLog::Connect(true);
    const std::pair<ASInt32, AVDoc> reports[] = {{PIPLogRecord::kProgramStarted, nullptr},
                                                 {PIPLogRecord::kStartupFinished, nullptr},
                                                 {PIPLogRecord::kDocOpened, doc},
                                                 {PIPLogRecord::kDocClosing, doc},
                                                 {PIPLogRecord::kShuttingDown, nullptr}};
    for (const auto& [type, doc] : reports) EXPECT_EQ(CPIPLog::StoreAction(type, doc), CPIPLog::kSent);
    const std::vector<Bytes> records = LoggedRecords(log, 5);
    ASSERT_EQ(records.size(), 5u);
    for (size_t i = 0; i < records.size(); ++i) {
        ASSERT_EQ(records[i].size(), sizeof(PIPLogRecord));
        EXPECT_EQ(Word(records[i], 68), reports[i].first);
    }
    EXPECT_EQ(Word(records[2], 20), 3);
    EXPECT_EQ(static_cast<uint32_t>(Word(records[2], 12)), vxtest::FileBytes(pdfPath).size());
    helper.Stop();
}

TEST_F(UsageLog, AHelperThatTakesNothingOrIsGoneNeverHoldsTheProgramUp)
{
    // A helper that is there but reads nothing: its socket fills, and then reports are dropped
    // at once instead of waiting.
    const std::string path = UsageLogChannel::SocketPath();
    unlink(path.c_str());
    const int stuck = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(stuck, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    CPIPLog::Connect(true);
    int sent = 0, dropped = 0;
    for (int i = 0; i < 20000 && dropped == 0; ++i) {
        const ASInt32 result = CPIPLog::StoreAction(PIPLogRecord::kStartupFinished, nullptr);
        sent += result == CPIPLog::kSent;
        dropped += result == CPIPLog::kDropped;
    }
    EXPECT_GT(sent, 0);
    EXPECT_EQ(dropped, 1);
    CPIPLog::LogAction("Still answering", 4);

    // The helper goes away: reports find no helper and carry on.
    close(stuck);
    unlink(path.c_str());
    EXPECT_EQ(CPIPLog::StoreAction(PIPLogRecord::kShuttingDown, nullptr), PIPLogRecord::kShuttingDown);
    CPIPLog::Connect(true);
    EXPECT_EQ(CPIPLog::StoreAction(PIPLogRecord::kStartupFinished, nullptr), PIPLogRecord::kStartupFinished);
}

// Last: stopping clears the process and window fields for good.
TEST_F(UsageLog, ItsHandlersReportDocumentsAndShutdownUntilItStops)
{
    const uint32_t checkSum = PlainCheckSum(vxtest::FileBytes(pdfPath));
    CPIPLog::Start(reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(Word(RecordBytes(), 4), 0x1234);
    HostApplication& app = TheHostApplication();
    app.BroadcastNotification(AVDocDidOpen_Selector, doc);
    EXPECT_EQ(Word(RecordBytes(), 68), PIPLogRecord::kDocOpened);
    // The front document's check sum is kept without a report.
    CPIPLog::StoreAction(PIPLogRecord::kProgramStarted, nullptr);
    app.BroadcastNotification(FrontDocDidChange_Selector, doc);
    EXPECT_EQ(Word(RecordBytes(), 68), PIPLogRecord::kProgramStarted);
    EXPECT_EQ(static_cast<uint32_t>(Word(RecordBytes(), 8)), checkSum);
    // Closing reports the check sum; when the last document closes, none is left behind.
    hostdocs::SetOpenDocumentCount(2);
    app.BroadcastNotification(AVDocClosing_Selector, doc);
    EXPECT_EQ(Word(RecordBytes(), 68), PIPLogRecord::kDocClosing);
    EXPECT_EQ(static_cast<uint32_t>(Word(RecordBytes(), 8)), checkSum);
    hostdocs::SetOpenDocumentCount(1);
    app.BroadcastNotification(AVDocClosing_Selector, doc);
    EXPECT_EQ(Word(RecordBytes(), 8), 0);
    app.BroadcastNotification(AVAppShuttingDown_Selector);
    EXPECT_EQ(Word(RecordBytes(), 68), PIPLogRecord::kShuttingDown);

    CPIPLog::Stop();
    EXPECT_EQ(Word(RecordBytes(), 0), 0);
    EXPECT_EQ(Word(RecordBytes(), 4), 0);
    app.BroadcastNotification(AVDocDidOpen_Selector, doc);
    EXPECT_EQ(Word(RecordBytes(), 68), PIPLogRecord::kShuttingDown);
}

}  // namespace
