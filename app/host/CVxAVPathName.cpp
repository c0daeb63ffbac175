/*
 * Wraps a file-system path name so that it is released on the file system it came from.
 * Construction, release and display text all go through the core's function tables. A failed
 * construction raises, whereas release and display log their failures and go on.
 */
#include "CVxAVPathName.h"

#include <utility>

#include "Cos/CQzCosObj.h"
#include "Converters/CASText2CT.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

constexpr const char* kSource = "CVxAVPathName";

}  // namespace

CVxAVPathName::CVxAVPathName(const std::wstring& path)
    : m_fileSys(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)()),
      m_pathName(VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(m_fileSys, QzAtom("Wstring"), path.c_str(), nullptr))
{
    if (!m_pathName)
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, "CVxAVPathName::CVxAVPathName");
}

CVxAVPathName::~CVxAVPathName()
{
    if (!m_pathName) return;
    // Destructors must not let an exception out, so a failing release is logged here.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPathName::~CVxAVPathName",
               [this] { VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(m_fileSys, m_pathName); });
}

ASPathName CVxAVPathName::Release()
{
    // The member becomes null, which makes the destructor return early.
    return std::exchange(m_pathName, nullptr);
}

std::wstring CVxAVPathName::DisplayText(ASFileSys fileSys, ASPathName pathName)
{
    std::wstring display;
    // Declared outside the guarded block so that the text is destroyed below even when the display
    // call raises.
    ASText text = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPathName::DisplayText", [&] {
        text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
        // Zero means success; with another result the returned string stays empty.
        if (VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, pathName, text) == 0) display = WideTextOf(text);
    });
    if (text)
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPathName::DisplayText", [text] { VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text); });
    return display;
}
