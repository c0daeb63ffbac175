/*
 * Builds small two-page PDFs for tests of saving, optionally with extra objects or a wrong
 * cross-reference offset. The public functions choose the extras and pass them to Write, which
 * adds them behind six fixed objects, writes the file and only then damages the offset if asked.
 * The content is the same on every run, so the files can be reproduced.
 */
#include "FaultPdf.h"

#include <fstream>

#include "CoreSession.h"
#include "FileBytes.h"
#include "ObjectPdf.h"

namespace {
constexpr char kStartXref[] = "startxref\n";

// Bytes of a fixed pseudo-random sequence, so the file is the same on every run.
std::string Noise(size_t bytes, unsigned seed)
{
    std::string noise(bytes, '\0');
    for (char& byte : noise) {
        // Unsigned arithmetic wraps around by definition. The byte is taken from bits 16 to 23,
        // because the lowest bits of such a generator repeat after few steps.
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 16);
    }
    return noise;
}

// The last cross-reference offset points into the header, where no table is.
void BreakStartXref(const std::string& path)
{
    const std::string bytes = vxtest::FileBytes(path);
    const size_t mark = bytes.rfind(kStartXref);
    if (mark == std::string::npos) return;
    // sizeof counts the terminating null as well, so 11 - 1 = 10 characters are skipped to reach
    // the first digit.
    const size_t at = mark + sizeof kStartXref - 1;
    const size_t end = bytes.find('\n', at);
    if (end == std::string::npos) return;
    // The whole file is already in memory when the stream truncates it. Everything between the
    // keyword and the line break becomes "1", whatever its length.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, at) << "1" << bytes.substr(end);
}
}  // namespace

std::string FaultPdf::Write(const std::string& name, std::vector<std::string> extraObjects, bool repaired)
{
    // Position gives the object number: the first entry is object 1, and references such as 3 0 R
    // rely on this order. Extra objects must therefore follow these and start at 7.
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R >>",
        ObjectPdf::Stream("", "0 0 m 300 300 l S"),
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 6 0 R >>",
        ObjectPdf::Stream("", "300 0 m 0 300 l S"),
    };
    objects.insert(objects.end(), extraObjects.begin(), extraObjects.end());
    std::string path = CoreSession::Folder() + "/" + name;
    ObjectPdf::Write(path, objects);
    if (repaired) BreakStartXref(path);
    return path;
}

std::string FaultPdf::Repaired(const std::string& name) { return Write(name, {}, true); }

// The broken dictionary becomes object 7, to which neither the catalog nor the pages refer.
std::string FaultPdf::DamagedObject(const std::string& name) { return Write(name, {"<< 12 /B 3 >>"}, true); }

std::string FaultPdf::LargeStreams(const std::string& name, int count, size_t bytes)
{
    std::vector<std::string> streams;
    // The index is the seed, so each stream gets different bytes.
    for (int i = 0; i < count; ++i) streams.push_back(ObjectPdf::Stream("", Noise(bytes, static_cast<unsigned>(i))));
    return Write(name, streams, false);
}

std::vector<FaultPdf::Kept> FaultPdf::WriteKept()
{
    return {
        {"save-repaired-inplace.pdf", Repaired("save-repaired-inplace.pdf")},
        {"save-damaged-object.pdf", DamagedObject("save-damaged-object.pdf")},
        {"save-disk-full.pdf", LargeStreams("save-disk-full.pdf", 1, 48 * 1024)},
    };
}
