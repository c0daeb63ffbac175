// One-page PDFs encrypted by the standard security handler, written without the core: revision 4
// (AES-128; passwords as PDFDocEncoding bytes) and revision 6 (AES-256; passwords as UTF-8 prepared
// with SASLprep). The page shows "Secret".
#pragma once

#include <cstdint>
#include <string>

namespace vxtest {

enum class StandardRevision { R4, R6 };

// Every permission: the /P word with all bits the handler defines set.
constexpr int32_t kAllPermissions = -4;

// The passwords are the bytes the handler compares; permissions is the /P word. False when the
// file cannot be written.
bool WriteEncryptedPdf(const std::string& path, StandardRevision revision, const std::string& userPassword,
                       const std::string& ownerPassword, int32_t permissions = kAllPermissions);

}  // namespace vxtest
