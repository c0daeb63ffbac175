/*
 * Lists system font families for a font combo box. One fontconfig query fetches the fonts with
 * just the properties needed here; each font then has to pass the combo's type mask, character set
 * and pitch before its family name is converted to a wide string. If the query fails the list is
 * empty.
 */
#include "RibbonFontFaces.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string_view>

#include "ribbon/model/RibbonFontComboBox.h"
#include "Utf8.h"

namespace vx::ribbon {

namespace {

struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// Reads the property's first value. The view points into the pattern's own memory, so it must not
// outlive the font set; a missing property gives an empty view.
std::string_view Text(FcPattern* font, const char* property)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, property, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// Bitmap faces are raster fonts; PostScript outlines stand for a printer's device fonts; the
// other outlines (TrueType, OpenType) are TrueType fonts.
int TypeOf(FcPattern* font)
{
    FcBool scalable = FcTrue;
    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
    if (!scalable) return RibbonFontFaces::kRasterType;
    const std::string_view format = Text(font, FC_FONTFORMAT);
    if (format == "Type 1" || format == "CID Type 1") return RibbonFontFaces::kDeviceType;
    return RibbonFontFaces::kTrueType;
}

// Fontconfig knows languages, not character sets, so one representative language is looked up. A
// set without a language matches no font. A font that differs just in territory still counts as a
// match.
bool WritesCharSet(FcPattern* font, int charSet)
{
    if (charSet == RibbonFontFaces::kDefaultCharSet) return true;
    FcLangSet* languages = nullptr;
    const bool known = FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch && languages;
    // Symbol faces write no language's letters.
    if (charSet == RibbonFontFaces::kSymbolCharSet) {
        if (!known) return true;
        FcLangSet* none = FcLangSetCreate();
        const bool symbols = none && FcLangSetEqual(languages, none);
        if (none) FcLangSetDestroy(none);
        return symbols;
    }
    const char* language = RibbonFontFaces::LanguageOf(charSet);
    return known && *language &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language)) != FcLangDifferentLang;
}

// The low two bits ask for a pitch and the high four for a family, and both must hold. A font that
// states no spacing counts as proportional. With 0x31 a monospaced font passes; with 0x32 none
// does, since the modern family refuses proportional fonts and the variable pitch refuses fixed
// ones.
bool HasPitch(FcPattern* font, int pitchAndFamily)
{
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    const bool fixed = spacing != FC_PROPORTIONAL;
    // A modern family is one of even strokes and widths: the fixed-pitch faces.
    if ((pitchAndFamily & 0xF0) == RibbonFontFaces::kModernFamily && !fixed) return false;
    switch (pitchAndFamily & 0x3) {
    case RibbonFontFaces::kFixedPitch: return fixed;
    case RibbonFontFaces::kVariablePitch: return !fixed;
    default: return true;
    }
}

}  // namespace

const char* RibbonFontFaces::LanguageOf(int charSet)
{
    switch (charSet) {
    case 0: return "fr";
    case 128: return "ja";
    case 129:
    case 130: return "ko";
    case 134: return "zh-cn";
    case 136: return "zh-tw";
    case 161: return "el";
    case 162: return "tr";
    case 163: return "vi";
    case 177: return "he";
    case 178: return "ar";
    case 186: return "lt";
    case 204: return "ru";
    case 222: return "th";
    case 238: return "pl";
    case 255: return "en";
    default: return "";
    }
}

std::vector<std::wstring> RibbonFontFaces::Of(const RibbonFontComboBox& combo)
{
    std::vector<std::wstring> names;
    FcPattern* all = FcPatternCreate();
    // The listed patterns carry just these properties. One read by the checks above but left out
    // here would quietly fall back to its default, so every font would seem scalable, for
    // instance.
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SCALABLE, FC_SPACING, FC_LANG, nullptr);
    const std::unique_ptr<FcFontSet, FontSetFree> fonts(all && properties ? FcFontList(nullptr, all, properties)
                                                                          : nullptr);
    // The result holds its own patterns, so the query's parts can go before it is read.
    if (properties) FcObjectSetDestroy(properties);
    if (all) FcPatternDestroy(all);
    if (!fonts) return names;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const std::string_view family = Text(font, FC_FAMILY);
        // The font types are a mask: 0x5 takes raster (0x1) and TrueType (0x4) fonts and drops
        // device fonts (0x2).
        if (family.empty() || !(TypeOf(font) & combo.GetFontTypes()) || !WritesCharSet(font, combo.GetCharSet()) ||
            !HasPitch(font, combo.GetPitchAndFamily()))
            continue;
        names.push_back(vx::Utf8::ToWide(family, vx::Utf8Policy::Replace));
    }
    return names;
}

}  // namespace vx::ribbon
