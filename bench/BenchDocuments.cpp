/*
 * Generates the benchmark PDFs, all but one as lists of object strings in which an object's number
 * is its place in the list plus one, so the order of the pushes must match the computed
 * references. Page contents come from fixed formulas and a seeded generator. Each document's
 * accessor keeps its path in a function-local static: the first call writes the file and later
 * calls return the path. A failed write throws and leaves the static unset, so the next call tries
 * again.
 */
#include "BenchDocuments.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "ObjectPdf.h"
#include "StateFolder.h"
#include "VxTestPdf.h"

namespace vxbench {
namespace {

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog";
constexpr int kCurves = 2000;
// Side in points of the square, centred on a curve's start, that holds its other points.
constexpr double kReach = 40;

// The file has been written by the time this runs, because the flag is the writer's result passed
// as an argument. A failure becomes an exception naming the file.
std::string Written(const std::string& name, bool written)
{
    if (!written) throw std::runtime_error("cannot write " + name);
    return Folder() + "/" + name;
}

std::string Number(double value)
{
    char text[32];
    // Fixed notation is needed because PDF numbers have no exponent form.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A fixed sequence (the same file on every run), spread over [0, limit).
class Scatter {
public:
    explicit Scatter(unsigned long long seed = 2024) : m_state(seed) {}

    double Next(double limit)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits fit a double exactly, so the result is at least 0 and stays below the
        // limit: a shifted value of 2^52 with a limit of 40 gives 20.
        return double(m_state >> 11) / double(1ULL << 53) * limit;
    }

private:
    unsigned long long m_state;
};

std::string CurvesContents()
{
    Scatter at;
    std::string contents;
    for (int i = 0; i < kCurves; ++i) {
        // Curves 0, 3, 6 and so on set the fill colour (rg) and are closed and filled; the others
        // set the stroke colour (RG) and are stroked. The operators at the end of the loop go by
        // the same test, and the two must change together.
        contents += Number(at.Next(1)) + " " + Number(at.Next(1)) + " " + Number(at.Next(1)) +
                    (i % 3 ? " RG " : " rg ") + Number(0.2 + at.Next(2)) + " w ";
        // Each curve stays near where it starts, as in a drawing or a map.
        const double x = at.Next(kLetterWidth), y = at.Next(kLetterHeight);
        contents += Number(x) + " " + Number(y) + " m ";
        // Two control points and the end point, each offset from the start by -20 to just under 20
        // points on either axis.
        for (int point = 0; point < 3; ++point)
            contents += Number(x + at.Next(kReach) - kReach / 2) + " " + Number(y + at.Next(kReach) - kReach / 2) + " ";
        contents += i % 3 ? "c S\n" : "c h f\n";
    }
    return contents;
}

// A manual's page: running head, headings, paragraphs wrapped at a fixed count of characters,
// on every third page a block diagram; fonts F1 (Times) and F2 (Helvetica Bold).
class ManualPage {
public:
    // The page index is also the seed, so a page's words do not depend on which pages were made
    // before it.
    explicit ManualPage(int page) : m_page(page), m_at(page) {}

    // Lays the page out downwards: each block draws at m_y and lowers it to where the next may
    // start. It appends to m_contents and uses up m_y, so an object serves for one call.
    std::string Contents()
    {
        Text(2, 8, 72, 750, "Bench Manual, chapter " + std::to_string(m_page / 4 + 1));
        m_contents += "0.5 w 72 744 m 540 744 l S\n";
        // A chapter is four pages: indexes 4 to 7 belong to chapter 2, and index 4 carries its
        // heading.
        if (m_page % 4 == 0) Heading(20, "Chapter " + std::to_string(m_page / 4 + 1) + ": " + Words(3));
        // Page indexes 1, 4, 7 and so on get a figure. It waits until the text has come below 560,
        // and clearing the flag keeps it to one.
        bool figure = m_page % 3 == 1;
        // A block may start just above 150. Paragraph stops adding lines once m_y is at 80 or
        // less, which keeps the text clear of the page number at 40.
        for (int block = 0; m_y > 150; ++block) {
            if (block % 3 == 0) Heading(12, std::to_string(m_page / 4 + 1) + "." + std::to_string(block / 3 + 1) + " " + Words(4));
            if (figure && m_y < 560) {
                Figure();
                figure = false;
            }
            // Four to eight lines, as the cast cuts a value below 5 to 0 through 4.
            Paragraph(4 + int(m_at.Next(5)));
        }
        Text(1, 9, 300, 40, std::to_string(m_page + 1));
        return m_contents;
    }

private:
    static constexpr double kLeading = 13;
    static constexpr size_t kLineLength = 92;

    // The text goes between the parentheses unescaped, so it must contain no parenthesis or
    // backslash of its own.
    void Text(int font, double size, double x, double y, const std::string& text)
    {
        m_contents += "BT /F" + std::to_string(font) + " " + Number(size) + " Tf " + Number(x) + " " + Number(y) +
                      " Td (" + text + ") Tj ET\n";
    }

    void Heading(double size, const std::string& text)
    {
        // From 730, a 20-point heading has its baseline at 710 and leaves m_y at 694.
        m_y -= size;
        Text(2, size, 72, m_y, text);
        m_y -= size * 0.8;
    }

