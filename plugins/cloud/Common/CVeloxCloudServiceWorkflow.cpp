// The requests of a workflow and their completions, which run on the request threads: the user's
// status with the storage form, the upload, and the file request that names the result page.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "CVeloxCloudService.h"
#include "CloudForm.h"
#include "CloudLogSource.h"
#include "CloudMultipart.h"
#include "CloudReply.h"
#include "CloudStringIds.h"
#include "NativePath.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"

namespace {

// Larger files are refused before a workflow uploads; one that grew since is not read whole.
constexpr std::streamoff kMostUploadBytes = 0x500000;

// Accepts both kinds of slash. A path without one is returned whole, and one that ends in a slash
// gives an empty name.
std::wstring FileNameOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// Opens the file at its end to learn the size before reading. Exactly 5242880 bytes still pass,
// one more is refused. The output may hold data even when the result is false.
bool ReadWholeFile(const std::wstring& path, std::string& bytes)
{
    std::ifstream in(vx::NativePath::ToBytes(path), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMostUploadBytes) return false;
    in.seekg(0);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    // A file that changed length while it was read gives a different count and is refused.
    return static_cast<std::streamoff>(bytes.size()) == size;
}

// A quote or line break in a file name would end the form's header line.
std::string HeaderSafe(std::string text)
{
    // Works on single bytes, which suits UTF-8: bytes of longer characters never equal these
    // three. For example, a"b.pdf becomes a_b.pdf.
    for (char& c : text)
        if (c == '"' || c == '\r' || c == '\n') c = '_';
    return text;
}

// Null marks a workflow that is not a conversion from PDF. SendConvertRequest then leaves the
// domain out, and FinishFileConvert reads a different id member, so both have to see the same
// workflow.
const wchar_t* SourceDomain(CloudWorkflowKind workflow)
{
    switch (workflow) {
    case kCloudPdfToWord: return L"pdftoword";
    case kCloudPdfToExcel: return L"pdftoexcel";
    case kCloudPdfToPowerPoint: return L"pdftoppt";
    default: return nullptr;
    }
}

}  // namespace

std::string CVeloxCloudService::GenerateBoundaryForFile(std::string_view file)
{
    std::string candidate;
    QZ_LOG_AND_GO_ON(kCloudServiceLogSource, "CVeloxCloudService::GenerateBoundaryForFile", [&] {
        // Seeding with the time is enough here, because the boundary only has to be absent from
        // the file, not hard to predict.
        std::minstd_rand generator(static_cast<unsigned>(std::time(nullptr)));
        candidate = CloudMultipart::BoundaryFor(file, [&] {
            uint64_t product = 1;
            // Each factor stays below 2 to the 31st, so four of them can exceed 64 bits. The
            // unsigned product then wraps, which is well defined and harmless for a random value.
            for (int i = 0; i < 4; ++i) product *= generator();
            return product;
        });
    });
    return candidate;
}

// For an upload, the request's body holds the path of the local file, not the bytes to send. The
// body is built from the storage form of the last status reply, so a status request has to succeed
// first.
bool CVeloxCloudService::PrepareUploadDetails(const CloudRequest& request, std::string& body,
                                              std::wstring& headers) const
{
    bool prepared = false;
    QZ_LOG_AND_GO_ON(kCloudServiceLogSource, "CVeloxCloudService::PrepareUploadDetails", [&] {
        std::string file;
        if (!m_uploadInfo || !ReadWholeFile(request.body, file)) return;
        const std::string candidate = GenerateBoundaryForFile(file);
        // Without a boundary the parts could not be told apart, so the upload is given up.
        if (candidate.empty()) return;
        const std::string name = HeaderSafe(vx::Utf8::FromWide(FileNameOf(request.body), vx::Utf8Policy::Replace));
        body = CloudMultipart::Body(candidate, *m_uploadInfo,
                                    vx::Utf8::FromWide(request.email, vx::Utf8Policy::Replace), name, file);
        headers = L"Content-Type: multipart/form-data; Boundary=" +
                  vx::Utf8::ToWide(CloudMultipart::BoundaryParameter(candidate), vx::Utf8Policy::Replace);
        prepared = true;
    });
    return prepared;
}

