// Opening encrypted documents: the password dialog asks up to three times, encodes what is typed
// for the handler's revision, and a document whose password was not given reports string 541. A
// file dropped while the password is asked opens as itself once the prompt is answered.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DocumentTest.h"
#include "EncryptedPdf.h"
#include "NativePath.h"
#include "PasswordAnswerer.h"
#include "model/ModuleState.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"
#include "ui/FileDropTarget.h"

namespace fs = std::filesystem;

namespace {

class PasswordPrompt : public DocumentTest {
protected:
    std::string Encrypted(const std::string& name, vxtest::StandardRevision revision, const std::string& password)
    {
        const std::string path = PathOf(name);
        // EXPECT and not ASSERT: the function returns a value, and gtest's fatal checks need a
        // void function.
        EXPECT_TRUE(vxtest::WriteEncryptedPdf(path, revision, password, "the owner's"));
        return path;
    }
};

TEST_F(PasswordPrompt, EachRevisionOpensWithItsPasswordTypedAsTheUserTypesIt)
{
    // The stored password is the bytes the file is encrypted with, the typed one is what goes into
    // the dialog; the test passes only if encoding turns the second into the first.
    struct Case {
        vxtest::StandardRevision revision;
        std::string stored;
        std::wstring typed;
        int encoding;
    };
    const Case cases[] = {
        // PDFDocEncoding: the euro sign is byte 0xA0.
        {vxtest::StandardRevision::R4, "Gr\xFC\xDF" "e \xA0", L"Gr\u00FC\u00DFe \u20AC", 1},
        // SASLprep: a no-break space is a space.
        {vxtest::StandardRevision::R6, "p\xC3\xA4sswort x", L"p\u00E4sswort\u00A0x", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        const std::string path = Encrypted("secret.pdf", c.revision, c.stored);
        PasswordAnswerer answerer({L"wrong", c.typed});
        CVxAVDoc* doc = Open(path);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(answerer.Asked(), 2);
        // The wrong first answer forces a second dialog, and both must report the same encoding.
        EXPECT_EQ(answerer.Encodings(), std::vector<int>(2, c.encoding));
        EXPECT_EQ(answerer.Explanations()[0], vx::fw::ModuleState::FormatString(367, L"secret.pdf"));
        EXPECT_TRUE(s_alerts.empty());
        // The next case writes the same file name, so the document is closed first.
        Close(*doc);
    }
}

TEST_F(PasswordPrompt, ThreeWrongPasswordsOrACancelLeaveTheDocumentClosed)
{
    const std::string path = Encrypted("locked.pdf", vxtest::StandardRevision::R6, "right");
    const std::wstring expected =
        vx::fw::ModuleState::FormatString(541, vx::NativePath::FromBytes(path).c_str());
    {
        // The right password stands fourth. Only three dialogs come, so it is never typed and the
        // open fails.
        PasswordAnswerer answerer({L"one", L"two", L"three", L"right"});
        EXPECT_EQ(Open(path), nullptr);
        EXPECT_EQ(answerer.Asked(), 3);
    }
    {
        PasswordAnswerer answerer({std::nullopt});
        EXPECT_EQ(Open(path), nullptr);
        EXPECT_EQ(answerer.Asked(), 1);
    }
    // One alert for each failed open, not one for each wrong password: three wrong answers and one
    // cancel give two alerts.
    EXPECT_EQ(s_alerts, std::vector<std::wstring>(2, expected));
}

TEST_F(PasswordPrompt, AFileDroppedWhileThePasswordIsAskedOpensOnceTheUserCancels)
{
    const std::string locked = Encrypted("locked.pdf", vxtest::StandardRevision::R6, "right");
    const std::wstring dropped = vx::NativePath::FromBytes(TextPdf("plain.pdf", {"Plain"}));
    auto* target = dynamic_cast<vx::fw::FileDropTarget*>(Frame().GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString files;
    files.Add(dropped);
    // The hook runs before the dialog is cancelled, so the drop arrives while the prompt is still
    // modal.
    PasswordAnswerer answerer({std::nullopt}, [&] { target->OnDropFiles(10, 10, files); });
    EXPECT_EQ(Open(locked), nullptr);
    // The dropped file need not be open yet when Open returns, so events are pumped until the
    // manager knows it.
    EXPECT_TRUE(PumpUntil([&] { return vx::fw::Application::Get()->Documents().FindDocument(dropped) != nullptr; }));
    EXPECT_EQ(answerer.Asked(), 1);
    EXPECT_EQ(s_alerts, std::vector<std::wstring>{vx::fw::ModuleState::FormatString(541, vx::NativePath::FromBytes(locked).c_str())});
}

}  // namespace
