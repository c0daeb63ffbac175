/*
 * Captures the root window into a PPM file in the work folder and loads its pixels, three bytes
 * each, row by row from the top. SavePng converts that file rather than the loaded pixels, so a
 * later Take in the same folder changes what an older picture saves.
 */
#include "ScreenShot.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

// The next header number of a PPM file, past any comment lines.
int NextNumber(std::istream& in)
{
    while ((in >> std::ws).peek() == '#') in.ignore(1 << 16, '\n');
    int value = 0;
    in >> value;
    return value;
}

}  // namespace

ScreenShot ScreenShot::Take(const std::string& workFolder)
{
    ScreenShot shot;
    shot.m_ppmPath = workFolder + "/screen.ppm";
    const std::string command = "xwd -root -silent | convert xwd:- ppm:'" + shot.m_ppmPath + "'";
    if (std::system(command.c_str()) != 0) return shot;
    std::ifstream in(shot.m_ppmPath, std::ios::binary);
    std::string magic;
    in >> magic;
    shot.m_width = NextNumber(in);
    shot.m_height = NextNumber(in);
    const int maxValue = NextNumber(in);
    // One whitespace byte ends the header; skipping more could swallow a pixel byte that looks
    // like a blank.
    in.get();
    if (magic != "P6" || maxValue != 255) return ScreenShot{};
    shot.m_rgb.resize(static_cast<size_t>(shot.m_width) * shot.m_height * 3);
    in.read(reinterpret_cast<char*>(shot.m_rgb.data()), static_cast<std::streamsize>(shot.m_rgb.size()));
    return in ? shot : ScreenShot{};
}

PixelRect ScreenShot::Clip(const PixelRect& r) const
{
    const int left = std::clamp(r.x, 0, m_width), top = std::clamp(r.y, 0, m_height);
    // Bounding by left and top keeps sizes from going negative: on a screen 100 wide, x -10 with
    // width 30 becomes 0 with width 20.
    const int right = std::clamp(r.x + r.width, left, m_width), bottom = std::clamp(r.y + r.height, top, m_height);
    return PixelRect{left, top, right - left, bottom - top};
}

Rgb ScreenShot::At(int x, int y) const
{
    const size_t i = (static_cast<size_t>(y) * m_width + x) * 3;
    return {m_rgb[i], m_rgb[i + 1], m_rgb[i + 2]};
}

bool ScreenShot::SavePng(const std::string& path) const
{
    const std::string command = "convert ppm:'" + m_ppmPath + "' png:'" + path + "'";
    return std::system(command.c_str()) == 0;
}
