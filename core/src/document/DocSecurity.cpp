/*
 * Checks passwords against a document's encryption and answers what the program may do with it.
 * Authorize turns the given bytes into UTF-8, lets MuPDF try them and remembers the last password
 * that worked; Unlock uses that one to open the saved file. An accepted owner password is
 * remembered too, and from then on Permissions reports no restriction. Request weighs those
 * permissions against a rule table, while HandlerName and Data describe the Encrypt dictionary.
 * MuPDF errors are raised as core errors, except in Unlock, which answers false.
 */
#include "DocSecurity.h"

#include <cstring>

#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "runtime/MuPdfCall.h"
#include "document/PdDocument.h"
#include "text/PdfDocEncoding.h"
#include "Utf8.h"

namespace vx::core {

namespace {
// pdf_authenticate_password's answer bits.
constexpr int kAuthOwner = 4;
// From this revision on passwords are UTF-8.
constexpr int kUtf8Revision = 5;

// Permission bits of the P word.
constexpr ASInt32 kPrint = 0x4;
constexpr ASInt32 kModify = 0x8;
constexpr ASInt32 kCopy = 0x10;
constexpr ASInt32 kAnnotate = 0x20;
constexpr ASInt32 kFillIn = 0x100;
constexpr ASInt32 kAccessibility = 0x200;
constexpr ASInt32 kAssemble = 0x400;
constexpr ASInt32 kHighResPrint = 0x800;

// Request answers 0 for allowed, so a refusal has to be non-zero.
constexpr ASInt32 kRefused = 1;

// Request compares its callers' numbers with these directly, so the values of both enums must not
// be renumbered.
enum ObjectKind { kDocument = 1, kPage = 2, kLink = 3, kBookmark = 4, kAnnot = 6, kForm = 7, kField = 8 };
enum Operation { kCreate = 2, kDelete = 3, kEdit = 4, kCopyOut = 5, kAccessible = 6, kPrintHigh = 10,
                 kPrintLow = 11, kFill = 12, kRotate = 13, kInsert = 16, kTemplate = 25 };

// Allowed when the P word has one of `anyOf` and all of `allOf`.
struct Rule {
    ASInt32 object;
    ASInt32 operation;
    // Must not be 0: no bit could then match, and the operation would be refused under every
    // restricted P word.
    ASInt32 anyOf;
    // 0 asks for nothing more than anyOf.
    ASInt32 allOf;
};

// The first matching row decides, so a pair belongs here once; a second row for it would have no
// effect.
const Rule kRules[] = {
    {kDocument, kEdit, kModify, 0},
    {kDocument, kCopyOut, kCopy, 0},
    {kDocument, kAccessible, kAccessibility | kCopy, 0},
    {kDocument, kPrintLow, kPrint, 0},
    {kDocument, kPrintHigh, kPrint, kHighResPrint},
    {kPage, kCopyOut, kCopy, 0},
    {kPage, kCreate, kAssemble | kModify, 0},
    {kPage, kDelete, kAssemble | kModify, 0},
    {kPage, kRotate, kAssemble | kModify, 0},
    {kPage, kInsert, kAssemble | kModify, 0},
    {kAnnot, kCreate, kAnnotate, 0},
    {kAnnot, kDelete, kAnnotate, 0},
    {kAnnot, kEdit, kAnnotate, 0},
    {kAnnot, kCopyOut, kCopy, 0},
    {kForm, kFill, kFillIn | kAnnotate, 0},
    {kField, kFill, kFillIn | kAnnotate, 0},
    {kForm, kTemplate, kModify, 0},
    {kLink, kCreate, kModify, 0},
    {kBookmark, kCreate, kModify, 0},
};

// Pairs not in the table change the document.
Rule RuleFor(ASInt32 object, ASInt32 operation)
{
    for (const Rule& rule : kRules)
        if (rule.object == object && rule.operation == operation) return rule;
    return Rule{object, operation, kModify, 0};
}

// The length is in bits: AES with 128 gives 2, AES with 256 gives 3. RC4 gives 1 at any length,
// and other methods give 0.
int CryptMethodNumber(const char* method, int length)
{
    if (!std::strcmp(method, "RC4")) return 1;
    if (!std::strcmp(method, "AES")) return length > 128 ? 3 : 2;
    return 0;
}
}  // namespace

ASInt32 DocSecurity::Authorize(PdDocument& doc, ASInt32 permission, const char* password)
{
    if (permission != kPDPermOpen && permission != kPDPermSecure) CoreErrors::Raise(kVxErrBadParameter);
    std::lock_guard lock(doc.Mutex());
    // Without encryption there is nothing to unlock: both rights are granted and the password is
    // not looked at.
    if (!doc.Pdf()->crypt) return kPDPermOpen | kPDPermSecure;
    // Asked once and ahead of the first try. The mark is set only afterwards, so a question that
    // raised is asked again on the next call.
    if (!m_asked) m_neededPassword = NeedsPassword(doc);
    m_asked = true;
    std::string given = AsUtf8(doc, password);
    int answer = Authenticate(doc, given);
    if (!answer) {
        // The refused try cost MuPDF its keys; without this step, objects read later could no
        // longer be decrypted.
        Authenticate(doc, m_goodPassword);
        return 0;
    }
    m_authorized = true;
    m_goodPassword = given;
    // Owner rights stay once gained: a user password given later does not take them back. An
    // answer of 6 has the owner bit (6 & 4 = 4), an answer of 2 does not.
    m_ownerAuthorized = m_ownerAuthorized || (answer & kAuthOwner);
    return kPDPermOpen | (m_ownerAuthorized ? kPDPermSecure : 0);
}

// MuPDF answers by trying the empty password, which drops the keys of any other: ask only
// before the first password is given.
bool DocSecurity::NeedsPassword(PdDocument& doc)
{
    fz_context* ctx = doc.Context();
    int needed = 0;
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { needed = pdf_needs_password(ctx, doc.Pdf()); }))
        CoreErrors::Raise(code);
    return needed != 0;
}

