#pragma once

#include <string>

#include "tables/ASFileSysRecord.h"

namespace vx::core {

// An open local file of the default file system: the object behind its MDFile. Files opened for
// writing hold an exclusive advisory lock and files opened for reading a shared one, so that the
// core never reads a file it is rewriting elsewhere; a conflict is a sharing violation.
class PosixFile {
public:
    // Mode bits kASFileRead, kASFileWrite, kASFileCreate; create empties an existing file.
    // FIFOs, devices and folders are refused without blocking.
    static ASErrorCode Open(const std::string& path, ASUns16 mode, MDFile& file);
    // The record's procedures on open files (close, flush, positions, length, read, write).
    static void FillProcs(ASFileSysRec& record);
    // The descriptor of an open file, for what only the operating system tells (fstat).
    static int Descriptor(MDFile file) { return Of(file).m_fd; }

private:
    explicit PosixFile(int fd) : m_fd(fd) {}
    static PosixFile& Of(MDFile file);

    static MDFile Reopen(MDFile file, ASUns16 mode, ASErrorCode* error);
    static ASErrorCode Close(MDFile file);
    static ASErrorCode Flush(MDFile file);
    static ASErrorCode SetPos(MDFile file, ASUns32 position);
    static ASErrorCode GetPos(MDFile file, ASUns32* position);
    static ASErrorCode SetEof(MDFile file, ASUns32 length);
    static ASErrorCode GetEof(MDFile file, ASUns32* length);
    static ASErrorCode SetPos64(MDFile file, int64_t position);
    static ASErrorCode GetPos64(MDFile file, int64_t* position);
    static ASErrorCode SetEof64(MDFile file, int64_t length);
    static ASErrorCode GetEof64(MDFile file, int64_t* length);
    static ASSize Read(void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error);
    static ASSize Write(const void* buffer, ASSize size, ASSize count, MDFile file, ASErrorCode* error);

    int m_fd;
};

}  // namespace vx::core
