// A working file for the client's tests: an open temporary file holding the given bytes.
#pragma once

#include <cstdio>
#include <string>

class DavTestFile {
public:
    explicit DavTestFile(const std::string& bytes = {});
    ~DavTestFile();
    DavTestFile(const DavTestFile&) = delete;
    DavTestFile& operator=(const DavTestFile&) = delete;

    int Descriptor() const;
    std::string Bytes() const;

private:
    std::FILE* m_file;
};
