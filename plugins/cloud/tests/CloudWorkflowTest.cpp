// The workflow's wire side: the multipart body, the status, upload and file requests against the
// fake service, and what their completions tell the workflow's dialogs.
#include <gtest/gtest.h>

#include <fstream>

#include "cloud/Common/CloudMultipart.h"
#include "CloudServiceFixture.h"
#include "CloudStringIds.h"
#include "NativePath.h"
#include "RecordingWorkflowWindow.h"

namespace {

// Distinct values, so that a swapped form field shows up in the golden body. The address is where
// the form goes and does not appear in it.
const S3UploadInfo kInfo{L"AK", L"GUID-1", L"POLICY", L"SIG", L"http://storage.example/upload"};

TEST(CloudMultipartBody, GoldenBody)
{
    // The value is written as upper-case hexadecimal between dashes: 0x1A2B gives 1A2B.
    const std::string candidate = CloudMultipart::Candidate(0x1A2B);
    EXPECT_EQ(candidate, "------VeloxBoundary1A2B------");
    // The header parameter is the candidate without two dashes at either end. Multipart puts two
    // dashes before the parameter to separate parts and two more after it to close, so the full
    // candidate is the closing delimiter itself.
    EXPECT_EQ(CloudMultipart::BoundaryParameter(candidate), "----VeloxBoundary1A2B----");
    // The length is passed because the bytes include a NUL, which would otherwise end the string:
    // 4 for %PDF, 2 for the line break, then 00 and FF make 8.
    const std::string file("%PDF\r\n\0\xff", 8);
    const std::string d = "------VeloxBoundary1A2B----";
    // Builds one form field followed by the delimiter after it. The final field passes the
    // candidate, which closes the body, while the others pass d.
    auto field = [&](const char* name, const char* value, const std::string& end) {
        return std::string("\r\nContent-Disposition: form-data; name=\"") + name + "\"\r\n\r\n" + value + "\r\n" + end;
    };
    const std::string expected =
        "\r\n" + d + field("key", "GUID-1", d) + field("Content-Type", ".pdf", d) + field("AWSAccessKeyId", "AK", d) +
        field("policy", "POLICY", d) + field("signature", "SIG", d) + field("acl", "private", d) +
        field("success_action_status", "200", d) + field("docId", "0", d) +
        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.pdf\" \r\nContent-Type: application/pdf\r\n\r\n" +
        file + "\r\n" + d + field("email", "ada@mail.example", d) + field("filename", "a.pdf", candidate);
    // Order is part of the contract: the storage fields come before the file, and email and
    // filename follow it.
    EXPECT_EQ(CloudMultipart::Body(candidate, kInfo, "ada@mail.example", "a.pdf", file), expected);
}

TEST(CloudMultipartBody, BoundaryAbsentFromTheFile)
{
    // The random source is replaced by this list, so the test knows which candidate belongs to
    // which draw.
    const uint64_t values[] = {0x123456789ABCDEF0, 0xFEDCBA9876543210};
    const std::string taken = CloudMultipart::Candidate(values[0]).substr(0, CloudMultipart::kTestedLength);
    size_t next = 0;
    // The file contains the tested part of the first candidate, so that one is rejected and a
    // second value is drawn.
    EXPECT_EQ(CloudMultipart::BoundaryFor("xx" + taken + "yy", [&] { return values[next++]; }),
              CloudMultipart::Candidate(values[1]));
    next = 0;
    EXPECT_EQ(CloudMultipart::BoundaryFor(taken.substr(0, 31), [&] { return values[next++]; }),
              CloudMultipart::Candidate(values[0]))
        << "a file shorter than the tested length takes the first";
}

// Sends single workflow requests with no CloudWorkflow running. Recording windows take the places
// of the three dialogs, so a test can read what a completion told them.
class CloudWorkflowRequests : public CloudServiceFixture {
protected:
    void SetUp() override
    {
        CloudServiceFixture::SetUp();
        // Plain pointers to members of this fixture. TearDown has to null them, because the
        // service belongs to the base class and outlives these windows.
        Service().WorkflowDialogs().upload = &upload;
        Service().WorkflowDialogs().progress = &progress;
        Service().WorkflowDialogs().success = &success;
    }
    void TearDown() override
    {
        Service().WorkflowDialogs().upload = Service().WorkflowDialogs().progress = Service().WorkflowDialogs().success =
            nullptr;
    }

