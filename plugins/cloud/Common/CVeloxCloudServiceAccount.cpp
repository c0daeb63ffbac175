// The account operations of the cloud service and what their completions do with the replies.
#include <filesystem>

#include "CVeloxCloudService.h"
#include "CloudStringIds.h"
#include "NativePath.h"
#include "CloudForm.h"
#include "CloudLogSource.h"
#include "CloudReply.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"

namespace {

// Passed as the log source to the guards in this file.
constexpr const char* kSource = kCloudServiceLogSource;
// One day in seconds. A login date of 1000000 lets TryStoredLogin accept any time from 1000000 up
// to and including 1086400.
constexpr std::time_t kStoredLoginSeconds = 86400;
constexpr const wchar_t* kNoAccountType = L"None";
constexpr const wchar_t* kSignedOutName = L"Velox Cloud";

// A range test, so it depends on the order of the enumerators: a kind placed between kCloudSignUp
// and kCloudAccount counts as an account kind, and SetAccount then overwrites the signed-in
// account for it.
bool IsAccountKind(CloudRequestKind kind) { return kind >= kCloudSignUp && kind <= kCloudAccount; }

}  // namespace

// Hands the stored values to the caller and leaves the signed-in account alone; only m_rememberMe
// changes. SaveAccountToRegistry writes the token only when the user wants to be remembered, so a
// stored token stands for that choice.
void CVeloxCloudService::LoadAccountFromRegistry(std::wstring& email, std::wstring& token, std::wstring& name)
{
    const CloudStoredAccount stored = m_store.LoadAccount();
    email = stored.email;
    token = stored.token;
    name = stored.name;
    m_rememberMe = !token.empty();
}

// The address and name go into the form and also travel with the request, because FinishSignUp
// fills the account from the request and not from the reply.
bool CVeloxCloudService::SignUp(bool async, const std::wstring& name, const std::wstring& email)
{
    std::wstring form;
    AppendQueryParam(L"username", email, form);
    AppendQueryParam(L"name", name, form);
    return SendRequest(async, kCloudSignUp, form, email.c_str(), name.c_str());
}

// Tries the cheapest way first: a recent stored login needs no request, a token is validated, and
// only without a token are the address and password sent. True can therefore mean that nothing was
// sent, while an asynchronous request gives false at once and reports through its completion.
bool CVeloxCloudService::Authenticate(bool async, const std::wstring& email, const std::wstring& password,
                                      const std::wstring& token, bool tryStored)
{
    if (tryStored && TryStoredLogin(email, token)) return true;
    // The name is empty rather than null: null would take the service's current name, while an
    // empty one makes FinishAccountRequest read the name from the reply.
    if (!token.empty()) return SendRequest(async, kCloudValidate, L"", email.c_str(), L"", nullptr, token.c_str());
    std::wstring form;
    AppendQueryParam(L"username", email, form);
    AppendQueryParam(L"password", password, form);
    return SendRequest(async, kCloudLogin, form, email.c_str(), L"", password.c_str(), token.c_str());
}

// Works on m_email, which FinishSignUp sets even after a refused sign-up. The completion leaves
// its text in m_lastMessage or m_lastDetail, where ShowActivateAccountDialog picks it up.
bool CVeloxCloudService::ResendConfirmation(bool async)
{
    std::wstring form;
    AppendQueryParam(L"username", m_email, form);
    AppendQueryParam(L"referrer", L"Zenit", form);
    AppendQueryParam(L"locale", GetLanguage(), form);
    AppendQueryParam(L"installsource", QzReadInstallSource(), form);
    return SendRequest(async, kCloudResendConfirmation, form);
}

void CVeloxCloudService::SaveAccountToRegistry()
{
    // Without an address the whole stored account is emptied. LogOut relies on this: it clears the
    // members first and then calls here.
    if (m_email.empty()) {
        m_store.SaveAccount({});
        return;
    }
    // The address and name are kept even when the user is not to be remembered. The next
    // RestoreSession then finds an address without a token and asks about the account instead of
    // validating.
    m_store.SaveAccount({m_email, m_rememberMe ? m_token : L"", m_name});
}

void CVeloxCloudService::SetAccount(CloudRequestKind kind, const std::wstring& email, const std::wstring& password,
                                    const std::wstring& name, const std::wstring& token)
{
    // Other kinds, such as a status or file request, must not replace the signed-in account or its
    // stored copy.
    if (!IsAccountKind(kind)) return;
    m_email = email;
    m_password = password;
    m_name = name;
    m_token = token;
    SaveAccountToRegistry();
}

