// A scratch folder standing in for the user's places for one test: the registry roots, the XDG
// data folders (the user's and the common one), the documents folder and the temporary folder
// lie inside it. Its name is not ASCII, as a user's home folder may be ("josé").
#pragma once

#include "ScratchFolder.h"

class ScratchHome {
public:
    ScratchHome();

    ScratchFolder& Folder() { return m_folder; }
    const std::filesystem::path& Path() const { return m_folder.Path(); }
    std::filesystem::path UserData() const { return Path() / "data"; }
    std::filesystem::path CommonData() const { return Path() / "common"; }
    std::filesystem::path Documents() const { return Path() / "documents"; }
    std::filesystem::path Temp() const { return Path() / "tmp"; }

private:
    ScratchFolder m_folder{"vx-home-jos\u00E9"};
};