// Tells the service which stored file to process. The key is the guid of the same form the upload
// used, so m_uploadInfo must not be replaced between the upload and this request.
bool CVeloxCloudService::SendConvertRequest(bool async, const std::wstring& localPath)
{
    if (!m_uploadInfo) return false;
    std::wstring form;
    AppendQueryParam(L"s3Key", m_uploadInfo->guid, form);
    AppendQueryParam(L"locale", L"en", form);
    AppendQueryParam(L"username", m_email, form);
    AppendQueryParam(L"filename", FileNameOf(localPath), form);
    std::error_code error;
    // The overload with an error code does not throw; a file whose size cannot be read is sent
    // with size 0.
    const auto size = std::filesystem::file_size(vx::NativePath::ToBytes(localPath), error);
    AppendQueryParam(L"size", std::to_wstring(error ? 0 : size), form);
    if (const wchar_t* domain = SourceDomain(m_currentWorkflow)) AppendQueryParam(L"sourceDomain", domain, form);
    AppendQueryParam(L"sourceHost", L"http://localhost", form);
    return SendRequest(async, kCloudFileConvert, form);
}

// The lock is held from reading the pointer until the command is posted, so the dialog cannot be
// unregistered under it in between. Commands are posted because the callers run on request
// threads. Callers must not hold the lock themselves.
void CVeloxCloudService::PostToDialog(CloudWorkflowWindow* CloudWorkflowDialogs::*dialog, int command)
{
    std::lock_guard lock(m_dialogs.lock);
    if (CloudWorkflowWindow* window = m_dialogs.*dialog; window && window->HasWindow()) window->PostCommand(command);
}

bool CVeloxCloudService::FinishUserStatus(CloudRequest& request)
{
    const CJsonDocument& reply = *request.reply;
    if (!CheckReplyStatus(reply, kCloudUserStatus)) {
        StoreReplyMessages(&reply);
        // This refusal is settled by signing in again, so the dialog gets its own command and no
        // error message is shown.
        if (m_lastSummary == L"INVALID_EMAIL_ADDRESS") {
            EndUploadDialog(kCloudRelogin);
            return false;
        }
        FailUserStatus(request.async);
        return false;
    }
    // Dropped before the new form is checked, so that an incomplete reply leaves no old form for a
    // later upload.
    m_uploadInfo.reset();
    int32_t count = 0;
    reply.GetInt(L"docsRemaining", count);
    m_workflowCount = count;
    auto info = std::make_unique<S3UploadInfo>();
    info->accessKey = reply.GetStringOrEmpty(L"s3uploadInfo\\accessKey");
    info->guid = reply.GetStringOrEmpty(L"s3uploadInfo\\guid");
    info->policy = reply.GetStringOrEmpty(L"s3uploadInfo\\policy");
    info->signature = reply.GetStringOrEmpty(L"s3uploadInfo\\signature");
    info->uploadUrl = reply.GetStringOrEmpty(L"s3uploadInfo\\uploadUrl");
    const bool complete = !info->accessKey.empty() && !info->guid.empty() && !info->policy.empty() &&
                          !info->signature.empty() && !info->uploadUrl.empty();
    // With no documents remaining there is nothing to upload, so a missing form is accepted and
    // the dialog can report the 0. With a count of 3, say, an incomplete form is a failure.
    if (!complete && m_workflowCount != 0) {
        FailUserStatus(request.async);
        return false;
    }
    m_uploadInfo = std::move(info);
    {
        std::lock_guard lock(m_dialogs.lock);
        // The dialog gets the number from the reply, before the account type can replace it. With
        // 5 remaining and type PREMIUM, the dialog is told 5 while -1 is stored below.
        if (m_dialogs.upload) m_dialogs.upload->SetStatusResult(m_workflowCount);
        ReadAccountType(request);
    }
    m_store.SaveWorkflowCount(m_workflowCount);
    return true;
}

