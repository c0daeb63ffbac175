/*
 * Finds the place for the account picture, downloads it there and turns it into two square images
 * held in memory. Download and Load both take the path as an argument, so the one from
 * GetAvatarPath has to be given to each. Pictures pass through a size limit and the decoder before
 * they are scaled and laid over white.
 */
#include "CloudAvatar.h"
#include "NativePath.h"
#include "Utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "GUI/CQzFileDownload.h"
#include "Images/CQzImage.h"
#include "Converters/QzText.h"

namespace fs = std::filesystem;

namespace {

// A picture larger than this is not an account picture.
constexpr std::uintmax_t kMostPictureBytes = 4u << 20;

fs::path DataHome()
{
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and HOME decides
    // instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) / ".local/share" : fs::path();
}

bool ReadSmallFile(const std::string& path, std::vector<char>& bytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // The size is tested before anything is read, so an oversized file costs no memory; exactly
    // 4194304 bytes (4 << 20) still passes.
    if (error || size == 0 || size > kMostPictureBytes) return false;
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

}  // namespace

std::wstring CloudAvatar::GetAvatarPath()
{
    const fs::path home = DataHome();
    if (home.empty()) return {};
    const fs::path folder = home / "Velox" / "Zenit" / "9.0";
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder may have existed before, so its presence decides and not the result of
    // create_directories.
    if (!fs::is_directory(folder, error)) return {};
    return vx::NativePath::FromBytes((folder / "avatar.dat").string());
}

std::wstring CloudAvatar::AvatarAddress(const std::wstring& avatar, const std::wstring& productionAddress)
{
    return avatar.starts_with(L"http") ? avatar : productionAddress + avatar;
}

bool CloudAvatar::Download(const std::wstring& address, const std::wstring& path)
{
    // An existing picture is emptied here, before the download starts. O_NOFOLLOW makes the open
    // fail when the last part of the path is a symbolic link, and 0600 keeps a new file private to
    // the user.
    const int fd = open(vx::NativePath::ToBytes(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    return CQzFileDownload(vx::Utf8::FromWide(address, vx::Utf8Policy::Replace), path, fd).Run() == CQzFileDownload::kOk;
}

bool CloudAvatar::Load(const std::wstring& path, bool deleteAfter)
{
    const std::string file = vx::NativePath::ToBytes(path);
    std::vector<char> bytes;
    CQzImage picture;
    if (ReadSmallFile(file, bytes) && picture.Decode(bytes.data(), bytes.size(), kQzImageUnknown)) {
        m_small = CreateAvatarIcon(picture.GetImage(), kSmallSide);
        if (m_small.IsOk()) m_large = CreateAvatarIcon(picture.GetImage(), kLargeSide);
    }
    if (deleteAfter) unlink(file.c_str());
    return m_small.IsOk();
}

void CloudAvatar::Clear()
{
    m_small = wxImage();
    m_large = wxImage();
}

wxImage CreateAvatarIcon(const wxImage& picture, int side)
{
    if (!picture.IsOk()) return {};
    wxImage scaled = picture.Scale(side, side, wxIMAGE_QUALITY_HIGH);
    if (scaled.HasAlpha()) {
        unsigned char* rgb = scaled.GetData();
        const unsigned char* alpha = scaled.GetAlpha();
        // Each channel is mixed with white by its alpha: value 100 at alpha 128 gives (100 * 128 +
        // 255 * 127) / 255 = 177.
        for (int i = 0; i < side * side; ++i)
            for (int c = 0; c < 3; ++c) rgb[3 * i + c] = static_cast<unsigned char>((rgb[3 * i + c] * alpha[i] + 255 * (255 - alpha[i])) / 255);
        // The alpha is already worked into the colours; left in place, it would be applied a
        // second time when the image is drawn.
        scaled.ClearAlpha();
    }
    return scaled;
}
