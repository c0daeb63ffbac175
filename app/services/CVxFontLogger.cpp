/*
 * Builds a text report of the fonts fontconfig knows and writes it to the user's folder. FontList
 * asks fontconfig twice with different property sets; Lines runs each query, has Installed or
 * Enumerated turn every pattern into a line, and sorts the result. GenerateFontLog writes the
 * finished text and reports success by returning the path.
 */
#include "CVxFontLogger.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "host/CVxAVKnownFolders.h"
#include "NativePath.h"
#include "Utf8.h"

namespace {

constexpr const char* kRule = "-------------------------------\r\n";
constexpr size_t kPieceBytes = 1000;
constexpr size_t kNameChars = 255;
constexpr size_t kDataBytes = 256;
// The logical-font values of a face that is italic, of fixed or of variable pitch.
constexpr int kItalic = 255;
constexpr int kFixedPitch = 1;
constexpr int kVariablePitch = 2;

std::string Piece(const char* format, ...)
{
    // vsnprintf ends the text within the buffer, so a piece holds at most 999 bytes and the rest
    // is cut.
    char line[kPieceBytes];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    return line;
}

std::string Section(const char* title)
{
    return std::string(kRule) + title + "\r\n\r\n";
}

std::string Text(FcPattern* font, const char* object)
{
    // The string belongs to the pattern, so a copy is returned. Only the first value, index 0, is
    // read; a missing property gives empty text.
    FcChar8* value = nullptr;
    return FcPatternGetString(font, object, 0, &value) == FcResultMatch && value ? reinterpret_cast<char*>(value)
                                                                                : std::string();
}

int Integer(FcPattern* font, const char* object, int fallback)
{
    int value = fallback;
    // The result code can be ignored: when the property is missing, value keeps the fallback.
    FcPatternGetInteger(font, object, 0, &value);
    return value;
}

// The fonts fontconfig lists with these properties, each formatted as one line, in name order.
template <class Format>
std::vector<std::string> Lines(FcObjectSet* properties, Format&& format)
{
    // Takes over the property set and frees it on every path, so callers can pass a freshly built
    // one. The empty pattern matches every font.
    std::vector<std::string> lines;
    FcPattern* all = FcPatternCreate();
    if (FcFontSet* fonts = all && properties ? FcFontList(nullptr, all, properties) : nullptr) {
        for (int i = 0; i < fonts->nfont; ++i) lines.push_back(format(fonts->fonts[i]));
        FcFontSetDestroy(fonts);
    }
    if (all) FcPatternDestroy(all);
    if (properties) FcObjectSetDestroy(properties);
    // std::unique drops only neighbours that are equal, so the sort must come first. Fonts that
    // differ only in properties not printed collapse into one line.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

std::string Installed(FcPattern* font)
{
    std::string name = Text(font, FC_FULLNAME);
    if (name.empty()) name = Text(font, FC_FAMILY);
    std::wstring wide = vx::Utf8::ToWide(name, vx::Utf8Policy::Replace);
    // Cut as wide text rather than as bytes, so the limit of 255 cannot split a UTF-8 sequence.
    wide.resize(std::min(wide.size(), kNameChars));
    std::string file = Text(font, FC_FILE).substr(0, kDataBytes);
    return Piece("[%s]\t[%s]\r\n", vx::Utf8::FromWide(wide, vx::Utf8Policy::Replace).c_str(), file.c_str());
}

std::string Enumerated(FcPattern* font)
{
    // Converts fontconfig's weight scale to the usual one: regular 80 becomes 400 and bold 200
    // becomes 700.
    const int weight = FcWeightToOpenType(Integer(font, FC_WEIGHT, FC_WEIGHT_REGULAR));
    // Oblique faces count as italic too, since every slant but roman gives 255.
    const int italic = Integer(font, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN ? kItalic : 0;
    // Only FC_MONO counts as fixed pitch; dual-width and character-cell fonts are reported as
    // variable.
    const int pitch = Integer(font, FC_SPACING, FC_PROPORTIONAL) == FC_MONO ? kFixedPitch : kVariablePitch;
    // Scalable fonts usually list no pixel size and so get height 0.
    const int height = Integer(font, FC_PIXEL_SIZE, 0);
    std::string line = Piece("[fcnm: %s]\t", Text(font, FC_FAMILY).c_str());
    // Fields not read from the font are written as 0, so each line has the same fields in the same
    // order.
    line += Piece("[chrst: %d]\t", 0);
    line += Piece("[clpprcsn: %d]\t", 0);
    line += Piece("[escpmnt: %ld]\t", 0L);
    line += Piece("[hght: %ld]\t", static_cast<long>(height));
    line += Piece("[itlc: %d]\t", italic);
    line += Piece("[ornttn: %ld]\t", 0L);
    line += Piece("[otprscn: %d]\t", 0);
    line += Piece("[ptchndfml: %d]\t", pitch);
    line += Piece("[qlt: %d]\t", 0);
    line += Piece("[strkt: %d]\t", 0);
    line += Piece("[undrln: %d]\t", 0);
    line += Piece("[wght: %ld]\t", static_cast<long>(weight));
    line += Piece("[wdth: %ld]\t", 0L);
    return line + "\r\n";
}

}  // namespace

std::wstring CVxFontLogger::GetPathToFontLog()
{
    return CVxAVKnownFolders::UserFile(L"FontLog.txt");
}

std::string CVxFontLogger::FontList()
{
    std::string text = Section("InstaledFonts - START");
    for (const std::string& line : Lines(FcObjectSetBuild(FC_FULLNAME, FC_FAMILY, FC_FILE, nullptr), &Installed))
        text += line;
    text += Section("InstaledFonts - FINISHED");
    text += Section("EnumeratedFonts - START");
    for (const std::string& line :
         Lines(FcObjectSetBuild(FC_FAMILY, FC_SLANT, FC_WEIGHT, FC_SPACING, FC_PIXEL_SIZE, nullptr), &Enumerated))
        text += line;
    return text + Section("EnumeratedFonts - END");
}

std::wstring CVxFontLogger::GenerateFontLog()
{
    const std::wstring path = GetPathToFontLog();
    if (path.empty()) return {};
    FILE* file = std::fopen(vx::NativePath::ToBytes(path).c_str(), "wb");
    if (!file) return {};
    const std::string text = FontList();
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the condition, so the file is closed even after a short write. Its
    // result counts because buffered bytes may fail to reach the disk only then.
    return std::fclose(file) == 0 && written ? path : std::wstring();
}
