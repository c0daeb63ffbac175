// The program's special folders by category and folder number, placed in the XDG base
// directories: user data in $XDG_DATA_HOME, all users' data in the first of $XDG_DATA_DIRS,
// documents in $XDG_DOCUMENTS_DIR, temporary files in the private per-user temporary folder.
#pragma once

#include <filesystem>
#include <string>

#include "VxTypes.h"

enum AVSpecialCategory : ASInt32 { kAVCategoryUser = 0, kAVCategoryAllUsers = 1, kAVCategoryUserPrevious = 2 };

class CVxAVKnownFolders {
public:
    // The folder's path; 0, 1 for an unknown category or folder, 4 when a base folder is missing
    // or the path is too long. With create, the base folder is made when missing.
    static ASInt32 FolderPath(ASInt32 category, ASInt32 folder, bool create, std::wstring& path);
    // A file of that name in the user's program folder (category 0, folder 0), which is made
    // when missing; empty when there is none.
    static std::wstring UserFile(const std::wstring& name);

    // The program's folder of a major version under a base folder, "Velox/Zenit/<major>.0"
    // ("Velox PDF/Zenithal/7.0" for version 7 and below in the previous-version category).
    static std::wstring ProgramFolder(ASInt32 category, int major);
    // The newest major below `major` (down to 7) whose program folder exists under userData;
    // major - 1 when none does.
    static int PreviousMajor(const std::wstring& userData, int major);
    static int RunningMajor();
    // The user's data folder ($XDG_DATA_HOME, else ~/.local/share); empty without a home.
    static std::filesystem::path UserDataBase();
};
