/*
 * Implements the text and cabinet entries of a fake table with ordinary C++ objects. The handles
 * are plain pointers cast to the table's types, so each call casts back and works on the object
 * directly. Cabinets own what is put into them, and FakePluginCore counts those that callers still
 * have to destroy.
 */
#include "FakeCabinet.h"

#include "FakePluginCore.h"
#include "tables/ASExtraCabinetEntries.h"

void FakeCabinet::FillTable(HFTEntry* table)
{
    FAKE_PUT(table, ASExtra_TextFromUnicode, TextFromUnicode);
    FAKE_PUT(table, ASExtra_TextGetUnicode, TextGetUnicode);
    FAKE_PUT(table, ASExtra_TextDestroy, TextDestroy);
    FAKE_PUT(table, ASExtra_CabNew, CabNew);
    FAKE_PUT(table, ASExtra_CabDestroy, CabDestroy);
    FAKE_PUT(table, ASExtra_CabKnown, CabKnown);
    FAKE_PUT(table, ASExtra_CabRemove, CabRemove);
    FAKE_PUT(table, ASExtra_CabGetText, CabGetText);
    FAKE_PUT(table, ASExtra_CabPutText, CabPutText);
    FAKE_PUT(table, ASExtra_CabGetInt, CabGetInt);
    FAKE_PUT(table, ASExtra_CabPutInt, CabPutInt);
    FAKE_PUT(table, ASExtra_CabGetCab, CabGetCab);
    FAKE_PUT(table, ASExtra_CabPutCab, CabPutCab);
    FAKE_PUT(table, ASExtra_CabLoadFromRegistry, CabLoadFromRegistry);
}

// The caller owns the new text until it destroys it or puts it into a cabinet. Null becomes an
// empty text, and the format is ignored.
ASText FakeCabinet::TextFromUnicode(const wchar_t* text, ASInt32)
{
    return reinterpret_cast<ASText>(new std::wstring(text ? text : L""));
}

const wchar_t* FakeCabinet::TextGetUnicode(ASText text) { return TextOf(text)->c_str(); }

void FakeCabinet::TextDestroy(ASText text) { delete TextOf(text); }

Cab FakeCabinet::CabNew()
{
    ++FakePluginCore::Instance().m_liveCabinets;
    return reinterpret_cast<Cab>(new FakeCabinet);
}

// Only cabinets the caller still owns belong here. Sub-cabinets are deleted along with their
// parent and do not change the count, having left it in CabPutCab.
void FakeCabinet::CabDestroy(Cab cab)
{
    --FakePluginCore::Instance().m_liveCabinets;
    delete Of(cab);
}

ASBool FakeCabinet::CabKnown(Cab cab, const char* key)
{
    // A key counts as known whichever of the three kinds of value it holds.
    return Of(cab)->m_texts.count(key) + Of(cab)->m_ints.count(key) + Of(cab)->m_cabs.count(key) > 0;
}

void FakeCabinet::CabRemove(Cab cab, const char* key)
{
    Of(cab)->m_texts.erase(key);
    Of(cab)->m_ints.erase(key);
    Of(cab)->m_cabs.erase(key);
}

// The text stays the cabinet's own: the caller must not destroy it, and it is gone once the key is
// removed or overwritten.
ASText FakeCabinet::CabGetText(Cab cab, const char* key)
{
    auto found = Of(cab)->m_texts.find(key);
    return found == Of(cab)->m_texts.end() ? nullptr : reinterpret_cast<ASText>(found->second.get());
}

void FakeCabinet::CabPutText(Cab cab, const char* key, ASText value)
{
    // Clearing all three maps first keeps a key to one kind of value, so a text replaces an
    // integer of the same name.
    CabRemove(cab, key);
    Of(cab)->m_texts[key].reset(TextOf(value));
}

ASInt32 FakeCabinet::CabGetInt(Cab cab, const char* key, ASInt32 defaultValue)
{
    auto found = Of(cab)->m_ints.find(key);
    // A key that holds a text or a cabinet also gives the default.
    return found == Of(cab)->m_ints.end() ? defaultValue : found->second;
}

void FakeCabinet::CabPutInt(Cab cab, const char* key, ASInt32 value)
{
    CabRemove(cab, key);
    Of(cab)->m_ints[key] = value;
}

// Returns a borrowed cabinet, so the live count does not change.
Cab FakeCabinet::CabGetCab(Cab cab, const char* key)
{
    auto found = Of(cab)->m_cabs.find(key);
    return found == Of(cab)->m_cabs.end() ? nullptr : reinterpret_cast<Cab>(found->second.get());
}

void FakeCabinet::CabPutCab(Cab cab, const char* key, Cab value)
{
    CabRemove(cab, key);
    // The parent owns it from here on, so it no longer counts as the caller's.
    --FakePluginCore::Instance().m_liveCabinets;
    // With a new parent and child the count is 2; this call brings it to 1, and destroying the
    // parent to 0.
    Of(cab)->m_cabs[key].reset(Of(value));
}

// Ignores both paths. The result counts as live, so the caller must destroy it.
Cab FakeCabinet::CabLoadFromRegistry(const char*, const char*) { return CabNew(); }