    // The tests read the recorded results straight after this returns, so the reply must have been
    // handled by then.
    bool AskStatus() { return Service().SendRequest(false, kCloudUserStatus, L"username=ada"); }
    // Both arguments are pasted into the JSON as they stand: remaining goes in unquoted and so has
    // to be a number, and signature lands inside quotes. The upload address leads to the fake's
    // storage listener.
    void ReplyStatus(const std::string& remaining, const std::string& signature)
    {
        fake.Reply("POST", "/v1/user/status", 200,
                   R"({"status":"200","docsRemaining":)" + remaining +
                       R"(,"accountType":"BASIC","s3uploadInfo":{"accessKey":"k","guid":"g","policy":"p","signature":")" +
                       signature + R"(","uploadUrl":")" + fake.StorageUrl() + R"(/upload"}})");
    }
    std::string WriteFile(const std::string& bytes)
    {
        // Quotes and non-ASCII letters test the name in the multipart header, where quotes would
        // end the filename early.
        const std::string path = (home.Path() / "Report \"Q3\" caf\u00E9-\u65E5\u672C.pdf").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Keeps the order of arrival, so back() on the result is the latest request to that listener.
    static std::vector<ReceivedRequest> On(const std::vector<ReceivedRequest>& requests, const std::string& listener)
    {
        std::vector<ReceivedRequest> found;
        for (const ReceivedRequest& r : requests)
            if (r.listener == listener) found.push_back(r);
        return found;
    }

    RecordingWorkflowWindow upload{true};
    RecordingWorkflowWindow progress{true};
    RecordingWorkflowWindow success{false};
};

TEST_F(CloudWorkflowRequests, StatusRepliesReachTheUploadDialog)
{
    // An empty signature is accepted here because nothing can be uploaded anyway. With 2 left,
    // below, the same empty signature makes the request fail, cancels the dialog and shows a
    // message.
    ReplyStatus("0", "");
    EXPECT_TRUE(AskStatus()) << "none left needs no storage form";
    EXPECT_EQ(upload.statuses, std::vector<int>{0});

    ReplyStatus("2", "");
    EXPECT_FALSE(AskStatus());
    EXPECT_EQ(upload.commands, std::vector<int>{kCloudDialogCancel});
    ASSERT_EQ(ui.errorDialogs.size(), 1u);
    EXPECT_EQ(ui.errorDialogs[0].text, ui.String(CloudStringIds::kAccountCheckFailed));

    // The HTTP status is 200 and the refusal is in the body. It asks for a new login instead of
    // showing an error, so the count of error dialogs stays at 1.
    fake.Reply("POST", "/v1/user/status", 200, R"({"status":"400","summary":"INVALID_EMAIL_ADDRESS"})");
    EXPECT_FALSE(AskStatus());
    EXPECT_EQ(upload.commands.back(), kCloudRelogin);
    EXPECT_EQ(ui.errorDialogs.size(), 1u);
}

