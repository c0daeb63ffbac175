/*
 * Backs a test's file with std::tmpfile and hands out its descriptor, with reads by offset that
 * leave the file position alone.
 */
#include "DavTestFile.h"

#include <unistd.h>

DavTestFile::DavTestFile(const std::string& bytes) : m_file(std::tmpfile())
{
    if (m_file && !bytes.empty()) {
        std::fwrite(bytes.data(), 1, bytes.size(), m_file);
        // Reads through the descriptor bypass the stream's buffer and would miss unflushed bytes.
        std::fflush(m_file);
    }
}

DavTestFile::~DavTestFile()
{
    if (m_file) std::fclose(m_file);
}

int DavTestFile::Descriptor() const { return m_file ? fileno(m_file) : -1; }

std::string DavTestFile::Bytes() const
{
    std::string bytes;
    char chunk[4096];
    off_t offset = 0;
    for (ssize_t got; (got = pread(Descriptor(), chunk, sizeof chunk, offset)) > 0; offset += got) bytes.append(chunk, static_cast<size_t>(got));
    return bytes;
}
