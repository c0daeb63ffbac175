// Texts and cabinets of the fake core: a text is a wide string, a cabinet holds texts, integers
// and sub-cabinets by key. A cabinet "loaded from the registry" starts empty.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "VxHFT.h"

class FakeCabinet {
public:
    // Puts the text and cabinet entries into an "ASExtra" table.
    static void FillTable(HFTEntry* table);

private:
    static FakeCabinet* Of(Cab cab) { return reinterpret_cast<FakeCabinet*>(cab); }
    static std::wstring* TextOf(ASText text) { return reinterpret_cast<std::wstring*>(text); }

    static ASText TextFromUnicode(const wchar_t* text, ASInt32 format);
    static const wchar_t* TextGetUnicode(ASText text);
    static void TextDestroy(ASText text);
    static Cab CabNew();
    static void CabDestroy(Cab cab);
    static ASBool CabKnown(Cab cab, const char* key);
    static void CabRemove(Cab cab, const char* key);
    static ASText CabGetText(Cab cab, const char* key);
    static void CabPutText(Cab cab, const char* key, ASText value);
    static ASInt32 CabGetInt(Cab cab, const char* key, ASInt32 defaultValue);
    static void CabPutInt(Cab cab, const char* key, ASInt32 value);
    static Cab CabGetCab(Cab cab, const char* key);
    static void CabPutCab(Cab cab, const char* key, Cab value);
    static Cab CabLoadFromRegistry(const char* keyPath, const char* olderKeyPath);

    std::map<std::string, std::unique_ptr<std::wstring>> m_texts;
    std::map<std::string, ASInt32> m_ints;
    std::map<std::string, std::unique_ptr<FakeCabinet>> m_cabs;
};
