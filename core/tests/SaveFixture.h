// A started core with one document, and the entries a test saves it with.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CoreSession.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

class SaveFixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (doc) VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    void SetInfo(const char* key, const std::string& text)
    {
        VX_ENTRY(session.pdModel, PDModel_DocSetInfoText)(doc, key, text.data(), ASInt32(text.size()));
    }
    std::string Info(const char* key)
    {
        char text[256] = {};
        ASInt32 length = VX_ENTRY(session.pdModel, PDModel_DocGetInfoText)(doc, key, text, sizeof text - 1);
        return std::string(text, static_cast<size_t>(length));
    }
    ASPathName PathName(ASFileSys fileSys, const std::string& name)
    {
        return VX_ENTRY(session.as, AS_FileSysCreatePathName)(fileSys, session.AtomOf("Cstring"), name.c_str(), nullptr);
    }
    // In place without a target; else to the target in the file system (default when null).
    void Save(ASInt32 flags, const std::string& target = "", ASFileSys fileSys = nullptr)
    {
        if (!fileSys) fileSys = VX_ENTRY(session.as, AS_GetDefaultFileSys)();
        ASPathName pathName = target.empty() ? nullptr : PathName(fileSys, target);
        try {
            VX_ENTRY(session.pdModel, PDModel_DocSave)(doc, flags, pathName, fileSys, nullptr, nullptr);
        } catch (...) {
            if (pathName) VX_ENTRY(session.as, AS_FileSysReleasePathName)(fileSys, pathName);
            throw;
        }
        if (pathName) VX_ENTRY(session.as, AS_FileSysReleasePathName)(fileSys, pathName);
    }
    // The code the save raised, 0 when it succeeded.
    ASErrorCode SaveCode(ASInt32 flags, const std::string& target = "", ASFileSys fileSys = nullptr)
    {
        return RaisedCode([&] { Save(flags, target, fileSys); });
    }
    // Into a file the test opens (a copy of the document's file, as a recovery copy is).
    void SaveToFile(const std::string& path, ASInt32 flags)
    {
        ASFileSys fileSys = VX_ENTRY(session.as, AS_GetDefaultFileSys)();
        ASPathName pathName = PathName(fileSys, path);
        ASFile file = nullptr;
        ASSERT_EQ(VX_ENTRY(session.as, AS_FileSysOpenFile)(fileSys, pathName, kASFileRead | kASFileWrite, &file), 0);
        VX_ENTRY(session.as, AS_FileSysReleasePathName)(fileSys, pathName);
        VX_ENTRY(session.pdModel, PDModel_DocSaveToFile)(doc, flags, file, nullptr, nullptr);
        VX_ENTRY(session.as, AS_FileClose)(file);
    }
    ASInt32 Flags() { return VX_ENTRY(session.pdModel, PDModel_DocGetFlags)(doc); }
    int Pages() { return VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(doc); }

    CoreSession session;
    PDDoc doc = nullptr;
};
