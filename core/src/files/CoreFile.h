#pragma once

#include <cstddef>
#include <cstdint>

#include "tables/ASFileSysRecord.h"

namespace vx::core {

// The object behind an ASFile: a file open in some file system, reached only through that file
// system's record. It keeps a copy of its path name for as long as it is open. Failures raise
// their code; the file system's own raises pass through.
class CoreFile {
public:
    // 0 with the new file in `file`, or the code the file system failed with.
    static ASErrorCode Open(ASFileSysRec& fileSys, ASPathName pathName, ASUns16 mode, CoreFile*& file);
    // A closed or foreign handle raises.
    static CoreFile& FromHandle(ASFile file);
    // Closes the files still open, for the end of the core.
    static void CloseAll();

    ASFile Handle() { return reinterpret_cast<ASFile>(this); }
    ASFileSys FileSys() { return &m_fileSys; }
    MDFile FileObject() { return m_file; }
    // A new path name in the file's file system, released by the caller.
    ASPathName AcquirePathName();

    size_t Read(void* buffer, size_t count);
    size_t Write(const void* buffer, size_t count);
    void SetPos(int64_t position);
    int64_t GetPos();
    int64_t GetEof();
    void SetEof(int64_t length);
    ASErrorCode Flush();
    // Frees the file whatever the file system says; gives its code. A held file refuses.
    ASErrorCode Close();
    // A document reads through the file while it lives: nobody else may close it.
    void Hold() { m_held = true; }
    ASErrorCode CloseHeld();

private:
    CoreFile(ASFileSysRec& fileSys, MDFile file, ASPathName pathName);
    ~CoreFile() = default;
    static ASUns32 Narrow32(int64_t value);
    template <class Wide, class Narrow>
    int64_t Query(Wide wide, Narrow narrow);
    template <class Wide, class Narrow>
    void Change(Wide wide, Narrow narrow, int64_t value);
    ASErrorCode Free();

    ASFileSysRec& m_fileSys;
    MDFile m_file;
    ASPathName m_pathName;
    bool m_held = false;
};

}  // namespace vx::core