    void Paragraph(int lines)
    {
        // Td puts the first baseline one leading below m_y, and T* steps down by the TL value just
        // as the loop lowers m_y, so both stay in step. Four lines from 700 have baselines 687,
        // 674, 661 and 648, and m_y ends at 640 after the gap.
        m_contents += "BT /F1 10.5 Tf " + Number(kLeading) + " TL 72 " + Number(m_y - kLeading) + " Td\n";
        for (int line = 0; line < lines && m_y > 80; ++line, m_y -= kLeading) {
            // Whole words are added until the line has at least 92 characters; with words of up to
            // 8 letters it ends at 100 at most.
            std::string text = Words(1);
            // The shift to a capital relies on the words in kWords starting with a lower-case
            // letter.
            text[0] = char(text[0] - 'a' + 'A');
            while (text.size() < kLineLength) text += " " + Words(1);
            m_contents += "(" + text + ") Tj T*\n";
        }
        m_contents += "ET\n";
        m_y -= 8;
    }

    // Three labelled boxes joined by arrows, over a rule, with a caption.
    void Figure()
    {
        const double top = m_y - 20, bottom = top - 60;
        m_contents += "1 w\n";
        for (int box = 0; box < 3; ++box) {
            // Boxes 120 wide start at 90, 246 and 402. Each arrow spans the 36 points between two
            // boxes, and the last box ends at 522, like the rule below.
            const double x = 90 + 156 * box;
            m_contents += Number(x) + " " + Number(bottom) + " 120 60 re S\n";
            Text(1, 9, x + 12, bottom + 26, Words(2));
            if (box < 2)
                m_contents += Number(x + 120) + " " + Number(bottom + 30) + " m " + Number(x + 156) + " " +
                              Number(bottom + 30) + " l S " + Number(x + 148) + " " + Number(bottom + 34) + " m " +
                              Number(x + 156) + " " + Number(bottom + 30) + " l " + Number(x + 148) + " " +
                              Number(bottom + 26) + " l S\n";
        }
        m_contents += "0.5 w 90 " + Number(bottom - 14) + " m 522 " + Number(bottom - 14) + " l S\n";
        Text(1, 9, 240, bottom - 28, "Figure " + std::to_string(m_page + 1) + ": " + Words(3));
        m_y = bottom - 44;
    }

    std::string Words(int count)
    {
        static const char* const kWords[] = {"page",    "view",   "document", "the",     "a",       "of",     "to",
                                             "select",  "tool",   "ribbon",   "and",     "opens",   "saves",  "file",
                                             "comment", "in",     "with",     "window",  "zoom",    "print",  "text",
                                             "search",  "each",   "shows",    "setting", "is",      "for",    "menu",
                                             "button",  "pane",   "bookmark", "layer",   "when",    "signs",  "form",
                                             "field",   "scroll", "keeps",    "mark",    "changes", "export", "folder"};
        std::string words;
        // Next stays below the number of words, so the cast gives a valid index.
        for (int i = 0; i < count; ++i) words += (i ? " " : "") + std::string(kWords[int(m_at.Next(std::size(kWords)))]);
        return words;
    }

    int m_page;
    Scatter m_at;
    // Height still free, in points from the bottom edge of the page.
    double m_y = 730;
    std::string m_contents;
};

}  // namespace

bool WriteBookPdf(const std::string& path, int pages, int width, int height, const std::string& font, bool fontPerPage)
{
    // Objects: the catalog, the page tree, then each page, its contents and (when it has one of
    // its own) its font; the shared font last.
    const int perPage = fontPerPage ? 3 : 2;
    // Objects 1 and 2 are the catalog and the tree. With a shared font, page 0 is object 3 and
    // page 1 is object 5; with fonts of their own, page 1 is object 6. For page == pages it gives
    // the first number after the last page, where the shared font goes.
    const auto pageObject = [&](int page) { return 3 + perPage * page; };
    const std::string fontEntry = "<< /Type /Font /Subtype /Type1 /BaseFont /" + font + " >>";
    std::string kids;
    for (int i = 0; i < pages; ++i) kids += std::to_string(pageObject(i)) + " 0 R ";
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>"};
    for (int i = 0; i < pages; ++i) {
        // On a height of 792 the baselines run from 732 down to 46, so the 50 lines need a height
        // above 746.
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
        // The second place is held empty for the page tree, whose Kids list is complete only after
        // the loop.
        std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "",
                                         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
        for (int i = 0; i < kLabelPages; ++i) {
            kids += std::to_string(objects.size() + 1) + " 0 R ";
            // Before this push the list holds three objects for the first page, so the page
            // becomes object 4 and its contents object 5.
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

const std::string& ManualDocument()
{
    static const std::string path = [] {
        std::string kids;
        std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "",
                                         "<< /Type /Font /Subtype /Type1 /BaseFont /Times-Roman >>",
                                         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>"};
        for (int page = 0; page < kManualPages; ++page) {
            kids += std::to_string(objects.size() + 1) + " 0 R ";
            objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R "
                              "/F2 4 0 R >> >> /Contents " +
                              std::to_string(objects.size() + 2) + " 0 R >>");
            // The two fonts take objects 3 and 4, so the first page is object 5 and this stream
            // object 6.
            objects.push_back(ObjectPdf::Stream("", ManualPage(page).Contents()));
        }
        objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(kManualPages) + " >>";
        return Written("manual.pdf", ObjectPdf::Write(Folder() + "/manual.pdf", objects));
    }();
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
