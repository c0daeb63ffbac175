#include "BenchDocuments.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "ObjectPdf.h"
#include "StateFolder.h"
#include "VxTestPdf.h"

namespace vxbench {
namespace {

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";
constexpr int kCurves = 2000;
constexpr double kReach = 40;

std::string Written(const std::string& name, bool written)
{
    if (!written) throw std::runtime_error("cannot write " + name);
    return Folder() + "/" + name;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A fixed sequence (the same file on every run), spread over [0, limit).
class Scatter {
public:
    double Next(double limit)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53) * limit;
    }

private:
    unsigned long long m_state = 2024;
};

std::string CurvesContents()
{
    Scatter at;
    std::string contents;
    for (int i = 0; i < kCurves; ++i) {
        contents += Number(at.Next(1)) + " " + Number(at.Next(1)) + " " + Number(at.Next(1)) +
                    (i % 3 ? " RG " : " rg ") + Number(0.2 + at.Next(2)) + " w ";
        // Each curve stays near where it starts, as in a drawing or a map.
        const double x = at.Next(kLetterWidth), y = at.Next(kLetterHeight);
        contents += Number(x) + " " + Number(y) + " m ";
        for (int point = 0; point < 3; ++point)
            contents += Number(x + at.Next(kReach) - kReach / 2) + " " + Number(y + at.Next(kReach) - kReach / 2) + " ";
        contents += i % 3 ? "c S\n" : "c h f\n";
    }
    return contents;
}

}  // namespace

bool WriteBookPdf(const std::string& path, int pages, int width, int height, const std::string& font, bool fontPerPage)
{
    // Objects: the catalog, the page tree, then each page, its contents and (when it has one of
    // its own) its font; the shared font last.
    const int perPage = fontPerPage ? 3 : 2;
    const auto pageObject = [&](int page) { return 3 + perPage * page; };
    const std::string fontEntry = "<< /Type /Font /Subtype /Type1 /BaseFont /" + font + " >>";
    std::string kids;
    for (int i = 0; i < pages; ++i) kids += std::to_string(pageObject(i)) + " 0 R ";
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>"};
    for (int i = 0; i < pages; ++i) {
        std::string text;
        for (int line = 0; line < 50; ++line)
            text += "BT /F1 11 Tf 56 " + std::to_string(height - 60 - 14 * line) + " Td (Page " +
                    std::to_string(i + 1) + ", line " + std::to_string(line + 1) +
                    ": the quick brown fox jumps over the lazy dog, again and again.) Tj ET\n";
        const int fontObject = fontPerPage ? pageObject(i) + 2 : pageObject(pages);
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " +
                          std::to_string(height) + "] /Contents " + std::to_string(pageObject(i) + 1) +
                          " 0 R /Resources << /Font << /F1 " + std::to_string(fontObject) + " 0 R >> >> >>");
        objects.push_back(ObjectPdf::Stream("", text));
        if (fontPerPage) objects.push_back(fontEntry);
    }
    if (!fontPerPage) objects.push_back(fontEntry);
    return ObjectPdf::Write(path, objects);
}

const std::string& Folder()
{
    static StateFolder folder("vpdf-bench");
    return folder.Path();
}

const std::string& TextDocument()
{
    static const std::string path =
        Written("text.pdf", vxtest::WriteTextPdf(Folder() + "/text.pdf", std::vector<std::string>(kTextPages, kSentence)));
    return path;
}

const std::string& LabelDocument()
{
    static const std::string path = [] {
        std::string kids;
        std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "",
                                         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
        for (int i = 0; i < kLabelPages; ++i) {
            kids += std::to_string(objects.size() + 1) + " 0 R ";
            objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(kLabelWidth) + " " +
                              Number(kLabelHeight) + "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                              std::to_string(objects.size() + 2) + " 0 R >>");
            objects.push_back(ObjectPdf::Stream("", std::string("BT /F1 10 Tf 8 32 Td (") + kSentence + ") Tj ET"));
        }
        objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(kLabelPages) + " >>";
        return Written("label.pdf", ObjectPdf::Write(Folder() + "/label.pdf", objects));
    }();
    return path;
}

const std::string& VectorDocument()
{
    static const std::string path = Written(
        "vector.pdf", ObjectPdf::Write(Folder() + "/vector.pdf",
                                       {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R >>",
                                        ObjectPdf::Stream("", CurvesContents())}));
    return path;
}

const std::string& BookDocument()
{
    static const std::string path =
        Written("text200.pdf", WriteBookPdf(Folder() + "/text200.pdf", kBookPages, int(kLetterWidth), int(kLetterHeight)));
    return path;
}

const std::string& TimesBookDocument()
{
    static const std::string path = Written(
        "times200.pdf",
        WriteBookPdf(Folder() + "/times200.pdf", kBookPages, int(kLetterWidth), int(kLetterHeight), "Times-Roman"));
    return path;
}

const std::string& OwnFontsLongBookDocument()
{
    static const std::string path =
        Written("own-fonts2000.pdf", WriteBookPdf(Folder() + "/own-fonts2000.pdf", kLongBookPages, int(kLetterWidth),
                                                  int(kLetterHeight), "Times-Roman", true));
    return path;
}

}  // namespace vxbench
