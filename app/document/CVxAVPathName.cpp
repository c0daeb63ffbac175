/*
 * Holds a path name of the default file system for the object's lifetime: the constructor raises
 * an error when none can be made, and the destructor releases it to the file system that made it,
 * inside a guard.
 */
#include "CVxAVPathName.h"

#include "Cos/CQzCosObj.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

CVxAVPathName::CVxAVPathName(const std::wstring& path)
    : m_fileSys(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)()),
      m_pathName(VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(m_fileSys, QzAtom("Wstring"), path.c_str(), nullptr))
{
    if (!m_pathName) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "CVxAVDoc", __LINE__, "CVxAVPathName::CVxAVPathName");
}

CVxAVPathName::~CVxAVPathName()
{
    if (!m_pathName) return;
    QZ_GUARDED("CVxAVDoc", "CVxAVPathName::~CVxAVPathName",
               [this] { VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(m_fileSys, m_pathName); });
}
