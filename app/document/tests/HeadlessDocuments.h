// Tests of documents over the real core without windows: the core and the host tables started
// once for the program, the program's strings current, alerts recorded instead of shown, no
// key held. A
// document here is what the framework makes of a file: opened, given its path, closed.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/CVxAVDoc.h"
#include "ScratchFolder.h"

class HeadlessDocuments : public ::testing::Test {
public:
    static std::vector<std::wstring> s_alerts;

    // Null when the document did not open.
    static std::unique_ptr<CVxAVDoc> Open(const std::string& path);
    // The close sequence and DeleteContents, then the object goes.
    static void Close(std::unique_ptr<CVxAVDoc>& doc);

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    // A PDF of pages with these texts, in the test's folder.
    std::string TextPdf(const std::string& name, const std::vector<std::string>& texts) const;
    // Gives the document's info dictionary a new title: a change that makes it modified.
    static void Change(CVxAVDoc& doc, const std::string& title = "Changed");
    static std::string TitleOf(CVxAVDoc& doc);

private:
    std::optional<ScratchFolder> m_scratch;
    std::filesystem::path m_folder;
};
