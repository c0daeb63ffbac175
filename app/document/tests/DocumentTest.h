// Tests of documents and page views over the real core in the program's real main window. The
// program's strings are current, alerts are recorded instead of shown, and the document
// notifications are recorded in the order they came.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/CVxAVAppFrame.h"
#include "document/CVxAVDoc.h"
#include "document/CVxAVPageView.h"
#include "GuiTest.h"
#include "ScratchFolder.h"

class DocumentTest : public GuiTest {
public:
    struct Notice {
        ASInt32 selector;
        AVDoc doc;
        ASInt32 flags;
    };

    // Closes the main window and takes the core down after the last test.
    static void EndSession();

    static std::vector<std::wstring> s_alerts;
    static std::vector<Notice> s_notices;

protected:
    // Starts the core, the host tables and the main window once for the whole program.
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Null when the document did not open.
    static CVxAVDoc* Open(const std::string& path);
    static void Close(CVxAVDoc& doc);
    static void Activate(CVxAVDoc& doc);
    static CVxAVPageView& ViewOf(CVxAVDoc& doc) { return *doc.GetPageView(); }
    static CVxAVAppFrame& Frame();

    // Presses the left button at `from` in the window and, once a tracking loop runs, moves the
    // pointer to `to` and lets go; returns when the loop is over.
    static void ScriptedDrag(wxWindow& window, const wxPoint& from, const wxPoint& to);

    // The client point of a page point of the view's current page.
    static wxPoint ClientPoint(CVxAVPageView& view, double h, double v);

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    // A PDF of pages with these texts, in the test's folder.
    std::string TextPdf(const std::string& name, const std::vector<std::string>& texts) const;
    // A PDF that opens without a password and grants only these permissions (a /P word) until
    // the permissions password `owner` is given, in the test's folder.
    std::string RestrictedPdf(const std::string& name, const std::string& owner, int32_t permissions) const;

private:
    std::optional<ScratchFolder> m_scratch;
    std::filesystem::path m_folder;
};
