/*
 * Adds a text to the host's info bar and removes it by the id the host returned, logging errors of
 * the host calls.
 */
#include "DavInfoBarText.h"

#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kSource[] = "WebDavSupport.cpp";
constexpr ASInt32 kDocumentStateMessage = 4;

}  // namespace

ASInt32 DavInfoBarAddText(AVDoc doc, const std::wstring& text)
{
    const CCT2ASText message(text.c_str());
    // Stays -1 if the host call fails inside the guard, so the caller can store the result as it
    // is.
    ASInt32 id = -1;
    QzLogAndGoOn(kSource, "AddInfoBarMessage", kAddInfoBarMessageLine, [&] {
        void* infoBar = QZ_CALL(gZevaDoriHFT, AVAppGetInfoBar_Internal)();
        id = QZ_CALL(gZevaDoriHFT, AVInfoBarAddTextWithASText_Internal)(infoBar, doc, message.Get(),
                                                                       kDocumentStateMessage);
    });
    return id;
}

void DavInfoBarRemoveText(ASInt32 messageId)
{
    // Negative ids stand for no message and are ignored.
    if (messageId < 0) return;
    QZ_LOG_AND_GO_ON(kSource, "WebDavOnDocWillSave", [&] {
        QZ_CALL(gZevaDoriHFT, AVInfoBarRemoveText_Internal)(QZ_CALL(gZevaDoriHFT, AVAppGetInfoBar_Internal)(), messageId);
    });
}
