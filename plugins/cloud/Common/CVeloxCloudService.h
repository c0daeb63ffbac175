// The cloud service client: the signed-in account and its stored login, the REST requests and
// where their replies go. Public operations run on the user-interface thread; asynchronous
// requests run on threads of their own, and the completions that touch the account come back
// to the user-interface thread through the idle hand-off.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "CQzTransferCancel.h"
#include "CloudAccountStore.h"
#include "CloudAvatar.h"
#include "CloudIdleHandOff.h"
#include "CloudRequest.h"
#include "CloudServiceUi.h"
#include "CloudSettings.h"
#include "CloudTypes.h"
#include "CloudWorkers.h"
#include "CloudWorkflowDialogs.h"
#include "S3UploadInfo.h"

class CVeloxCloudService {
public:
    explicit CVeloxCloudService(CloudServiceUi& ui);
    ~CVeloxCloudService();
    CVeloxCloudService(const CVeloxCloudService&) = delete;
    CVeloxCloudService& operator=(const CVeloxCloudService&) = delete;

    // Addresses, headers and the language.
    const std::wstring& GetBaseAddress() const { return m_settings.baseAddress; }
    std::wstring GetRequestURL(CloudRequestKind kind, const std::wstring& pathSuffix) const;
    // The header block for requests to the service; empty for any other address.
    std::wstring BuildRequestHeaders(const std::wstring& address, CloudRequestKind kind, const std::wstring& token);
    std::wstring BuildWebURL(CloudRequestKind page, const wchar_t* email);
    std::wstring BuildResultURL(const std::wstring& documentId, const std::wstring& actorSecret,
                                const std::wstring& conversionType, const std::wstring& locale);
    std::wstring GetLanguage() const;

    // The account.
    void SetAccountState(CloudAccountState state) { m_accountState = state; }
    CloudAccountState GetAccountState() const { return m_accountState; }
    void SetRememberMe(bool remember) { m_rememberMe = remember; }
    bool GetRememberMe() const { return m_rememberMe; }
    void LoadAccountFromRegistry(std::wstring& email, std::wstring& token, std::wstring& name);
    const wxImage& GetAvatarIcon(bool large) const { return large ? m_avatar.Large() : m_avatar.Small(); }
    bool SignUp(bool async, const std::wstring& name, const std::wstring& email);
    bool Authenticate(bool async, const std::wstring& email, const std::wstring& password, const std::wstring& token,
                      bool tryStored);
    bool ResendConfirmation(bool async);
    void LogOut(bool deleteAvatar, bool clearCookies);
    bool ShowActivateAccountDialog(bool showContinue);
    // Once, from the plug-in's first idle call.
    void RestoreSession();
    bool TryStoredLogin(const std::wstring& email, const std::wstring& token);

    const std::wstring& GetEmail() const { return m_email; }
    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetPassword() const { return m_password; }
    const std::wstring& GetToken() const { return m_token; }
    const std::wstring& GetAccountType() const { return m_accountType; }
    int32_t GetWorkflowCount() const { return m_workflowCount; }
    CloudWorkflowKind GetCurrentWorkflow() const { return m_currentWorkflow; }
    void SetCurrentWorkflow(CloudWorkflowKind workflow) { m_currentWorkflow = workflow; }
    const std::wstring& GetLastSummary() const { return m_lastSummary; }
    const std::wstring& GetLastDetail() const { return m_lastDetail; }
    const std::wstring& GetLastMessage() const { return m_lastMessage; }

    // Requests. Null strings take the service's own values; with async the request runs on a
    // thread of its own and the result is false at once.
    bool SendRequest(bool async, CloudRequestKind kind, const std::wstring& body, const wchar_t* email = nullptr,
                     const wchar_t* name = nullptr, const wchar_t* password = nullptr, const wchar_t* token = nullptr,
                     const std::wstring& pathSuffix = {});
    bool IsBusy() const { return m_busy; }
    // A message id of the string table, or else the text.
    void ProcessErrorMessage(bool async, CloudRequestKind kind, int messageId, const wchar_t* text);
    void ShowErrorMsg(const std::wstring& text, CloudWorkflowKind workflow);