TEST_F(CloudWorkflowRequests, ShareUploadsTheExactFileThenNamesTheSharePage)
{
    // The status request has to come first, because its reply carries the storage form that the
    // upload sends.
    ReplyStatus("5", "s");
    ASSERT_TRUE(AskStatus());
    // Set by hand, since no CloudWorkflow runs here; it decides which page the success dialog is
    // given.
    Service().SetCurrentWorkflow(kCloudShare);
    // Every byte but NUL, which the fake's request log cannot carry.
    std::string bytes = "%PDF-1.4\n";
    // The counter is an int because an 8-bit one could not reach 256. The 9 header bytes and 255
    // values make a file of 264 bytes.
    for (int c = 1; c < 256; ++c) bytes += static_cast<char>(c);
    const std::string path = WriteFile(bytes);
    Service().SendRequest(false, kCloudUpload, vx::NativePath::FromBytes(path));

    const std::vector<ReceivedRequest> requests = fake.Requests();
    const auto stored = On(requests, "storage");
    ASSERT_EQ(stored.size(), 1u);
    const std::string type = stored[0].Header("Content-Type");
    const std::string prefix = "multipart/form-data; Boundary=";
    ASSERT_TRUE(type.starts_with(prefix)) << type;
    // Rebuilds the delimiter from the boundary announced in the header, so header and body are
    // checked against each other.
    const std::string d = "--" + type.substr(prefix.size());
    const std::string& body = stored[0].body;
    EXPECT_TRUE(body.starts_with("\r\n" + d));
    EXPECT_TRUE(body.ends_with(d + "--"));
    // Searching from the previous match makes the loop check the order of the fields as well as
    // their presence.
    size_t at = 0;
    for (const char* part : {"\"key\"", "\"Content-Type\"", "\"AWSAccessKeyId\"", "\"policy\"", "\"signature\"",
                             "\"acl\"", "\"success_action_status\"", "\"docId\"", "\"file\"", "\"email\"", "\"filename\""}) {
        const size_t found = body.find(std::string("name=") + part, at);
        ASSERT_NE(found, std::string::npos) << part;
        at = found;
    }
    // The quotes in the file name have become underscores, while the accented and Japanese letters
    // go through unchanged.
    EXPECT_NE(body.find("filename=\"Report _Q3_ caf\u00E9-\u65E5\u672C.pdf\" \r\nContent-Type: application/pdf\r\n\r\n" + bytes + "\r\n" + d),
              std::string::npos);

    const auto converted = On(requests, "api");
    // The status request went to the same listener earlier, so the convert request is looked for
    // at the end.
    ASSERT_FALSE(converted.empty());
    EXPECT_TRUE(converted.back().target.starts_with("/v1/file/convert"));
    EXPECT_NE(converted.back().body.find("size=" + std::to_string(bytes.size())), std::string::npos);
    EXPECT_EQ(progress.commands, std::vector<int>{kCloudDialogOk});
    EXPECT_NE(success.address.find(Service().GetBaseAddress() + L"/app/share/42?"), std::wstring::npos);
    // The status reply allowed 5; after this one upload the count is 4.
    EXPECT_EQ(Service().GetWorkflowCount(), 4);
}

TEST_F(CloudWorkflowRequests, RefusedOrUnreachableUploadCancelsTheProgress)
{
    ReplyStatus("5", "s");
    ASSERT_TRUE(AskStatus());
    const std::wstring path = vx::NativePath::FromBytes(WriteFile("%PDF-1.4\n"));
    // The detail text of the storage's reply is what the user should see, in place of a general
    // message.
    fake.ReplyOnStorage("POST", "/upload", 403, R"({"detail":"Storage refused the file."})");
    Service().SendRequest(false, kCloudUpload, path);
    ASSERT_EQ(progress.commands.size(), 1u);
    EXPECT_EQ(progress.commands[0], kCloudDialogCancel);
    ASSERT_FALSE(ui.errorDialogs.empty());
    EXPECT_EQ(ui.errorDialogs.back().text, L"Storage refused the file.");

    // Drops the 403 reply, so that the second half fails for its own reason.
    fake.Reset();
    // Written out instead of using ReplyStatus, because the upload address has to name a port
    // where nothing listens. With no HTTP reply there is no detail text, and the general message
    // is shown.
    fake.Reply("POST", "/v1/user/status", 200,
               R"({"status":"200","docsRemaining":5,"s3uploadInfo":{"accessKey":"k","guid":"g","policy":"p","signature":"s","uploadUrl":"http://127.0.0.1:)" +
                   std::to_string(ClosedLoopbackPort()) + R"(/upload"}})");
    ASSERT_TRUE(AskStatus());
    Service().SendRequest(false, kCloudUpload, path);
    EXPECT_EQ(progress.commands.back(), kCloudDialogCancel);
    EXPECT_EQ(ui.errorDialogs.back().text, ui.String(CloudStringIds::kServiceUnavailable));
    for (const ReceivedRequest& r : fake.Requests()) EXPECT_FALSE(r.target.starts_with("/v1/file/convert"));
}

}  // namespace
