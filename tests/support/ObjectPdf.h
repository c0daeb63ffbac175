// PDF files written object by object, for tests that need a particular structure.
#pragma once

#include <string>
#include <vector>

class ObjectPdf {
public:
    // Writes objects 1 … n from their bodies (dictionaries, arrays, or a dictionary followed by
    // "stream … endstream"); object 1 is the catalog, and the trailer gets the extra entries
    // ("/Encrypt 6 0 R ..."). False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<std::string>& bodies,
                      const std::string& trailerEntries = {});
    // A stream object's body with its Length filled in.
    static std::string Stream(const std::string& dictEntries, const std::string& data);
};
