/*
 * Shows and removes the info bar message of a document according to infoBarState in its registry
 * record. That field holds the id of a string to show, then the id of the message on display, and
 * -1 when there is neither. The notifications after opening and saving lead to AddInfoBarMessage,
 * and the one before a save removes the message. After a save a text therefore appears only if the
 * record was given a new string id by then.
 */
#include "DavInfoBar.h"

#include <type_traits>

#include "DavFile.h"
#include "Utilities/QzGuard.h"
#include "WebDavModuleScope.h"
#include "WebDavStrings.h"
#include "WebDavTable.h"
#include "DavInfoBarText.h"
#include "tables/ASTable.h"
#include "tables/AVNotifications.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kSource[] = "WebDavSupport.cpp";
// The registry record of a document read through the plug-in's file system, or null.
_t_ASMDFileRegRec* RecordOf(PDDoc pdDoc)
{
    if (!pdDoc) return nullptr;
    ASFile file = QZ_CALL(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
    if (!file) return nullptr;
    MDFile object = nullptr;
    ASFileSys fileSys = nullptr;
    QZ_CALL(gASHFT, AS_FileGetPathNameAndFileSys)(file, &object, &fileSys);
    // The file system must be compared before the cast in the next step: only a file opened
    // through the plug-in's own file system has a DavFile as its object.
    if (!object || fileSys != WebDavGetFileSys()) return nullptr;
    return WebDavDocuments().Lookup(reinterpret_cast<DavFile*>(object)->path);
}

// The handler as registered; Proc, named at each call, is the type its selector is sent with.
template <class Proc>
AVNotificationProc AsNotification(std::type_identity_t<Proc> proc)
{
    // std::type_identity_t keeps Proc from being deduced, so a call has to name the handler type,
    // and the compiler checks the function against it before the cast hides it.
    return reinterpret_cast<AVNotificationProc>(proc);
}

}  // namespace

void AddInfoBarMessage(AVDoc doc)
{
    WebDavModuleScope scope;
    QzLogAndGoOn(kSource, "AddInfoBarMessage", kAddInfoBarMessageLine, [&] {
        _t_ASMDFileRegRec* record = RecordOf(QZ_CALL(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc));
        if (!record) return;
        // Values below 1 are no string ids. Setting them all to -1 makes WebDavOnDocWillSave find
        // nothing to remove.
        if (record->infoBarState < 1) {
            record->infoBarState = -1;
            return;
        }
        const ASInt32 id = DavInfoBarAddText(doc, WebDavLoadString(record->infoBarState));
        // The text may have reached the user while the record went.
        if (_t_ASMDFileRegRec* still = RecordOf(QZ_CALL(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc))) still->infoBarState = id;
    });
}

void WebDavOnDocDidOpen(AVDoc doc, void*) { AddInfoBarMessage(doc); }

void WebDavOnDocDidSave(PDDoc doc, ASErrorCode, void*)
{
    AVDoc avDoc = nullptr;
    // The notification brings a PDDoc, but the info bar takes an AVDoc; without one there is
    // nowhere to show the text. The save's error code isn't looked at.
    if (!QzGuarded(kSource, "AddInfoBarMessage", kAddInfoBarMessageLine, [&] { avDoc = QZ_CALL(gZevaDoriHFT, AVDocFromPDDoc_Internal)(doc); }))
        return;
    if (avDoc) AddInfoBarMessage(avDoc);
}

void WebDavOnDocWillSave(PDDoc doc, void* saveRecord, void*)
{
    // A copy keeps the document's message.
    if (saveRecord && (static_cast<const PDDocSaveRecord*>(saveRecord)->flags & kPDSaveCopy)) return;
    WebDavModuleScope scope;
    QZ_LOG_AND_GO_ON(kSource, "WebDavOnDocWillSave", [&] {
        _t_ASMDFileRegRec* record = RecordOf(doc);
        if (!record) return;
        if (record->infoBarState != -1) DavInfoBarRemoveText(record->infoBarState);
        // The removed message's id must not stay, or the next AddInfoBarMessage would load a
        // string by it.
        record->infoBarState = -1;
    });
}

void RegisterInfoBarHandlers(void* owner)
{
    auto reg = QZ_CALL(gZevaDoriHFT, AVAppRegisterNotification_Internal);
    reg(AVDocDidOpen_Selector, owner, AsNotification<AVNotifyDocProc>(&WebDavOnDocDidOpen), nullptr);
    reg(kPDDocDidSave, owner, AsNotification<PDDocDidSaveProc>(&WebDavOnDocDidSave), nullptr);
    reg(kPDDocWillSave, owner, AsNotification<PDDocWillSaveProc>(&WebDavOnDocWillSave), nullptr);
}

void UnregisterInfoBarHandlers(void* owner)
{
    // The host finds a registration by its selector, owner and handler, so these three must match
    // RegisterInfoBarHandlers exactly.
    auto unreg = QZ_CALL(gZevaDoriHFT, AVAppUnregisterNotification_Internal);
    unreg(AVDocDidOpen_Selector, owner, AsNotification<AVNotifyDocProc>(&WebDavOnDocDidOpen), nullptr);
    unreg(kPDDocDidSave, owner, AsNotification<PDDocDidSaveProc>(&WebDavOnDocDidSave), nullptr);
    unreg(kPDDocWillSave, owner, AsNotification<PDDocWillSaveProc>(&WebDavOnDocWillSave), nullptr);
}