    // Workflows: the dialogs the request threads reach, the storage form of the last status
    // reply, and the file request after an upload (false without upload information).
    CloudWorkflowDialogs& WorkflowDialogs() { return m_dialogs; }
    bool HasUploadInfo() const { return m_uploadInfo != nullptr; }
    bool SendConvertRequest(bool async, const std::wstring& localPath);
    // The multipart body and header lines of an upload of the request's file; false when the file
    // cannot be read or there is no upload information.
    bool PrepareUploadDetails(const CloudRequest& request, std::string& body, std::wstring& headers) const;
    // A boundary the file's bytes do not contain; empty when none could be made.
    static std::string GenerateBoundaryForFile(std::string_view file);
    void SetWorkflowCount(int32_t count) { m_workflowCount = count; }

    // Connect, send and receive time-outs of the requests, in milliseconds (10000 each).
    void SetRequestTimeouts(unsigned connectMs, unsigned sendMs, unsigned receiveMs);
    // Ends every running request and waits for its thread; queued completions are dropped.
    // Before the plug-in unloads.
    void Shutdown();

private:
    std::unique_ptr<CloudRequest> CreateRequest(bool async, CloudRequestKind kind, const std::wstring& body,
                                                const wchar_t* email, const wchar_t* password, const wchar_t* token,
                                                const wchar_t* name, const std::wstring& pathSuffix) const;
    bool CloudRequestThreadProc(std::unique_ptr<CloudRequest> request);
    bool CompleteRequest(std::unique_ptr<CloudRequest> request, bool success);
    bool SendDataFinished(CloudRequest& request);
    bool SendDataFailed(CloudRequest& request);
    bool FinishAccountRequest(CloudRequest& request);
    bool FinishSignUp(CloudRequest& request, const std::wstring& name);
    bool FinishLogin(CloudRequest& request, const std::wstring& name);
    bool FinishValidate(CloudRequest& request, const std::wstring& name);
    bool FinishAccount(CloudRequest& request, const std::wstring& name);
    bool FinishUserStatus(CloudRequest& request);
    void FinishUpload(CloudRequest& request);
    bool FinishFileConvert(CloudRequest& request);
    void FailUserStatus(bool async);
    void EndUploadDialog(int command);
    void FailWorkflowRequest(CloudRequest& request);
    void PostToDialog(CloudWorkflowWindow* CloudWorkflowDialogs::*dialog, int command);
    // The user is shown the reply's detail, or else its summary.
    bool RefuseSignIn(CloudRequest& request, bool showDetail);
    void StoreReplyMessages(const CJsonDocument* reply);
    std::wstring MessageText(int messageId, const std::wstring& text);
    void PostErrorMessage(int messageId, const std::wstring& text);

    void SetAccount(CloudRequestKind kind, const std::wstring& email, const std::wstring& password,
                    const std::wstring& name, const std::wstring& token);
    void UpdateAccount(CloudRequestKind kind, const std::wstring& email, const std::wstring& password,
                       const std::wstring& name, const std::wstring& token);
    void SaveAccountToRegistry();
    void SaveLoginDate();
    void ReadAccountType(const CloudRequest& request);
    void DonwloadUserPic(const CloudRequest& request);
    void LoadAvatar(const std::wstring& path);
    void ShowAccountButtonWithAvatar();
    void ExpireSessionCookies(const std::wstring& address);
    std::wstring ReadTokenCookie(const std::wstring& address) const;
    void CacheHeaderValues();

    CloudServiceUi& m_ui;
    const CloudSettings m_settings;
    const CloudAccountStore m_store;
    bool m_rememberMe = false;
    CloudWorkflowKind m_currentWorkflow = kCloudNoWorkflow;
    CloudAccountState m_accountState = kCloudNoAccount;
    std::wstring m_lastSummary;
    std::wstring m_lastDetail;
    std::wstring m_lastMessage;
    CloudAvatar m_avatar;
    std::atomic<bool> m_busy = false;
    std::once_flag m_headerValuesOnce;
    std::wstring m_productVersion;
    std::wstring m_installSource;
    std::wstring m_computerId;
    int32_t m_workflowCount = -2;
    std::unique_ptr<S3UploadInfo> m_uploadInfo;
    std::wstring m_name;
    std::wstring m_email;
    std::wstring m_password;
    std::wstring m_token;
    std::wstring m_accountType = L"None";
    unsigned m_timeouts[3] = {10000, 10000, 10000};
    CQzTransferCancel m_cancel;
    CloudIdleHandOff m_handOff;
    CloudWorkflowDialogs m_dialogs;
    CloudWorkers m_workers;
};
