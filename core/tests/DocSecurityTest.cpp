/*
 * Checks how the core opens, restricts and saves password-protected documents. The fixture writes
 * a plain PDF and an encrypted twin that grants printing only, and OpenLocked opens the twin with
 * a callback that answers with the password of the current test. That callback is a plain
 * function, so the table, the password and the call counter reach it through globals that must be
 * set before the open. Tests then compare permissions, security data and raised codes, including
 * after a save and a second open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CoreSession.h"
#include "MuPdfFiles.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

namespace {
// What the authorisation procedure answers with, and how often it was asked.
HFTCell gPDModel;
// Null makes Authorize refuse without trying any password.
const char* gPassword = nullptr;
int gAsked = 0;

// Passed to PDModel_DocOpen, which calls it when the file is encrypted. A nonzero answer lets the
// open go on and zero ends it with an error.
ASBool Authorize(PDDoc doc)
{
    ++gAsked;
    return gPassword && VX_ENTRY(gPDModel, PDModel_DocAuthorize)(doc, kPDPermOpen, gPassword) != 0;
}

// The printing bit of the PDF permission flags. Tests look at it together with 0x8, the bit for
// modifying, which has to stay clear.
constexpr int kPrintOnly = 0x4;

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
}  // namespace

class DocSecurity : public ::testing::Test {
protected:
    void SetUp() override
    {
        gPDModel = session.pdModel;
        gAsked = 0;
        plain = CoreSession::TextPdf("plain-secure.pdf", {"A"});
        locked = CoreSession::Folder() + "/locked-rc4.pdf";
        ASSERT_TRUE(MuPdfFiles::Encrypt(plain, locked, "user", "owner", kPrintOnly));
    }

    // Returns null when the open raises and leaves the code in lastCode, which is 0 after a
    // successful open. RaisedCode catches the raise inside, so the path name is released on either
    // outcome.
    PDDoc OpenLocked(const char* password)
    {
        gPassword = password;
        ASFileSys fileSys = VX_ENTRY(session.as, AS_GetDefaultFileSys)();
        ASPathName path = VX_ENTRY(session.as, AS_FileSysCreatePathName)(fileSys, session.AtomOf("Cstring"),
                                                                          locked.c_str(), nullptr);
        PDDoc doc = nullptr;
        ASErrorCode code = RaisedCode([&] { doc = VX_ENTRY(session.pdModel, PDModel_DocOpen)(path, fileSys, &Authorize, 0); });
        VX_ENTRY(session.as, AS_FileSysReleasePathName)(fileSys, path);
        lastCode = code;
        return doc;
    }
    ASInt32 Request(PDDoc doc, ASInt32 object, ASInt32 operation)
    {
        return VX_ENTRY(session.pdModel, PDModel_DocPermRequest)(doc, object, operation, nullptr);
    }

    CoreSession session;
    std::string plain;
    std::string locked;
    ASErrorCode lastCode = 0;
};

TEST_F(DocSecurity, APlainDocumentIsUnrestricted)
{
    PDDoc doc = session.Open(plain);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetSecurityHandlerName)(doc), kNoAtom);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetSecurityMethodName)(doc), kNoAtom);
    // As a signed number -1 has all bits set, which means that no permission is withheld.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetPermissions)(doc), -1);
    EXPECT_EQ(Request(doc, 1, 4), 0);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetSecurityData)(doc), nullptr);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocAuthorize)(doc, kPDPermSecure, ""), kPDPermOpen | kPDPermSecure);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

TEST_F(DocSecurity, AWrongPasswordEndsTheOpen)
{
    EXPECT_EQ(OpenLocked("guess"), nullptr);
    EXPECT_EQ(lastCode, 0x40030027);
    // One call only: the open does not ask again after a refusal.
    EXPECT_EQ(gAsked, 1);
}

TEST_F(DocSecurity, TheUserPasswordOpensWithTheDocumentsPermissions)
{
    PDDoc doc = OpenLocked("user");
    ASSERT_NE(doc, nullptr) << std::hex << lastCode;
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetSecurityHandlerName)(doc), session.AtomOf("Standard"));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetSecurityMethodName)(doc), session.AtomOf("Standard"));
    ASInt32 permissions = VX_ENTRY(session.pdModel, PDModel_DocGetPermissions)(doc);
    // The mask is 0x4 | 0x8 = 0xC, so the result is 0x4 only if printing is granted and modifying
    // is not. Other bits are left out of the comparison.
    EXPECT_EQ(permissions & (kPrintOnly | 0x8), kPrintOnly);
    // A request answers 0 when it is granted. In a document that allows printing only, the pair
    // 1,11 is the one here that may pass.
    struct Case {
        ASInt32 object, operation;
        bool granted;
    } cases[] = {{1, 11, true}, {1, 4, false}, {1, 5, false}, {6, 4, false}, {2, 16, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Request(doc, c.object, c.operation) == 0, c.granted) << c.object << "," << c.operation;
    const PDStdSecurityData* data = VX_ENTRY(session.pdModel, PDModel_DocGetSecurityData)(doc);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->revision, 3);
    EXPECT_EQ(data->keyLength, 128);
    EXPECT_EQ(data->hasUserPassword, 1);

    // A wrong owner password changes nothing: the document still reads.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocAuthorize)(doc, kPDPermSecure, "wrong"), 0);
    PDPage page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
    // The owner password lifts the limits of the document already open: permissions go to -1, and
    // the request 1,4 that was refused above now gets 0.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocAuthorize)(doc, kPDPermSecure, "owner"), kPDPermOpen | kPDPermSecure);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetPermissions)(doc), -1);
    EXPECT_EQ(Request(doc, 1, 4), 0);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

TEST_F(DocSecurity, ASavedDocumentReadAgainKeepsItsKeysAndPermissions)
{
    PDDoc doc = OpenLocked("user");
    ASSERT_NE(doc, nullptr) << std::hex << lastCode;
    const std::string title = "Still readable";
    VX_ENTRY(session.pdModel, PDModel_DocSetInfoText)(doc, "Title", title.data(), ASInt32(title.size()));
    // No target is named, so the encrypted file itself is rewritten. The reads after it must still
    // work with the password given at the open, as nobody is asked again.
    VX_ENTRY(session.pdModel, PDModel_DocSave)(doc, kPDSaveFull, nullptr, nullptr, nullptr, nullptr);
    char text[32] = {};
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetInfoText)(doc, "Title", text, sizeof text), ASInt32(title.size()));
    EXPECT_EQ(std::string(text), title);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetPermissions)(doc) & (kPrintOnly | 0x8), kPrintOnly);
    PDPage page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);

    // With no password the open has to fail, which proves that the save did not drop the
    // encryption.
    EXPECT_EQ(OpenLocked(nullptr), nullptr) << "still locked";
    // A fresh open reads the title from the disk and not from the state of the document that was
    // saved.
    doc = OpenLocked("user");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetInfoText)(doc, "Title", text, sizeof text), ASInt32(title.size()));
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

TEST_F(DocSecurity, AnUnknownSecurityHandlerIsNamedAsSuch)
{
    std::string bytes = CoreSession::FileBytes(plain);
    size_t trailer = bytes.rfind("trailer");
    ASSERT_NE(trailer, std::string::npos);
    // The + 2 steps over the "<<" that opens the last trailer dictionary, so the new entry becomes
    // its first key. The objects and the cross-reference table stand before the trailer, so the
    // insertion leaves their offsets valid.
    bytes.insert(bytes.find("<<", trailer) + 2, "/Encrypt <</Filter /FOPN_foweb /V 1 /R 2 /P -4 /O (o) /U (u)>> ");
    std::string foreign = CoreSession::Folder() + "/foreign-handler.pdf";
    WriteBytes(foreign, bytes);
    EXPECT_EQ(RaisedCode([&] { session.Open(foreign, 0); }), 0x40030029);
}
