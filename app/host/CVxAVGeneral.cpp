/*
 * Turns a category and folder number into path names for callers of the host table, and tells
 * which handle of a selection rectangle a point hits. The entry for a plain string converts the
 * file name and calls the ASText one, which calls the folder entry and then swaps the folder's
 * path name for the file's. The path text comes from CVxAVKnownFolders, while the disk is checked
 * here through the file system entries. Errors raised while a path name is made or queried end as
 * the result kAVFolderFailed.
 */
#include "CVxAVGeneral.h"

#include <string>

#include "CVxAVKnownFolders.h"
#include "HostErrors.h"
#include "TypedHostEntry.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

constexpr const char* kSource = "CVxAVGeneral";
constexpr int kHandleSize = 16;

// Raises when no path name comes back, so callers use the result without a null test. They own it
// and give it back through ReleasePathName or hand it out.
ASPathName NewPathName(const std::wstring& path)
{
    const Atom wstring = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring");
    ASPathName pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(nullptr, wstring, path.c_str(), nullptr);
    if (!pathName) VX_ENTRY(gCoreHFT, Core_RaiseError)(0x30000001, kSource, __LINE__, __func__);
    return pathName;
}

void ReleasePathName(ASPathName pathName)
{
    if (pathName) VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(nullptr, pathName);
}

// A failed query raises, so callers read isThere only after a query that succeeded.
ASFileSysItemPropsRec ItemProps(ASPathName pathName)
{
    ASFileSysItemPropsRec props;
    if (const ASErrorCode error = VX_ENTRY(gASHFT, AS_FileSysGetItemProps)(nullptr, pathName, &props))
        VX_ENTRY(gCoreHFT, Core_RaiseError)(error, kSource, __LINE__, __func__);
    return props;
}

// 0 when the folder exists or was made, 2 when it is missing, 3 when it could not be made.
ASInt32 EnsureFolder(ASPathName pathName, bool exists, bool create)
{
    if (exists) return kAVFolderOK;
    if (!create) return kAVFolderMissing;
    return VX_ENTRY(gASHFT, AS_FileSysCreateFolder)(nullptr, pathName, 1) == 0 ? kAVFolderOK : kAVFolderNotCreated;
}

void HandOut(ASPathName pathName, ASFileSys* fileSys, ASPathName* out)
{
    *out = pathName;
    *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
}

ASInt32 AVAcquireSpecialFolderPathName_Internal(ASInt32 category, ASInt32 folder, ASBool create, ASFileSys* fileSys,
                                                ASPathName* pathName)
{
    // This stands outside the try block below, so null outputs reach the caller as a raised error
    // and not as a result code.
    if (!fileSys || !pathName)
        VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessage)(
            "pathName or fileSys parameter in AVAcquireSpecialFolderPathName is NULL", kVxErrBadParameter, 0, kSource,
            __LINE__);
    std::wstring path;
    // Only the value 1 asks for creation; another non-zero ASBool does not. FolderPath then makes
    // the base folder, and the folder itself is left to EnsureFolder.
    const ASInt32 found = CVxAVKnownFolders::FolderPath(category, folder, create == 1, path);
    if (found != kAVFolderOK) return found;
    // Declared outside the try block so that the handler can release it when ItemProps raises
    // after NewPathName has succeeded.
    ASPathName made = nullptr;
    bool exists = false;
    try {
        made = NewPathName(path);
        exists = ItemProps(made).isThere != 0;
    } catch (...) {
        vx::LogHandledException(kSource, __func__, __LINE__);
        ReleasePathName(made);
        return kAVFolderFailed;
    }
    // Handed out before the folder is made, so the caller gets the path name with the results 2
    // and 3 as well.
    HandOut(made, fileSys, pathName);
    return EnsureFolder(made, exists, create == 1);
}

