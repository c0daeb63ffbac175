/*
 * Builds a PDF as a list of object bodies and hands it to ObjectPdf to be written. For each page
 * it adds the page dictionary, a content stream and one object per image, naming them by numbers
 * worked out beforehand, so the order of the pushes must match those numbers.
 */
#include "ContentPdf.h"

#include <cstdio>

#include "ObjectPdf.h"

namespace {
std::string Number(double value)
{
    // %g drops trailing zeros, so 612.0 becomes "612" and 72.5 stays "72.5".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Contents(const ContentPdf::Page& page)
{
    std::string ops;
    for (size_t i = 0; i < page.images.size(); ++i) {
        const ContentPdf::Image& m = page.images[i];
        // q and Q confine the matrix to this image; images come before the lines, so text lies on
        // top.
        ops += "q " + Number(m.a) + " " + Number(m.b) + " " + Number(m.c) + " " + Number(m.d) + " " + Number(m.e) +
               " " + Number(m.f) + " cm /Im" + std::to_string(i) + " Do Q\n";
    }
    for (const ContentPdf::Line& line : page.lines)
        ops += "BT " + line.paint + " /F1 " + Number(line.size) + " Tf " + Number(line.x) + " " + Number(line.y) + " Td (" + line.text +
               ") Tj ET\n";
    return ops;
}
}  // namespace

// Objects: 1 catalog, 2 page tree, 3 font, then per page: page, contents, its images.
std::string ContentPdf::Write(const std::string& path, const std::vector<Page>& pages)
{
    std::vector<std::string> objects{"", "", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"};
    std::string kids;
    for (const Page& page : pages) {
        // Object numbers start at 1, indexes at 0. With three objects present the first page is 4,
        // its contents 5 and its images 6 and 7; the next page is then 8.
        int pageNumber = static_cast<int>(objects.size()) + 1;
        kids += std::to_string(pageNumber) + " 0 R ";
        std::string xobjects;
        for (size_t i = 0; i < page.images.size(); ++i)
            xobjects += "/Im" + std::to_string(i) + " " + std::to_string(pageNumber + 2 + i) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Rotate " + std::to_string(page.rotate) + " /Contents " +
                          std::to_string(pageNumber + 1) + " 0 R /Resources << /Font << /F1 3 0 R >> /XObject << " +
                          xobjects + ">> >> >>");
        objects.push_back(ObjectPdf::Stream("", Contents(page)));
        for (const Image& image : page.images)
            objects.push_back(ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width " + std::to_string(image.width) +
                                                    " /Height " + std::to_string(image.height) +
                                                    " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                                                std::string(size_t(image.width) * image.height * 3, '\x80')));
    }
    // The first two slots were held open because the page tree needs the finished list of kids.
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
    ObjectPdf::Write(path, objects);
    return path;
}
