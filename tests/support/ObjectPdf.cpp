/*
 * Builds the whole PDF in a memory stream, noting where each object starts, then writes the
 * cross-reference table and trailer from those offsets and puts the result on disk in one go.
 * Stream makes bodies that can be handed to Write.
 */
#include "ObjectPdf.h"

#include <cstdio>
#include <fstream>
#include <sstream>

bool ObjectPdf::Write(const std::string& path, const std::vector<std::string>& bodies,
                      const std::string& trailerEntries)
{
    std::ostringstream out;
    out << "%PDF-1.7\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Taken before the object's header, where its table entry must point; the first line is 9
        // bytes, so object 1 gets offset 9.
        offsets.push_back(static_cast<size_t>(out.tellp()));
        out << i + 1 << " 0 obj\n" << bodies[i] << "\nendobj\n";
    }
    size_t xref = static_cast<size_t>(out.tellp());
    out << "xref\n0 " << bodies.size() + 1 << "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        // A table entry must be exactly 20 bytes: 10 digits, space, 5 digits, space, the letter,
        // space and newline.
        char line[32];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out << line;
    }
    out << "trailer\n<< /Size " << bodies.size() + 1 << " /Root 1 0 R";
    if (!trailerEntries.empty()) out << ' ' << trailerEntries;
    out << " >>\nstartxref\n" << xref << "\n%%EOF\n";
    std::ofstream file(path, std::ios::binary);
    file << out.str();
    return static_cast<bool>(file);
}

std::string ObjectPdf::Stream(const std::string& dictEntries, const std::string& data)
{
    return "<< " + dictEntries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}
