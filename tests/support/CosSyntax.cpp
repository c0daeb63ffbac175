/*
 * Turns short texts in a PDF-like notation into COS objects and prints objects back in nearly the
 * same notation. Reader parses by recursive descent, one method per kind of container, and creates
 * each object through the function tables. Indirect objects are remembered by ID in m_known, which
 * is how "12 R" in a later text finds its object; whatever a text refers to must therefore have
 * been made or recorded first.
 */
#include "CosSyntax.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <sstream>

#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"

namespace {

// The order matters: these values are compared directly with what COS_ObjGetType returns.
enum CosType { kNull, kInteger, kReal, kBoolean, kName, kString, kDict, kArray, kStream };

Atom AtomOf(const std::string& text) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(text.c_str()); }

std::string Number(double value)
{
    // Prints up to six significant digits without trailing zeros, so the real 2.0 comes out as
    // "2", just like an integer.
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string PrintObject(CosObj obj, bool top);

std::string PrintItems(CosObj obj, bool dict)
{
    // The enumeration takes a plain function and a data pointer, so the text built so far travels
    // in this struct. Each item is written with a blank before it; keys are printed for
    // dictionaries only.
    struct Walk {
        bool dict;
        std::string text;
        static ASBool Add(CosObj key, CosObj value, void* data)
        {
            auto* walk = static_cast<Walk*>(data);
            if (walk->dict) walk->text += " " + PrintObject(key, false);
            walk->text += " " + PrintObject(value, false);
            return true;
        }
    } walk{dict, {}};
    VX_ENTRY(gCOSHFT, COS_ObjEnum)(obj, &Walk::Add, &walk);
    return walk.text;
}

std::string PrintObject(CosObj obj, bool top)
{
    const ASInt32 type = VX_ENTRY(gCOSHFT, COS_ObjGetType)(obj);
    // Nested indirect objects are printed as references, which also keeps a cycle such as a page
    // and its parent from recursing forever. A stream is a reference even at the top.
    if (type == kStream || (!top && type != kNull && VX_ENTRY(gCOSHFT, COS_ObjIsIndirect)(obj)))
        return CosSyntax::Ref(obj);
    switch (type) {
    case kInteger: return std::to_string(VX_ENTRY(gCOSHFT, COS_IntegerValue)(obj));
    case kReal: return Number(VX_ENTRY(gCOSHFT, COS_RealValue)(obj));
    case kBoolean: return VX_ENTRY(gCOSHFT, COS_BooleanValue)(obj) ? "true" : "false";
    case kName: return std::string("/") + VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gCOSHFT, COS_NameValue)(obj));
    case kString: {
        ASInt32 length = 0;
        const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(obj, &length);
        return "(" + std::string(bytes, static_cast<size_t>(length)) + ")";
    }
    case kArray: {
        const std::string items = PrintItems(obj, false);
        // Drops the blank before the first item: " 1 2" becomes "[1 2]". The check for empty is
        // needed because substr(1) throws on an empty string.
        return "[" + (items.empty() ? items : items.substr(1)) + "]";
    }
    case kDict: return "<<" + PrintItems(obj, true) + " >>";
    default: return "null";
    }
}

}  // namespace

class CosSyntax::Reader {
public:
    // Keeps a bare pointer into the text, which must outlive the reader.
    Reader(CosSyntax& owner, const std::string& text) : m_owner(owner), m_text(text.c_str()) {}