// The account is set before the button is drawn, because ShowAccountButtonWithAvatar reads m_name
// and not the name passed in. The button is updated for kinds that SetAccount ignores as well.
void CVeloxCloudService::UpdateAccount(CloudRequestKind kind, const std::wstring& email, const std::wstring& password,
                                       const std::wstring& name, const std::wstring& token)
{
    SetAccount(kind, email, password, name, token);
    switch (kind) {
    case kCloudSignUp:
    case kCloudAccount: m_ui.SetAccountButton(name, kCloudIconNewAccount); break;
    case kCloudLogin:
    case kCloudValidate: ShowAccountButtonWithAvatar(); break;
    case kCloudProductionSite: m_ui.SetAccountButton(name, kCloudIconAccount); break;
    default: m_ui.SetAccountButton(name, kCloudIconNone); break;
    }
}

void CVeloxCloudService::ShowAccountButtonWithAvatar()
{
    m_ui.SetAccountButton(m_name, m_avatar.HasSmall() ? kCloudIconAvatar : kCloudIconAccount);
}

// Besides ending a session, this is the reset that the completions run before they fill in a new
// account, so whatever they need from the old state or the store must be read beforehand and
// whatever they set must come afterwards. It leaves m_rememberMe and the last reply messages as
// they are; the refusal paths show those messages after calling it.
void CVeloxCloudService::LogOut(bool deleteAvatar, bool clearCookies)
{
    QZ_LOG_AND_GO_ON(kSource, "CVeloxCloudService::LogOut", [&] {
        m_email.clear();
        m_password.clear();
        m_name.clear();
        m_token.clear();
        // Must follow the clearing above, since an empty m_email is what makes this empty the
        // stored account.
        SaveAccountToRegistry();
        m_accountType = kNoAccountType;
        m_store.SaveAccountType(m_accountType);
        m_store.ClearLoginDate();
        // The same value the member starts with, so a signed-out service looks like one that has
        // not yet asked for a count.
        m_workflowCount = -2;
        m_store.SaveWorkflowCount(m_workflowCount);
        if (clearCookies) {
            ExpireSessionCookies(CloudSettings::kProductionAddress);
            // The session of the service actually in use ends too.
            if (GetBaseAddress() != CloudSettings::kProductionAddress) ExpireSessionCookies(GetBaseAddress());
        }
        if (deleteAvatar) {
            std::error_code error;
            // The overload with an error code does not throw for a file that cannot be removed, so
            // the rest of the log-out still runs; a file that is not there is no error.
            std::filesystem::remove(vx::NativePath::ToBytes(CloudAvatar::GetAvatarPath()), error);
        }
        // The loaded images go even when the file is kept. FinishValidate uses that: it keeps the
        // file and loads it again for the same account.
        m_avatar.Clear();
        m_accountState = kCloudNoAccount;
        m_ui.SetAccountButton(kSignedOutName, kCloudIconAccount);
    });
}

// Stores m_name along with the time, so it has to run after UpdateAccount has set the name.
void CVeloxCloudService::SaveLoginDate() { m_store.SaveLoginDate(std::time(nullptr), m_name); }

void CVeloxCloudService::ReadAccountType(const CloudRequest& request)
{
    m_accountType = kNoAccountType;
    if (request.reply) request.reply->GetString(L"accountType", m_accountType);
    // These two types replace whatever count was read before, so the call has to come after the
    // count is set. FinishFileConvert does not count down from a negative value.
    if (m_accountType == L"PREMIUM" || m_accountType == L"TEAM") m_workflowCount = -1;
}

// m_rememberMe has to be settled before this call, as it decides how the images are loaded.
void CVeloxCloudService::LoadAvatar(const std::wstring& path)
{
    m_avatar.Load(path, !m_rememberMe);
}

// Fetches the picture only while no small image is loaded. FinishLogin therefore logs out first:
// that clears the previous images, which would otherwise stop the download for the new account.
void CVeloxCloudService::DonwloadUserPic(const CloudRequest& request)
{
    QZ_LOG_AND_GO_ON(kSource, "CVeloxCloudService::DonwloadUserPic", [&] {
        std::wstring avatar;
        if (m_avatar.HasSmall() || !request.reply || !request.reply->GetString(L"avatar", avatar)) return;
        const std::wstring path = CloudAvatar::GetAvatarPath();
        if (path.empty()) return;
        if (CloudAvatar::Download(CloudAvatar::AvatarAddress(avatar, CloudSettings::kProductionAddress), path))
            LoadAvatar(path);
    });
}

