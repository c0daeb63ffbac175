/*
 * Forwards calls on file systems, path names and platform paths to the procedures in a file
 * system's record. Calls that name both a file system and a path go through CallProc, which
 * resolves the handle, finds the procedure and returns what it gives. Registering, unregistering
 * and looking up by name go to the running core's registry instead. A path has to be released
 * through the file system that made it, because each call acts on the record it is given.
 */
#include "ASFileSysEntries.h"

#include "errors/CoreErrors.h"
#include "files/DefaultFileSys.h"
#include "files/FileSysRegistry.h"
#include "runtime/CoreRuntime.h"
#include "errors/EntryGuard.h"
#include "runtime/TableFill.h"
#include "tables/ASTable.h"

namespace vx::core {

namespace {
// Arguments are evaluated before CallProc runs, so a null one raises before the file system is
// resolved or its procedure looked for.
template <class T>
T* Require(T* pointer)
{
    if (!pointer) CoreErrors::Raise(kVxErrBadParameter);
    return pointer;
}

// Calls a procedure of a known file system (null for the default one); an absent one raises.
template <class Proc, class... Args>
auto CallProc(ASFileSys fileSys, Proc ASFileSysRec::*member, Args... args)
{
    // The member pointer is applied only once the handle has become a record, which lets one
    // template serve procedures of different signatures.
    return EntryGuard::Run([&] {
        ASFileSysRec& record = CoreRuntime::Get().FileSystems().Resolve(fileSys);
        return FileSysRegistry::Need(record.*member)(args...);
    });
}

// The handle is the address of the default file system's record, so passing it to CallProc reaches
// the same procedures as passing null.
ASFileSys AS_GetDefaultFileSys() { return CoreRuntime::Get().FileSys().Handle(); }

ASBool AS_FileSysRegister(void* owner, ASFileSys fileSys)
{
    // The owner goes to the registry unchecked, and the registry's answer is returned unchanged.
    return EntryGuard::Run([&] { return CoreRuntime::Get().FileSystems().Register(owner, fileSys); });
}

ASBool AS_FileSysUnregister(void* owner, ASFileSys fileSys)
{
    return EntryGuard::Run([&] { return CoreRuntime::Get().FileSystems().Unregister(owner, fileSys); });
}

ASFileSys AS_FileSysFromName(Atom name)
{
    return EntryGuard::Run([&] { return CoreRuntime::Get().FileSystems().FromName(name); });
}

ASPathName AS_FileSysCreatePathName(ASFileSys fileSys, Atom pathType, const void* pathSpec, void* mustBeZero)
{
    // The path type and mustBeZero are left for the file system to judge. The default one raises
    // for a type other than "Wstring" or "Cstring" and ignores the last argument.
    return CallProc(fileSys, &ASFileSysRec::createPathName, pathType, Require(pathSpec),
                    static_cast<const void*>(mustBeZero));
}

ASPathName AS_FileSysCopyPathName(ASFileSys fileSys, ASPathName pathName)
{
    // In the default file system the copy has a buffer of its own, so it outlives the original and
    // needs its own release.
    return CallProc(fileSys, &ASFileSysRec::copyPathName, Require(pathName));
}

void AS_FileSysReleasePathName(ASFileSys fileSys, ASPathName pathName)
{
    CallProc(fileSys, &ASFileSysRec::disposePathName, Require(pathName));
}

char* AS_FileSysDisplayStringFromPath(ASFileSys fileSys, ASPathName pathName)
{
    // The default file system returns a block from the C allocator, which the caller has to free.
    return CallProc(fileSys, &ASFileSysRec::displayStringFromPath, Require(pathName));
}

ASInt32 AS_FileSysDisplayASTextFromPath(ASFileSys fileSys, ASPathName pathName, ASText text)
{
    return CallProc(fileSys, &ASFileSysRec::displayASTextFromPath, Require(pathName), Require(text));
}

ASErrorCode AS_FileSysGetNameAsASText(ASFileSys fileSys, ASPathName pathName, ASText name)
{
    return CallProc(fileSys, &ASFileSysRec::getNameAsASText, Require(pathName), Require(name));
}

ASErrorCode AS_FileSysGetItemProps(ASFileSys fileSys, ASPathName pathName, ASFileSysItemPropsRec* props)
{
    // The default file system raises kVxErrBadRecord unless props->size already holds
    // sizeof(ASFileSysItemPropsRec), so the caller sets it before the call.
    return CallProc(fileSys, &ASFileSysRec::getItemProps, Require(pathName), Require(props));
}

ASErrorCode AS_FileSysCreateFolder(ASFileSys fileSys, ASPathName pathName, ASBool withParents)
{
    return CallProc(fileSys, &ASFileSysRec::createFolder, Require(pathName), withParents);
}

ASErrorCode AS_FileSysAcquirePlatformPath(ASFileSys fileSys, ASPathName pathName, Atom platformType,
                                          ASPlatformPath* out)
{
    // With the default file system the path stays allocated until AS_FileSysReleasePlatformPath
    // gets it, or until the file system itself is destroyed.
    return CallProc(fileSys, &ASFileSysRec::acquirePlatformPath, Require(pathName), platformType, Require(out));
}

void AS_FileSysReleasePlatformPath(ASFileSys fileSys, ASPlatformPath platformPath)
{
    CallProc(fileSys, &ASFileSysRec::releasePlatformPath, Require(platformPath));
}

// A platform path is itself the address of its text, so no file system is needed. Nothing is
// copied: the text ends when the path is released, and whether it is wide depends on the type it
// was acquired with.
const void* AS_PlatformPathGetText(ASPlatformPath platformPath) { return Require(platformPath); }
}  // namespace

void ASFileSysEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, AS_GetDefaultFileSys);
    VX_PUT_ENTRY(table, AS_FileSysRegister);
    VX_PUT_ENTRY(table, AS_FileSysUnregister);
    VX_PUT_ENTRY(table, AS_FileSysFromName);
    VX_PUT_ENTRY(table, AS_FileSysCreatePathName);
    VX_PUT_ENTRY(table, AS_FileSysCopyPathName);
    VX_PUT_ENTRY(table, AS_FileSysReleasePathName);
    VX_PUT_ENTRY(table, AS_FileSysDisplayStringFromPath);
    VX_PUT_ENTRY(table, AS_FileSysDisplayASTextFromPath);
    VX_PUT_ENTRY(table, AS_FileSysGetNameAsASText);
    VX_PUT_ENTRY(table, AS_FileSysGetItemProps);
    VX_PUT_ENTRY(table, AS_FileSysCreateFolder);
    VX_PUT_ENTRY(table, AS_FileSysAcquirePlatformPath);
    VX_PUT_ENTRY(table, AS_FileSysReleasePlatformPath);
    VX_PUT_ENTRY(table, AS_PlatformPathGetText);
}

}  // namespace vx::core
