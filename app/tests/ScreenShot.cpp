#include "ScreenShot.h"

#include <cstdlib>
#include <fstream>

ScreenShot ScreenShot::Take(const std::string& workFolder)
{
    ScreenShot shot;
    shot.m_ppmPath = workFolder + "/screen.ppm";
    const std::string command = "xwd -root -silent | convert xwd:- ppm:'" + shot.m_ppmPath + "'";
    if (std::system(command.c_str()) != 0) return shot;
    std::ifstream in(shot.m_ppmPath, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> shot.m_width >> shot.m_height >> maxValue;
    in.get();
    if (magic != "P6" || maxValue != 255) return ScreenShot{};
    shot.m_rgb.resize(static_cast<size_t>(shot.m_width) * shot.m_height * 3);
    in.read(reinterpret_cast<char*>(shot.m_rgb.data()), static_cast<std::streamsize>(shot.m_rgb.size()));
    return in ? shot : ScreenShot{};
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