// Signs in from the stored values without a request when they match the given address and token
// and the last login is recent enough. The account members other than m_rememberMe are touched
// only after all checks have passed, so after false the caller can go on with a request.
bool CVeloxCloudService::TryStoredLogin(const std::wstring& email, const std::wstring& token)
{
    std::wstring storedEmail, storedToken, storedName;
    if (!m_store.DecryptDataFromRegistry(L"Mail", storedEmail)) return false;
    m_store.DecryptDataFromRegistry(L"AccessToken", storedToken);
    m_store.DecryptDataFromRegistry(L"Name", storedName);
    m_rememberMe = !storedToken.empty();
    if (storedEmail != email || storedToken != token) return false;
    const int64_t loginDate = m_store.GetLoginDate();
    const std::time_t now = std::time(nullptr);
    // Refuses a missing date, a date in the future, as after the clock was set back, and one more
    // than a day old. An empty name is refused too, because the account button would have nothing
    // to show.
    if (loginDate <= 0 || now < loginDate || now > loginDate + kStoredLoginSeconds || storedName.empty()) return false;
    m_accountType = m_store.LoadAccountType();
    m_workflowCount = m_store.LoadWorkflowCount();
    const std::wstring avatarPath = CloudAvatar::GetAvatarPath();
    if (!avatarPath.empty()) LoadAvatar(avatarPath);
    m_email = storedEmail;
    // The password is not among the stored values, so none may remain from an earlier account.
    m_password.clear();
    m_name = storedName;
    m_token = storedToken;
    SaveAccountToRegistry();
    ShowAccountButtonWithAvatar();
    m_accountState = kCloudVerified;
    return true;
}

// Takes one of three ways: no stored address leaves the user signed out, an address without a
// token asks the service about the account, and an address with a token uses the stored login or
// else validates the token. The requests are asynchronous, so startup does not wait for them.
void CVeloxCloudService::RestoreSession()
{
    std::wstring email, token, name;
    LoadAccountFromRegistry(email, token, name);
    if (email.empty()) return;
    if (token.empty()) {
        // The address is also the path suffix of the request. FinishAccount then either opens the
        // log-in dialog or shows the account as unverified.
        SendRequest(true, kCloudAccount, L"", email.c_str(), name.c_str(), nullptr, nullptr, email);
        return;
    }
    // The name comes back with the reply: one changed on the service reaches the account button.
    if (!TryStoredLogin(email, token)) SendRequest(true, kCloudValidate, L"", email.c_str(), L"", nullptr, token.c_str());
}

bool CVeloxCloudService::ShowActivateAccountDialog(bool showContinue)
{
    bool resent = false;
    const int result = m_ui.RunActivateAccountDialog(showContinue, resent);
    // The user goes on to the log-in dialog with the service's own message if there is one, and
    // otherwise with a text that depends on whether the confirmation was sent again.
    if (result == kCloudDialogOk) {
        std::wstring text = m_lastMessage;
        if (text.empty()) text = m_ui.String(resent ? CloudStringIds::kConfirmationSent : CloudStringIds::kEnterPassword);
        return m_ui.LogIn(kCloudStartWithLogin, text, false);
    }
    if (result == kCloudActivateResendFailed) {
        const std::wstring text = m_lastDetail.empty() ? m_ui.String(CloudStringIds::kConfirmationNotSent) : m_lastDetail;
        return m_ui.LogIn(kCloudStartWithLogin, text, true);
    }
    // Any other way of closing the dialog counts as a refusal.
    return result == kCloudActivateContinue;
}

bool CVeloxCloudService::FinishAccountRequest(CloudRequest& request)
{
    // A name sent with the request wins over the one in the reply. Log-in and validation send an
    // empty name, so theirs comes from the reply.
    const std::wstring name =
        request.name.empty() && request.reply ? GetFullNameFromReply(request.kind, *request.reply) : request.name;
    switch (request.kind) {
    case kCloudSignUp: return FinishSignUp(request, name);
    case kCloudLogin: return FinishLogin(request, name);
    case kCloudValidate: return FinishValidate(request, name);
    case kCloudAccount: return FinishAccount(request, name);
    case kCloudResendConfirmation:
        if (CheckReplyStatus(*request.reply, request.kind)) {
            m_lastMessage = request.reply->GetStringOrEmpty(L"detail");
            return true;
        }
        StoreReplyMessages(request.reply.get());
        return false;
    default: return false;
    }
}

