// PDF object syntax over the bound core's COS table, to build fixtures and to check results:
// numbers, /Names, (strings without escapes), [arrays], << dictionaries >>, true, false, null,
// and "N R" for an indirect object of the document that this helper made or was shown.
#pragma once

#include <map>
#include <string>

#include "VxTypes.h"

class CosSyntax {
public:
    // The document's catalog and page tree root are known from the start.
    explicit CosSyntax(CosDoc doc);

    CosDoc Doc() const { return m_doc; }
    CosObj Parse(const std::string& text) { return Read(text, false); }
    CosObj Indirect(const std::string& text) { return Read(text, true); }
    // An indirect stream whose stored (already encoded) bytes are these.
    CosObj Stream(const std::string& dict, const std::string& storedBytes);
    // Makes an indirect object of the document known to "N R".
    void Know(CosObj obj);

    // The object in the same syntax; indirect objects inside it, and streams, as "N R".
    static std::string Print(CosObj obj);
    static std::string Ref(CosObj obj);
    static CosObj Get(CosObj dict, const char* key);
    static void Put(CosObj dict, const char* key, CosObj value);
    static std::string StoredBytes(CosObj stream);

private:
    class Reader;
    CosObj Read(const std::string& text, bool indirect);

    CosDoc m_doc;
    std::map<ASInt32, CosObj> m_known;
};
