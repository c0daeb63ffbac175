#include "VxTestPdf.h"

#include <cstdio>
#include <fstream>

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
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

class PdfWriter {
public:
    // Objects are numbered in the order they are added, from 1.
    void Add(const std::string& body)
    {
        m_offsets.push_back(m_text.size());
        m_text += std::to_string(m_offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    }

    std::string Finish(int rootObject)
    {
        size_t xref = m_text.size();
        m_text += "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (size_t offset : m_offsets) {
            char line[24];
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
            m_text += line;
        }
        m_text += "trailer\n<< /Size " + std::to_string(m_offsets.size() + 1) + " /Root " +
                  std::to_string(rootObject) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return m_text;
    }

private:
    std::string m_text = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> m_offsets;
};

}  // namespace

bool WriteTextPdf(const std::string& path, const std::vector<std::string>& pageTexts)
{
    // 1 catalog, 2 page tree, 3 font, then a page and its contents per text.
    constexpr int kFirstPage = 4;
    PdfWriter pdf;
    pdf.Add("<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (size_t i = 0; i < pageTexts.size(); ++i) kids += std::to_string(kFirstPage + 2 * i) + " 0 R ";
    pdf.Add("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageTexts.size()) + " >>");
    pdf.Add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    for (size_t i = 0; i < pageTexts.size(); ++i) {
        int contents = kFirstPage + 2 * static_cast<int>(i) + 1;
        pdf.Add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> "
                "/Contents " + std::to_string(contents) + " 0 R >>");
        std::string stream = "BT\n0 g\n/F1 48 Tf\n72 700 Td\n(" + PdfLiteral(pageTexts[i]) + ") Tj\nET\n";
        pdf.Add("<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream");
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << pdf.Finish(1);
    out.close();
    return static_cast<bool>(out);
}

}  // namespace vxtest
