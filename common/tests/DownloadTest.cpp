// Downloads from a loopback server: the file arrives whole, and a failed or cancelled transfer
// leaves nothing behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GUI/CQzFileDownload.h"
#include "GUI/QzDownloadTarget.h"
#include "LoopbackHttpServer.h"
#include "Pump.h"
#include "ScratchFolder.h"

namespace {

class DownloadTest : public ::testing::Test {
protected:
    // A download of the address into the folder under the address's own name.
    std::unique_ptr<CQzFileDownload> Prepare(const std::string& path, std::wstring& target)
    {
        const std::string url = m_server.Url(path);
        int fd = -1;
        // The address is widened character by character, which is enough for plain ASCII. The call
        // creates the file at once and returns its descriptor in fd; target receives the name
        // chosen, which differs from the address's name if that is taken.
        target = QzCreateDownloadTarget(m_folder.Wide(), QzDownloadFileName(std::wstring(url.begin(), url.end())), fd);
        EXPECT_GE(fd, 0);
        return std::make_unique<CQzFileDownload>(url, target, fd);
    }
    size_t FileCount() const
    {
        return std::distance(std::filesystem::directory_iterator(m_folder.Path()), {});
    }

    LoopbackHttpServer m_server;
    ScratchFolder m_folder;
};

}  // namespace

TEST_F(DownloadTest, WritesTheWholeBodyBesideATakenName)
{
    m_folder.Write("data.bin", "older");
    std::wstring target;
    auto download = Prepare("/bytes/300000/data.bin", target);
    EXPECT_EQ(download->Run(), CQzFileDownload::kOk);
    EXPECT_EQ(target, m_folder.Wide("data(1).bin"));
    EXPECT_EQ(m_folder.Read("data(1).bin"), LoopbackHttpServer::Body(300000));
    EXPECT_EQ(m_folder.Read("data.bin"), "older");
    EXPECT_EQ(download->Received(), 300000);
}

TEST_F(DownloadTest, AFailedTransferRemovesItsFile)
{
    std::wstring target;
    // Prepare has already created the target file, so the empty folder below shows that the failed
    // run removed it.
    EXPECT_EQ(Prepare("/404", target)->Run(), CQzFileDownload::kFailed);
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(DownloadTest, ACancelledTransferStopsAndRemovesItsFile)
{
    std::wstring target;
    auto download = Prepare("/stall/1000000/big.bin", target);
    // Run blocks its caller, so Cancel has to come from a second thread, and Received is read
    // there while the transfer is going on.
    std::thread canceller([&] {
        // Once the first bytes are written, as a user would press Cancel mid-way.
        vxtest::PumpUntil([&] { return download->Received() > 0; },
                          [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); });
        download->Cancel();
    });
    EXPECT_EQ(download->Run(), CQzFileDownload::kAborted);
    // The thread uses download by reference and must end before that goes out of scope; destroying
    // a thread still joinable would end the program.
    canceller.join();
    // Confirms that the cancel hit a transfer with bytes already written, not one that had yet to
    // start.
    EXPECT_GT(download->Received(), 0);
    EXPECT_EQ(FileCount(), 0u);
}

TEST_F(DownloadTest, OnlyWebAddressesAreFetched)
{
    m_folder.Write("secret", "x");
    int fd = -1;
    const std::wstring target = QzCreateDownloadTarget(m_folder.Wide(), L"copy", fd);
    const std::string source = "file://" + (m_folder.Path() / "secret").string();
    EXPECT_EQ(CQzFileDownload(source, target, fd).Run(), CQzFileDownload::kFailed);
    // The one file left is "secret"; the target "copy", created before the run, is gone.
    EXPECT_EQ(FileCount(), 1u);
}
