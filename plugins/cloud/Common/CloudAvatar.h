// The account's picture: downloaded to "avatar.dat" in the user's data folder and kept as two
// square images on white, 24 and 64 pixels wide, for the account button and the popups.
#pragma once

#include <string>

#include <wx/image.h>

class CloudAvatar {
public:
    static constexpr int kSmallSide = 24;
    static constexpr int kLargeSide = 64;

    // $XDG_DATA_HOME (or ~/.local/share) followed by "Velox/Zenit/9.0/avatar.dat", its folder
    // created; empty when it cannot be made.
    static std::wstring GetAvatarPath();
    // The reply's avatar string itself when it begins with "http", else a path on the
    // production address.
    static std::wstring AvatarAddress(const std::wstring& avatar, const std::wstring& productionAddress);
    // Over http or https only; false when nothing usable arrived.
    static bool Download(const std::wstring& address, const std::wstring& path);

    // Decodes the picture at path; with deleteAfter the file goes whether or not it could be read.
    bool Load(const std::wstring& path, bool deleteAfter);
    void Clear();
    bool HasSmall() const { return m_small.IsOk(); }
    const wxImage& Small() const { return m_small; }
    const wxImage& Large() const { return m_large; }

private:
    wxImage m_small;
    wxImage m_large;
};

// The picture scaled to a square of that side over white.
wxImage CreateAvatarIcon(const wxImage& picture, int side);
