/*
 * Asks for a document's password and tries it against the core. AVAuthOpen_Internal loops over
 * prompt and authorisation, and it reaches the prompt through the program's table. The password
 * block passes from the dialog to the caller of the prompt, who must free it.
 */
#include "CVxAVCrypt.h"

#include <cstring>

#include "CVxAVPasswordDlg.h"
#include "Cos/CQzCosObj.h"
#include "host/TypedHostEntry.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVCrypt";
constexpr int kTries = 3;
constexpr ASInt32 kOpenPassword = 1;

// A password block of the core's memory, wiped before it is freed.
void FreePassword(char* password)
{
    // Needs a terminated string that is not null; the length is read before the first byte is
    // wiped.
    std::memset(password, 0, std::strlen(password));
    VX_ENTRY(gASHFT, AS_MemFree)(password);
}

ASBool AVCryptGetPassword_Internal(PDDoc pdDoc, ASInt32 flags, char** password)
{
    ASBool given = 0;
    QZ_LOG_AND_GO_ON(kSource, "AVCryptGetPassword_Internal", [&] {
        CVxAVPasswordDlg dialog(pdDoc, flags, nullptr);
        if (dialog.DoModal() != CVxAVPasswordDlg::IdOk || !password) return;
        *password = dialog.GetPassword();
        given = *password != nullptr;
    });
    return given;
}

ASBool AVAuthOpen_Internal(PDDoc pdDoc)
{
    ASInt32 result = 0;
    QZ_LOG_AND_GO_ON(kSource, "AVAuthOpen_Internal", [&] {
        // Documents of other security handlers are not prompted for here and get the answer 0.
        if (VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityHandlerName)(pdDoc) != QzAtom("Standard")) return;
        for (int tries = 0; tries < kTries && !(result & kPDPermOpen); ++tries) {
            char* password = nullptr;
            // A cancelled prompt ends the tries at once. The open bit is not set at that point, so
            // the answer is 0.
            if (VX_ENTRY(gZevaDoriHFT, AVCryptGetPassword_Internal)(pdDoc, kOpenPassword, &password) != 1) return;
            result = VX_ENTRY(gPDModelHFT, PDModel_DocAuthorize)(pdDoc, kOpenPassword, password);
            FreePassword(password);
        }
    });
    return (result & kPDPermOpen) ? 1 : 0;
}

}  // namespace

void InstallCryptEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVCryptGetPassword_Internal);
    VX_SET_TYPED_ENTRY(t, AVAuthOpen_Internal);
}
