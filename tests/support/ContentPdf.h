// PDF files with several lines of text and placed images, written by the tests themselves.
#pragma once

#include <string>
#include <vector>

struct ContentPdf {
    // Helvetica (WinAnsi bytes, PDF string escapes allowed) at `size` with its baseline starting at (x, y), filled with the colour operators
    // in `paint` (black when empty).
    struct Line {
        double x, y, size;
        std::string text;
        std::string paint;
    };
    // An RGB image of width x height pixels drawn with the matrix a b c d e f.
    struct Image {
        int width, height;
        double a, b, c, d, e, f;
    };
    struct Page {
        std::vector<Line> lines;
        std::vector<Image> images;
        int rotate = 0;
    };

    // US-Letter pages written to the path, which is given back.
    static std::string Write(const std::string& path, const std::vector<Page>& pages);
};
