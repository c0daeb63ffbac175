// Tiny pictures written as rows of letters, one colour a letter, for pixel checks.
#pragma once

#include <wx/image.h>

#include <array>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Images/CQzImage.h"

namespace letters {

using Rgb = std::array<unsigned char, 3>;
inline const std::map<char, Rgb> kColours = {{'A', {255, 0, 0}},     {'B', {0, 255, 0}},   {'C', {0, 0, 255}},
                                             {'D', {255, 255, 0}},   {'E', {0, 255, 255}}, {'F', {255, 0, 255}},
                                             {'W', {255, 255, 255}}, {'K', {0, 0, 0}}};

// The RGB samples of the rows, row after row.
inline std::string Samples(const std::vector<std::string>& rows)
{
    std::string bytes;
    for (const std::string& row : rows)
        for (char letter : row)
            for (unsigned char c : kColours.at(letter)) bytes += char(c);
    return bytes;
}

inline CQzImage Picture(const std::vector<std::string>& rows)
{
    wxImage image(int(rows[0].size()), int(rows.size()), false);
    const std::string rgb = Samples(rows);
    std::copy(rgb.begin(), rgb.end(), image.GetData());
    return CQzImage(image);
}

// The picture's rows as letters, each colour within `tolerance` of a letter's; '?' for none.
inline std::vector<std::string> Rows(const CQzImage& picture, int tolerance = 0)
{
    const wxImage& image = picture.GetImage();
    std::vector<std::string> rows(size_t(image.GetHeight()), std::string(size_t(image.GetWidth()), '?'));
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            for (const auto& [letter, c] : kColours)
                if (std::abs(image.GetRed(x, y) - c[0]) <= tolerance && std::abs(image.GetGreen(x, y) - c[1]) <= tolerance &&
                    std::abs(image.GetBlue(x, y) - c[2]) <= tolerance)
                    rows[size_t(y)][size_t(x)] = letter;
    return rows;
}

}  // namespace letters
