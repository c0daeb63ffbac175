// The numbers the cloud service's parts share: request kinds, account states, workflows, and
// the pictures the account button can show.
#pragma once

#include <cstdint>

enum CloudRequestKind : int32_t {
    kCloudSignUp = 1,
    kCloudLogin = 2,
    kCloudValidate = 3,
    kCloudProductionSite = 4,
    kCloudAccount = 5,
    kCloudUserStatus = 6,
    kCloudUpload = 7,
    kCloudFileConvert = 8,
    kCloudResultPage = 9,
    kCloudAccountPage = 10,
    kCloudUpgradePage = 11,
    kCloudResetPasswordPage = 12,
    kCloudResendConfirmation = 13,
    kCloudLearnMorePage = 14,
    kCloudListPage = 15,
    kCloudFaqPage = 16,
};

enum CloudAccountState : int32_t {
    kCloudNoAccount = 0,
    kCloudUnverified = 1,
    kCloudVerified = 2,
};

enum CloudWorkflowKind : int32_t {
    kCloudNoWorkflow = 0,
    kCloudPdfToWord = 1,
    kCloudPdfToExcel = 2,
    kCloudPdfToPowerPoint = 3,
    kCloudRequestSignature = 4,
    kCloudCollaborate = 5,
    kCloudShare = 6,
    kCloudSaveToCloud = 7,
};

// What the account button shows beside the name.
enum CloudAccountIcon : int32_t {
    kCloudIconNone = 0,
    kCloudIconNewAccount = 1102,  // icon resource 1102
    kCloudIconAccount = 1103,     // icon resource 1103
    kCloudIconAvatar = -1,        // the small avatar picture
};

// Where the log-in loop starts.
enum CloudLogInStart : int32_t {
    kCloudStartWithLogin = 0,
    kCloudStartWithSignUp = 1,
};

// Dialog results: OK and Cancel; a workflow dialog ended so that the user logs in again.
constexpr int kCloudDialogOk = 1;
constexpr int kCloudDialogCancel = 2;
constexpr int kCloudRelogin = 3;
// Status values of the upload dialog besides the workflows left (-1 unlimited).
constexpr int kCloudStatusWaiting = -2;
constexpr int kCloudStatusFailed = -3;
// Results of the account-activation dialog besides OK and Cancel.
constexpr int kCloudActivateResendFailed = 3;
constexpr int kCloudActivateContinue = 5;
