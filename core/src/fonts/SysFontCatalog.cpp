/*
 * Lists the installed fonts and finds the best match for given attributes, both through
 * fontconfig. Each and Match turn fontconfig's patterns into Font records with FontOf and store
 * them with Keep, one per family and style. A handle is the address of such a record, so records
 * must neither move nor be erased.
 */
#include "SysFontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>
#include <vector>

#include "errors/CoreErrors.h"

namespace vx::core {

namespace {
std::string Text(FcPattern* pattern, const char* object)
{
    FcChar8* value = nullptr;
    // Takes the first value only. The text belongs to the pattern, so it is copied before the
    // pattern goes.
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
}

SysFontCatalog::Font FontOf(FcPattern* pattern)
{
    SysFontCatalog::Font font;
    font.family = Text(pattern, FC_FAMILY);
    font.style = Text(pattern, FC_STYLE);
    font.file = Text(pattern, FC_FILE);
    // These defaults stand when the pattern lacks a value, as a failed get leaves its variable
    // alone.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(pattern, FC_SLANT, 0, &slant);
    // Fontconfig has its own weight scale: its regular is 80, OpenType's 400.
    font.weight = FcWeightToOpenType(weight);
    font.italic = slant != FC_SLANT_ROMAN;
    return font;
}

// "Arial,BoldItalic" and "Helvetica-Bold" name the family before the separator.
std::string FamilyOf(const char* name)
{
    // strnlen stops at the array's end if the name fills it without a terminator.
    std::string family(name, strnlen(name, sizeof(PDEFontAttrs::name)));
    size_t cut = family.find_first_of(",-");
    return cut == std::string::npos ? family : family.substr(0, cut);
}

struct PatternDrop {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDrop>;
}  // namespace

SysFontCatalog& SysFontCatalog::Get()
{
    static SysFontCatalog catalog;
    return catalog;
}

SysFontCatalog::Font& SysFontCatalog::FromHandle(PDSysFont font)
{
    // Only null is refused; other values must come from HandleOf, whose cast is reversed here.
    if (!font) CoreErrors::Raise(kVxErrBadParameter);
    return *reinterpret_cast<Font*>(font);
}

SysFontCatalog::Font& SysFontCatalog::Keep(Font font)
{
    std::lock_guard lock(m_mutex);
    // A new key gets a null slot, filled below. Growing a deque at its end leaves its elements in
    // place, so the stored pointers hold. For a known family and style the first record stays and
    // the new one is dropped.
    Font*& kept = m_byName[{font.family, font.style}];
    if (!kept) kept = &m_fonts.emplace_back(std::move(font));
    return *kept;
}

void SysFontCatalog::Each(const std::function<bool(Font&)>& proc)
{
    Pattern all(FcPatternCreate());
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, all.get(), objects);
    FcObjectSetDestroy(objects);
    if (!set) CoreErrors::Raise(kVxErrNoMemory);
    std::vector<Font*> fonts;
    // All records are kept before the first call, and the lock is held only within Keep, so the
    // procedure may use the catalog itself.
    for (int i = 0; i < set->nfont; ++i) fonts.push_back(&Keep(FontOf(set->fonts[i])));
    FcFontSetDestroy(set);
    for (Font* font : fonts)
        if (!proc(*font)) return;
}

SysFontCatalog::Font* SysFontCatalog::Match(const PDEFontAttrs& attrs)
{
    Pattern wanted(FcPatternCreate());
    std::string family = FamilyOf(attrs.name);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(attrs.weight));
    FcPatternAddInteger(wanted.get(), FC_SLANT, attrs.style ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions, the configuration's and the defaults, before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match || result != FcResultMatch) return nullptr;
    return &Keep(FontOf(match.get()));
}

void SysFontCatalog::Describe(const Font& font, PDSysFontInfo& info)
{
    std::strncpy(info.attrs.name, font.family.c_str(), sizeof info.attrs.name - 1);
    info.attrs.weight = font.weight;
    info.attrs.style = font.italic;
    std::strncpy(info.path, font.file.c_str(), sizeof info.path - 1);
}

}  // namespace vx::core
