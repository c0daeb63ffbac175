#pragma once

#include <optional>
#include <string>

#include <mupdf/pdf.h>

#include "tables/PDModelTable.h"

namespace vx::core {

class PdDocument;

// A document's encryption as the program sees it: passwords given, permissions, the handler.
// Used under the document's lock.
class DocSecurity {
public:
    // Granted bits (open, change security) for a password given as the handler expects its bytes.
    ASInt32 Authorize(PdDocument& doc, ASInt32 permission, const char* password);
    // The document's saved file, read back or read again, gets the keys of the last good password;
    // false when they open nothing there.
    bool Unlock(fz_context* ctx, pdf_document* saved) const;
    // True once a password was accepted.
    bool Authorized() const { return m_authorized; }
    // The P word, or -1 when nothing is restricted (no encryption, or the owner's password given).
    ASInt32 Permissions(PdDocument& doc);
    // 0 when the operation on that kind of object is allowed.
    ASInt32 Request(PdDocument& doc, ASInt32 object, ASInt32 operation);
    // The Encrypt dictionary's Filter, or kNoAtom for a document without encryption.
    Atom HandlerName(PdDocument& doc);
    // The record of the "Standard" handler; null for other handlers and plain documents.
    const PDStdSecurityData* Data(PdDocument& doc);

private:
    // MuPDF takes UTF-8 and encodes it for the handler itself.
    static std::string AsUtf8(PdDocument& doc, const char* password);
    static bool NeedsPassword(PdDocument& doc);
    static int Authenticate(PdDocument& doc, const std::string& password);

    // A failed try leaves MuPDF without its keys; the last good password brings them back.
    std::string m_goodPassword;
    bool m_asked = false;
    bool m_authorized = false;
    bool m_ownerAuthorized = false;
    bool m_neededPassword = false;
    std::optional<PDStdSecurityData> m_data;
};

}  // namespace vx::core
