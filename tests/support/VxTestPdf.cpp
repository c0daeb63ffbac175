/*
 * Builds a small PDF as a list of object bodies and hands it to ObjectPdf for writing. References
 * between objects are plain numbers worked out from list position plus one, so the order of the
 * list must match them.
 */
#include "VxTestPdf.h"

#include <cstdio>

#include "ObjectPdf.h"

namespace vxtest {
namespace {

// A literal string body: backslash and parentheses escaped, other bytes outside printable
// ASCII as octal escapes.
std::string PdfLiteral(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\' || c == '(' || c == ')') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            // Room for a backslash, three digits and the final zero: byte 0xE9 becomes \351. Fixed
            // three digits keep a following digit out of the escape.
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool WriteTextPdf(const std::string& path, const std::vector<std::string>& pageTexts)
{
    // 1 catalog, 2 page tree, 3 font, then a page and its contents per text.
    constexpr int kFirstPage = 4;
    std::string kids;
    // Two texts give "4 0 R 6 0 R ", as the contents take the odd numbers.
    for (size_t i = 0; i < pageTexts.size(); ++i) kids += std::to_string(kFirstPage + 2 * i) + " 0 R ";
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageTexts.size()) + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"};
    for (size_t i = 0; i < pageTexts.size(); ++i) {
        // The second text (i = 1) has page 6 and contents 7.
        int contents = kFirstPage + 2 * static_cast<int>(i) + 1;
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> "
                          "/Contents " + std::to_string(contents) + " 0 R >>");
        objects.push_back(ObjectPdf::Stream("", "BT\n0 g\n/F1 48 Tf\n72 700 Td\n(" + PdfLiteral(pageTexts[i]) + ") Tj\nET"));
    }
    return ObjectPdf::Write(path, objects);
}

}  // namespace vxtest
