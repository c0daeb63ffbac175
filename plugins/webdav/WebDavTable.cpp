#include "WebDavTable.h"

#include "Utilities/QzGuard.h"
#include "WebDavStrings.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"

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
    if (!keep || !failed || !pathName) return;
    vx::fw::ModuleStateScope scope(&vx::fw::ResourceRegistry::Module(kWebDavModuleName));
    QZ_GUARDED("WebDavTable", "WebDavReleaseDocument",
               [&] { WebDavDocuments().Remove(*reinterpret_cast<const DavPathName*>(pathName)); });
}

CDavManager& WebDavDocuments()
{
    static CDavManager documents;
    return documents;
}