// Reports the error and then ends the dialog, so that nothing goes on waiting for a status.
void CVeloxCloudService::FailUserStatus(bool async)
{
    ProcessErrorMessage(async, kCloudUserStatus, CloudStringIds::kAccountCheckFailed, nullptr);
    EndUploadDialog(kCloudDialogCancel);
}

// A shown upload dialog ends with the command; one that is not shown waits for a status and is
// told that the request failed.
void CVeloxCloudService::EndUploadDialog(int command)
{
    std::lock_guard lock(m_dialogs.lock);
    if (!m_dialogs.upload) return;
    if (m_dialogs.upload->HasWindow())
        m_dialogs.upload->PostCommand(command);
    else
        m_dialogs.upload->SetStatusResult(kCloudStatusFailed);
}

// The storage's answer carries nothing to accept: the file request that follows decides.
void CVeloxCloudService::FinishUpload(CloudRequest& request)
{
    {
        std::lock_guard lock(m_dialogs.lock);
        // A progress dialog the user closed stops the chain here.
        if (!m_dialogs.progress || !m_dialogs.progress->HasWindow()) return;
    }
    // Outside the lock: the file request's completion takes it, on this thread when it is synchronous.
    if (!m_uploadInfo) {
        // Without a form the file cannot be named to the service, so the progress dialog is closed
        // instead of waiting for a reply.
        PostToDialog(&CloudWorkflowDialogs::progress, kCloudDialogCancel);
        return;
    }
    // The body is still the local path, from which the file name and size are taken. The request
    // keeps the mode of the upload, synchronous or not.
    SendConvertRequest(request.async, request.body);
}

// Acceptance takes a good status and all four members of the result address; a reply that lacks
// one is treated as a refusal.
bool CVeloxCloudService::FinishFileConvert(CloudRequest& request)
{
    const CJsonDocument& reply = *request.reply;
    std::wstring address;
    bool accepted = CheckReplyStatus(reply, kCloudFileConvert);
    if (accepted) {
        int32_t id = 0;
        std::wstring secret, conversionType, locale;
        const wchar_t* idMember = SourceDomain(m_currentWorkflow) ? L"docVersionId" : L"docId";
        accepted = reply.GetInt(idMember, id) && reply.GetString(L"actorSecret", secret) &&
                   reply.GetString(L"conversion_type", conversionType) && reply.GetString(L"locale", locale);
        if (accepted) {
            address = BuildResultURL(std::to_wstring(id), secret, conversionType, locale);
            // Counts the document just used, as from 3 to 2. Zero and the negative values are left
            // alone.
            if (m_workflowCount > 0) --m_workflowCount;
        }
    } else {
        StoreReplyMessages(&reply);
    }
    {
        std::lock_guard lock(m_dialogs.lock);
        // The address is set before the progress dialog is told to end, so the success dialog
        // already has it when it follows.
        if (accepted && m_dialogs.success) m_dialogs.success->SetResultAddress(address);
        if (m_dialogs.progress && m_dialogs.progress->HasWindow())
            m_dialogs.progress->PostCommand(accepted ? kCloudDialogOk : kCloudDialogCancel);
    }
    // Reported after the lock is released, so no message is raised while the dialogs are locked.
    if (!accepted) {
        const bool noDetail = m_lastDetail.empty();
        ProcessErrorMessage(request.async, kCloudFileConvert, noDetail ? CloudStringIds::kFileNotProcessed : 0,
                            noDetail ? nullptr : m_lastDetail.c_str());
    }
    return accepted;
}

// Ends the dialog that is waiting on the failed request: the upload dialog for a status request,
// the progress dialog for the others.
void CVeloxCloudService::FailWorkflowRequest(CloudRequest& request)
{
    if (request.kind == kCloudUserStatus)
        EndUploadDialog(kCloudDialogCancel);
    else
        PostToDialog(&CloudWorkflowDialogs::progress, kCloudDialogCancel);
}