ASInt32 AVAcquireSpecialFilePathNameWithASText_Internal(ASInt32 category, ASInt32 folder, ASText fileName,
                                                        ASFileSys* fileSys, ASPathName* pathName)
{
    ASInt32 result = AVAcquireSpecialFolderPathName_Internal(category, folder, 1, fileSys, pathName);
    // These three results come with a path name, which the code below replaces. After another
    // result there is none to work on.
    if (result != kAVFolderOK && result != kAVFolderMissing && result != kAVFolderNotCreated) return result;
    try {
        std::wstring path;
        CVxAVKnownFolders::FolderPath(category, folder, false, path);
        // The name is appended to the folder, a "/" between them when neither brings one; a name
        // that begins with "/" stays inside the folder.
        const std::wstring name = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(fileName);
        // The folder "/data/Help" gives "/data/Help/guide.pdf" for both "guide.pdf" and
        // "/guide.pdf"; an empty name gives "/data/Help/".
        if (!path.empty() && path.back() != L'/' && (name.empty() || name.front() != L'/')) path += L'/';
        // The joined path name is made before the folder's is released. If making it raises,
        // *pathName still holds the folder's; if ItemProps raises later, it holds the joined one.
        // Either way the handler releases exactly the one that is still alive.
        ASPathName joined = NewPathName(path + name);
        ReleasePathName(*pathName);
        *pathName = joined;
        // Only success turns into "missing". The result 3 is kept, so the caller still learns that
        // the folder could not be made.
        if (result == kAVFolderOK && !ItemProps(joined).isThere) result = kAVFolderMissing;
    } catch (...) {
        vx::LogHandledException(kSource, __func__, __LINE__);
        ReleasePathName(*pathName);
        *pathName = nullptr;
        *fileSys = nullptr;
        return kAVFolderFailed;
    }
    return result;
}

ASInt32 AVAcquireSpecialFilePathName_Internal(ASInt32 category, ASInt32 folder, const char* fileName,
                                              ASFileSys* fileSys, ASPathName* pathName)
{
    ASText text = nullptr;
    try {
        text = VX_ENTRY(gASExtraHFT, ASExtra_TextFromString)(fileName, 0);
    } catch (...) {
        vx::LogHandledException(kSource, __func__, __LINE__);
        return kAVFolderFailed;
    }
    const ASInt32 result = AVAcquireSpecialFilePathNameWithASText_Internal(category, folder, text, fileSys, pathName);
    // The callee has copied the name into its own path by now, so the text is no longer needed.
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    return result;
}

struct HandleBox {
    ASInt32 x, y;  // centre
    ASInt32 part;
};

// The ranges are half-open: a box centred on 100 covers 92 to 107, which is 16 values.
bool InBox(const HandleBox& box, ASInt32 x, ASInt32 y)
{
    const ASInt32 left = box.x - kHandleSize / 2, top = box.y - kHandleSize / 2;
    return left <= x && x < left + kHandleSize && top <= y && y < top + kHandleSize;
}

// The destination records page views hand out (AVPageViewToDestInfo_Internal) come back here.
void AVDestInfoDestroy_Internal(void* destInfo)
{
    auto* record = static_cast<PageViewDestInfo*>(destInfo);
    // The size field is compared before the delete, which must not run on memory that is not such
    // a record; HostRaise therefore has to leave the function.
    if (!record || record->size != sizeof(PageViewDestInfo)) HostRaise(kVxErrBadRecord, kSource, __LINE__, __func__);
    delete record;
}

}  // namespace

ASInt32 AVRectHandleHitTest_Internal(const AVDevRect* rect, ASBool midHandles, ASInt32 x, ASInt32 y)
{
    RequireArgument(rect, kSource, __func__);
    // The handles sit on the rectangle grown by 2 on each side. One from (10, 10) to (110, 60)
    // becomes (8, 8) to (112, 62), with midX 60 and midY 35. The point (60, 5) falls in the top
    // middle box, 52 to 67 by 0 to 15, and gives 5; without midHandles it gives -1, as it lies
    // above top.
    const ASInt32 left = rect->left - 2, top = rect->top - 2, right = rect->right + 2, bottom = rect->bottom + 2;
    const ASInt32 midX = (right - left) / 2 + left, midY = (bottom - top) / 2 + top;
    const HandleBox corners[] = {{left, bottom, 4}, {right, bottom, 3}, {left, top, 1}, {right, top, 2}};
    const HandleBox middles[] = {{midX, bottom, 7}, {midX, top, 5}, {right, midY, 6}, {left, midY, 8}};
    // Corners are tested first, so where boxes overlap on a small rectangle the corner wins over
    // the middle.
    for (const HandleBox& box : corners)
        if (InBox(box, x, y)) return box.part;
    if (midHandles)
        for (const HandleBox& box : middles)
            if (InBox(box, x, y)) return box.part;
    return left <= x && x < right && top <= y && y < bottom ? 0 : -1;
}

void InstallGeneralEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAcquireSpecialFolderPathName_Internal);
    VX_SET_TYPED_ENTRY(t, AVAcquireSpecialFilePathNameWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVAcquireSpecialFilePathName_Internal);
    VX_SET_TYPED_ENTRY(t, AVRectHandleHitTest_Internal);
    VX_SET_TYPED_ENTRY(t, AVDestInfoDestroy_Internal);
}