int DocSecurity::Authenticate(PdDocument& doc, const std::string& password)
{
    fz_context* ctx = doc.Context();
    int answer = 0;
    ASErrorCode code =
        MuPdfCall::Run(ctx, [&] { answer = pdf_authenticate_password(ctx, doc.Pdf(), password.c_str()); });
    if (code) CoreErrors::Raise(code);
    return answer;
}

// A null password counts as the empty one. Below revision 5 the bytes are read as PDFDocEncoding,
// one character each: E9, an e with acute accent, goes to MuPDF as C3 A9. From revision 5 on they
// pass unchanged.
std::string DocSecurity::AsUtf8(PdDocument& doc, const char* password)
{
    std::string bytes = password ? password : "";
    fz_context* ctx = doc.Context();
    int revision = 0;
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { revision = pdf_crypt_revision(ctx, doc.Pdf()->crypt); }))
        CoreErrors::Raise(code);
    if (revision >= kUtf8Revision) return bytes;
    std::wstring wide;
    // The unsigned type keeps bytes from 80 up from turning negative before they are decoded.
    for (unsigned char byte : bytes) wide.push_back(pdfdoc::DecodeByte(byte));
    return vx::Utf8::FromWide(wide, vx::Utf8Policy::Replace);
}

// Without a password given, MuPDF's own try of the empty one at opening is all there is.
bool DocSecurity::Unlock(fz_context* ctx, pdf_document* saved) const
{
    if (!saved->crypt || !m_authorized) return true;
    int answer = 0;
    ASErrorCode code =
        MuPdfCall::Run(ctx, [&] { answer = pdf_authenticate_password(ctx, saved, m_goodPassword.c_str()); });
    // An error counts like a wrong password here, so the caller has one result to test and nothing
    // is raised.
    return !code && answer;
}

ASInt32 DocSecurity::Permissions(PdDocument& doc)
{
    std::lock_guard lock(doc.Mutex());
    // -1 has every bit set, so tests for single bits pass on it as well.
    if (!doc.Pdf()->crypt || m_ownerAuthorized) return -1;
    fz_context* ctx = doc.Context();
    int permissions = 0;
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { permissions = pdf_document_permissions(ctx, doc.Pdf()); }))
        CoreErrors::Raise(code);
    return permissions;
}

ASInt32 DocSecurity::Request(PdDocument& doc, ASInt32 object, ASInt32 operation)
{
    ASInt32 permissions = Permissions(doc);
    if (permissions == -1) return 0;
    Rule rule = RuleFor(object, operation);
    // One shared bit is enough for anyOf, while allOf must be there in full. With permissions 0x4,
    // kPrintLow passes, but kPrintHigh also wants 0x800 and is refused.
    bool allowed = (permissions & rule.anyOf) != 0 && (permissions & rule.allOf) == rule.allOf;
    return allowed ? 0 : kRefused;
}

Atom DocSecurity::HandlerName(PdDocument& doc)
{
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    const char* filter = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pdf_obj* encrypt = pdf_dict_get(ctx, pdf_trailer(ctx, doc.Pdf()), PDF_NAME(Encrypt));
        pdf_obj* name = pdf_dict_get(ctx, encrypt, PDF_NAME(Filter));
        filter = pdf_is_name(ctx, name) ? pdf_to_name(ctx, name) : nullptr;
    });
    if (code) CoreErrors::Raise(code);
    // The name text belongs to MuPDF's object, so it is made an atom while the lock is still held.
    return filter ? CoreRuntime::Get().Atoms().FromString(filter) : kNoAtom;
}

// The result points into this object: the next successful call overwrites the record, so callers
// that need older values must copy them. It is filled in a local first, and a failure leaves the
// previous record whole.
const PDStdSecurityData* DocSecurity::Data(PdDocument& doc)
{
    if (HandlerName(doc) != CoreRuntime::Get().Atoms().FromString("Standard")) return nullptr;
    std::lock_guard lock(doc.Mutex());
    fz_context* ctx = doc.Context();
    PDStdSecurityData data;
    pdf_crypt* crypt = doc.Pdf()->crypt;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pdf_obj* encrypt = pdf_dict_get(ctx, pdf_trailer(ctx, doc.Pdf()), PDF_NAME(Encrypt));
        pdf_obj* metadata = pdf_dict_get(ctx, encrypt, PDF_NAME(EncryptMetadata));
        // A missing or non-boolean entry counts as true, which is the PDF default.
        data.encryptMetadata = !pdf_is_bool(ctx, metadata) || pdf_to_bool(ctx, metadata);
        data.hasOwnerPassword = pdf_is_string(ctx, pdf_dict_get(ctx, encrypt, PDF_NAME(O)));
        data.permissions = pdf_document_permissions(ctx, doc.Pdf());
        if (!crypt) return;
        data.keyLength = pdf_crypt_length(ctx, crypt);
        data.revision = pdf_crypt_revision(ctx, crypt);
        // Needs the key length set two lines earlier, which tells the two AES numbers apart.
        data.cryptMethod = CryptMethodNumber(pdf_crypt_method(ctx, crypt), data.keyLength);
    });
    if (code) CoreErrors::Raise(code);
    // Taken from what Authorize recorded, since asking MuPDF again here would drop the keys of a
    // password already given.
    data.hasUserPassword = m_neededPassword;
    m_data = data;
    return &*m_data;
}

}  // namespace vx::core
