/*
 * Closes the descriptor and its optional stream, at the latest on destruction.
 */
#include "CQzFile.h"

#include <unistd.h>

#include <cerrno>

#include "CommonStringIds.h"
#include "Utilities/CQzError.h"

CQzFile::~CQzFile()
{
    if (IsOpen()) Close();
}

bool CQzFile::Close()
{
    if (m_stream) {
        std::fflush(m_stream);
        m_stream = nullptr;
    }
    const int fd = m_fd;
    // Cleared before close, so the object counts as closed even when close fails.
    m_fd = -1;
    if (fd < 0 || close(fd) != 0) {
        QzReportSystemError(&QzErrorLog(), fd < 0 ? EBADF : errno, CommonStringIds::kCannotCloseFile);
        return false;
    }
    return true;
}
