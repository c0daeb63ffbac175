// PDF files made and read by MuPDF itself, to check the core against an independent reader.
#pragma once

#include <string>

class MuPdfFiles {
public:
    // A copy of `in` encrypted with RC4-128 and the P word; false when MuPDF failed.
    static bool Encrypt(const std::string& in, const std::string& out, const char* user, const char* owner,
                        int permissions);
    // -1 when the file does not open cleanly.
    static int PageCount(const std::string& path);
    // "(unsound file)" when the file does not open cleanly.
    static std::string InfoText(const std::string& path, const char* key);
};
