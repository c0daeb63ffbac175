#include "CQzFile.h"

#include <unistd.h>

#include <cerrno>

#include "Utilities/CQzError.h"

namespace {
constexpr int kCannotClose = 18051;
}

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
    m_fd = -1;
    if (fd < 0 || close(fd) != 0) {
        QzReportSystemError(&QzErrorLog(), fd < 0 ? EBADF : errno, kCannotClose);
        return false;
    }
    return true;
}
