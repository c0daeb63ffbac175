#include "DavInfoBarText.h"

#include "Utilities/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "tables/ZevaDoriEntries.h"

namespace {

ASInt32 gLastMessageId = 0;

}  // namespace

ASInt32 DavInfoBarAddText(AVDoc, const std::wstring& text)
{
    if (!text.empty()) {
        const CCT2ASText message(text.c_str());
        QZ_CALL(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
    }
    return ++gLastMessageId;
}

void DavInfoBarRemoveText(ASInt32) {}