bool CVeloxCloudService::FinishSignUp(CloudRequest& request, const std::wstring& name)
{
    // The messages are stored before the log-out and shown after it. The log-out runs in both
    // cases, so a previous account does not survive a sign-up attempt.
    const bool accepted = CheckReplyStatus(*request.reply, kCloudSignUp);
    if (!accepted) StoreReplyMessages(request.reply.get());
    LogOut(true, false);
    if (accepted) {
        // The token is empty because a sign-up does not sign the user in; that takes a later
        // log-in.
        UpdateAccount(kCloudSignUp, request.email, request.password, name, L"");
        m_accountState = kCloudUnverified;
        return true;
    }
    // Set in memory only, after the log-out emptied the stored account, so that ResendConfirmation
    // still has an address to send to.
    m_email = request.email;
    const bool noDetail = m_lastDetail.empty();
    // Either a message id with no text or id 0 with the service's text, never both.
    ProcessErrorMessage(request.async, kCloudSignUp, noDetail ? CloudStringIds::kSignUpFailed : 0,
                        noDetail ? nullptr : m_lastDetail.c_str());
    return false;
}

// The order matters: the token is read, the old account is reset, the picture and type are taken
// from the reply, and the account is filled in before its date and type are stored.
bool CVeloxCloudService::FinishLogin(CloudRequest& request, const std::wstring& name)
{
    if (!CheckReplyStatus(*request.reply, kCloudLogin)) return RefuseSignIn(request, true);
    // The token comes from a cookie for the log-in address, not from the reply body.
    const std::wstring token = ReadTokenCookie(GetRequestURL(kCloudLogin, L""));
    LogOut(true, false);
    DonwloadUserPic(request);
    ReadAccountType(request);
    UpdateAccount(kCloudLogin, request.email, request.password, name, token);
    bool verified = false;
    if (!request.password.empty()) request.reply->GetBool(L"verified", verified);
    m_accountState = verified ? kCloudVerified : kCloudUnverified;
    SaveLoginDate();
    // The log-out above stored the type as none, so the new one has to be written again.
    m_store.SaveAccountType(m_accountType);
    return true;
}

// Nobody stays signed in after a refused log-in or validation: the account is emptied and its
// state is "no account", not an unverified account without an address.
bool CVeloxCloudService::RefuseSignIn(CloudRequest& request, bool showDetail)
{
    // Stored first, because the text shown after the log-out comes from these members.
    StoreReplyMessages(request.reply.get());
    LogOut(true, false);
    const std::wstring& shown = showDetail ? m_lastDetail : m_lastSummary;
    ProcessErrorMessage(request.async, request.kind, m_lastSummary.empty() ? CloudStringIds::kLoginFailed : 0, shown.c_str());
    return false;
}

bool CVeloxCloudService::FinishValidate(CloudRequest& request, const std::wstring& name)
{
    if (!CheckReplyStatus(*request.reply, kCloudValidate)) return RefuseSignIn(request, false);
    // The stored type and count belong to this account; the log-out below would reset them.
    const std::wstring accountType = m_store.LoadAccountType();
    const int32_t workflowCount = m_store.LoadWorkflowCount();
    // The avatar file stays, since the account is the same one; only the loaded images are dropped
    // and read again below.
    LogOut(false, false);
    m_accountType = accountType;
    m_workflowCount = workflowCount;
    m_store.SaveAccountType(m_accountType);
    m_store.SaveWorkflowCount(m_workflowCount);
    const std::wstring avatarPath = CloudAvatar::GetAvatarPath();
    if (!avatarPath.empty()) LoadAvatar(avatarPath);
    // The token that was just validated stays in use.
    UpdateAccount(kCloudValidate, request.email, request.password, name, request.token);
    bool verified = false;
    if (!request.token.empty()) request.reply->GetBool(L"userInfo\\verified", verified);
    m_accountState = verified ? kCloudVerified : kCloudUnverified;
    SaveLoginDate();
    return true;
}

// An accepted reply leads to the log-in dialog and leaves the account unset. After a refusal the
// address and name are kept as an unverified account, and the result is false.
bool CVeloxCloudService::FinishAccount(CloudRequest& request, const std::wstring& name)
{
    if (CheckReplyStatus(*request.reply, kCloudAccount)) {
        m_ui.LogIn(kCloudStartWithLogin, L"", false);
        return true;
    }
    UpdateAccount(kCloudAccount, request.email, request.password, name, request.token);
    m_accountState = kCloudUnverified;
    return false;
}
