// The desktop's icon for a file's type, from its icon theme.
#pragma once

#include <string>

#include <wx/bitmap.h>

class CVxFileTypeIcon {
public:
    // The icon of the type the file's name says, side pixels square; none for a web address, a
    // file that is not there or a type the theme draws no icon for.
    static wxBitmap For(const std::wstring& path, int side);
};
