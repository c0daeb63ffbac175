// Small PDF files that show faults of saving, written by the tests themselves beside the
// session's other files. Those with a fault of their own structure are kept in the fuzz corpus
// (tests/fuzz/corpus) under the same name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class FaultPdf {
public:
    // Two pages ("A", "B") behind a cross-reference offset that leads nowhere: MuPDF must repair.
    static std::string Repaired(const std::string& name);
    // Repaired, with an object that no reader can parse (a number where a key belongs).
    static std::string DamagedObject(const std::string& name);
    // One page and `count` streams of `bytes` bytes each that do not compress.
    static std::string LargeStreams(const std::string& name, int count, size_t bytes);
    // The kept fixtures, written again: their corpus names and the paths of the new files.
    struct Kept {
        std::string name;
        std::string path;
    };
    static std::vector<Kept> WriteKept();

private:
    static std::string Write(const std::string& name, std::vector<std::string> extraObjects, bool repaired);
};
