// A picture of the whole X screen, taken with xwd and read as PPM.
#pragma once

#include <string>
#include <vector>

struct Rgb {
    unsigned char r, g, b;
};

struct PixelRect {
    int x, y, width, height;
};

class ScreenShot {
public:
    // Empty (Width() == 0) when the screen cannot be read.
    static ScreenShot Take(const std::string& workFolder);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The part of the rectangle that lies on the screen.
    PixelRect Clip(const PixelRect& r) const;
    Rgb At(int x, int y) const;
    // How many pixels of the rectangle's on-screen part satisfy the test.
    template <typename Test>
    int Count(const PixelRect& rect, Test test) const
    {
        const PixelRect r = Clip(rect);
        int n = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
    bool SavePng(const std::string& path) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_rgb;
    std::string m_ppmPath;
};
