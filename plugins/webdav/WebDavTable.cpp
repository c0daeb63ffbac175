/*
 * Holds the plug-in's one file system record and its one document registry as function-local
 * statics, built on first use, and lets the host's release call take a document out of that
 * registry.
 */
#include "WebDavTable.h"

#include "Utilities/QzGuard.h"
#include "WebDavModuleScope.h"
#include "WebDavStrings.h"

namespace {

ASFileSysRec& FileSysRecord()
{
    static ASFileSysRec record;
    return record;
}

}  // namespace

ASFileSys WebDavGetFileSys() { return &FileSysRecord(); }

void WebDavReleaseDocument(ASInt32 keep, ASInt32 failed, ASPathName pathName)
{
    // A zero flag or a null path leaves the registry untouched, so the cast below never meets a
    // null.
    if (!keep || !failed || !pathName) return;
    WebDavModuleScope scope;
    QZ_LOG_AND_GO_ON("WebDavTable", "WebDavReleaseDocument",
               [&] { WebDavDocuments().Remove(*reinterpret_cast<const DavPathName*>(pathName)); });
}

CDavManager& WebDavDocuments()
{
    static CDavManager documents;
    return documents;
}