    // Reads one value and leaves m_text just behind it, so containers can call it again for the
    // next. The indirect flag concerns the outermost object only; nested values are made direct.
    CosObj Object(bool indirect)
    {
        SkipBlanks();
        CosDoc doc = m_owner.m_doc;
        const char c = *m_text;
        if (c == '/') return VX_ENTRY(gCOSHFT, COS_NewName)(doc, indirect, AtomOf(Token(1)));
        if (c == '(') return String(indirect);
        if (c == '[') return Array(indirect);
        if (c == '<') return Dict(indirect);
        const std::string token = Token(0);
        if (token == "true" || token == "false") return VX_ENTRY(gCOSHFT, COS_NewBoolean)(doc, indirect, token == "true");
        if (token == "null") return VX_ENTRY(gCOSHFT, COS_NewNull)();
        // A number may be the start of a reference, so the next non-blank character decides: "12
        // R" looks up object 12, while in "12 5" the 12 is an integer. Otherwise a decimal point
        // makes it a real.
        SkipBlanks();
        if (*m_text == 'R') {
            ++m_text;
            return Known(std::stoi(token));
        }
        if (token.find('.') != std::string::npos) return VX_ENTRY(gCOSHFT, COS_NewReal)(doc, indirect, std::stod(token));
        return VX_ENTRY(gCOSHFT, COS_NewInteger)(doc, indirect, std::stoi(token));
    }

private:
    void SkipBlanks()
    {
        while (std::isspace(static_cast<unsigned char>(*m_text))) ++m_text;
    }
    // Skips the given number of characters, 1 to drop a name's slash, then reads up to a blank or
    // delimiter.
    std::string Token(int skip)
    {
        m_text += skip;
        const char* start = m_text;
        while (*m_text && !std::isspace(static_cast<unsigned char>(*m_text)) && !std::strchr("/[]<>()", *m_text))
            ++m_text;
        return std::string(start, m_text);
    }
    CosObj Known(ASInt32 id)
    {
        const auto found = m_owner.m_known.find(id);
        if (found != m_owner.m_known.end()) return found->second;
        // Marks the test as failed but lets parsing go on with a null in the object's place.
        ADD_FAILURE() << "no object " << id << " is known";
        return VX_ENTRY(gCOSHFT, COS_NewNull)();
    }
    CosObj String(bool indirect)
    {
        // The string ends at the first closing parenthesis, and its bytes are taken as written,
        // without escapes.
        const char* end = std::strchr(++m_text, ')');
        CosObj obj = VX_ENTRY(gCOSHFT, COS_NewString)(m_owner.m_doc, indirect, m_text, static_cast<ASInt32>(end - m_text));
        m_text = end + 1;
        return obj;
    }
    CosObj Array(bool indirect)
    {
        ++m_text;
        CosObj array = VX_ENTRY(gCOSHFT, COS_NewArray)(m_owner.m_doc, indirect, 4);
        // Putting at the current length appends, so items keep the order of the text.
        for (SkipBlanks(); *m_text != ']'; SkipBlanks())
            VX_ENTRY(gCOSHFT, COS_ArrayPut)(array, VX_ENTRY(gCOSHFT, COS_ArrayLength)(array), Object(false));
        ++m_text;
        return array;
    }
    CosObj Dict(bool indirect)
    {
        m_text += 2;
        CosObj dict = VX_ENTRY(gCOSHFT, COS_NewDict)(m_owner.m_doc, indirect, 4);
        for (SkipBlanks(); *m_text != '>'; SkipBlanks()) {
            // Each key must start with its slash, as one character is dropped unseen.
            const Atom key = AtomOf(Token(1));
            VX_ENTRY(gCOSHFT, COS_DictPut)(dict, key, Object(false));
        }
        m_text += 2;
        return dict;
    }

    CosSyntax& m_owner;
    const char* m_text;
};

CosSyntax::CosSyntax(CosDoc doc) : m_doc(doc)
{
    // Makes the catalog and the page tree available to references from the start.
    const CosObj root = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(doc);
    Know(root);
    Know(Get(root, "Pages"));
}

void CosSyntax::Know(CosObj obj)
{
    // Nulls are not recorded, so a missing entry leaves no object behind for a reference to find.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(obj) != kNull) m_known[VX_ENTRY(gCOSHFT, COS_ObjGetID)(obj)] = obj;
}

CosObj CosSyntax::Read(const std::string& text, bool indirect)
{
    const CosObj obj = Reader(*this, text).Object(indirect);
    if (indirect) Know(obj);
    return obj;
}

CosObj CosSyntax::Stream(const std::string& dict, const std::string& storedBytes)
{
    // The stream is always created indirect, hence always recorded, and can be referred to in
    // later texts. The source is closed only after the stream has been made from it.
    ASStream source = VX_ENTRY(gASHFT, AS_MemStreamOpen)(storedBytes.data(), static_cast<ASInt32>(storedBytes.size()));
    const CosObj stream = VX_ENTRY(gCOSHFT, COS_NewStream)(m_doc, true, source, 0, false, Parse(dict),
                                                           VX_ENTRY(gCOSHFT, COS_NewNull)(), -1);
    VX_ENTRY(gASHFT, AS_StreamClose)(source);
    Know(stream);
    return stream;
}

std::string CosSyntax::Print(CosObj obj) { return PrintObject(obj, true); }

// Has the form Read accepts, so the result can be pasted into another text.
std::string CosSyntax::Ref(CosObj obj) { return std::to_string(VX_ENTRY(gCOSHFT, COS_ObjGetID)(obj)) + " R"; }

CosObj CosSyntax::Get(CosObj dict, const char* key) { return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key)); }

void CosSyntax::Put(CosObj dict, const char* key, CosObj value) { VX_ENTRY(gCOSHFT, COS_DictPut)(dict, AtomOf(key), value); }

std::string CosSyntax::StoredBytes(CosObj stream)
{
    ASStream opened = VX_ENTRY(gCOSHFT, COS_StreamOpen)(stream, kCosStreamStored);
    std::string bytes;
    char chunk[4096];
    // Reads until a call returns nothing or an error, appending just the count each one gave.
    for (ASInt32 n; (n = VX_ENTRY(gASHFT, AS_StreamRead)(chunk, 1, sizeof chunk, opened)) > 0;)
        bytes.append(chunk, static_cast<size_t>(n));
    VX_ENTRY(gASHFT, AS_StreamClose)(opened);
    return bytes;
}
