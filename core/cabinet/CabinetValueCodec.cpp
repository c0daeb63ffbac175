/*
 * Writes a cabinet value as one registry value and reads it back. Encode chooses by the value's
 * type and, except for binary blocks, joins a name from kTags with a payload; Decode splits such a
 * string at its first colon and looks the name up in the same table. A string with no known tag,
 * or with a number that does not parse, ends as nullopt and not as an error. Atoms need the
 * procedures of CabinetHooks connected first.
 */
#include "CabinetValueCodec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "CabinetHooks.h"
#include "CabinetUtf8.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

namespace {

struct Tag {
    CabinetValueType type;
    std::wstring_view name;
};

// These names are part of the stored form: after renaming one, values already stored under it
// would no longer load. Binary blocks and sub-cabinets have no entry because they are not written
// as tagged strings.
constexpr std::array kTags{
    Tag{kCabTypeBool, L"bool"},     Tag{kCabTypeInt, L"int"},       Tag{kCabTypeAtom, L"atom"},
    Tag{kCabTypeDouble, L"double"}, Tag{kCabTypeString, L"string"}, Tag{kCabTypeText, L"text"},
};

constexpr wchar_t kTagEnd = L':';

std::wstring_view NameOf(CabinetValueType type)
{
    // The type must be listed in kTags; for another one find would return the end, which must not
    // be dereferenced.
    return std::ranges::find(kTags, type, &Tag::type)->name;
}

// An unknown name gives kCabTypeNone, which sends DecodeTagged to its default case.
CabinetValueType TypeOf(std::wstring_view name)
{
    const auto found = std::ranges::find(kTags, name, &Tag::name);
    return found == kTags.end() ? kCabTypeNone : found->type;
}

RegistryValue Tagged(CabinetValueType type, std::wstring_view payload)
{
    std::wstring text(NameOf(type));
    text += kTagEnd;
    text += payload;
    return RegistryValue::FromString(std::move(text));
}

template <typename Number>
RegistryValue TaggedNumber(CabinetValueType type, Number number)
{
    // Room enough for the longest shortest-form double: "-1.7976931348623157e+308" takes 24
    // characters.
    char digits[64];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return Tagged(type, std::wstring(digits, end));
}

template <typename Number>
std::optional<Number> ParseNumber(std::wstring_view payload)
{
    // Checked before narrowing, which could turn another character into a digit: U+0131 cut to 8
    // bits is 0x31, the digit 1.
    if (!std::ranges::all_of(payload, [](wchar_t c) { return c > 0 && c < 0x80; })) return std::nullopt;
    const std::string digits(payload.begin(), payload.end());
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must use up the whole payload: "12x" stops at the x and is refused. An empty
    // payload and an out-of-range number come back as errors.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// Number is what gets parsed and Stored what the value holds. They differ for bool, which
// from_chars does not parse: it is read as an int, and any nonzero number becomes true.
template <typename Stored, typename Number>
std::optional<CabinetValue> NumberValue(std::wstring_view payload)
{
    const std::optional<Number> number = ParseNumber<Number>(payload);
    return number ? std::optional(CabinetValue(static_cast<Stored>(*number))) : std::nullopt;
}

std::optional<RegistryValue> EncodeAtom(Atom atom)
{
    const char* text = CabinetAtomToString(atom);
    if (!text) return std::nullopt;
    return Tagged(kCabTypeAtom, CabinetUtf8::ToWide(text));
}

RegistryValue EncodeBinary(const CabinetBinary& binary)
{
    const auto* bytes = static_cast<const uint8_t*>(binary.block.get());
    return RegistryValue::FromBinary(std::vector<uint8_t>(bytes, bytes + binary.size));
}

CabinetValue DecodeBinary(const std::vector<uint8_t>& bytes)
{
    return CabinetValue(CabinetBinary::Copy(bytes.data(), static_cast<ASInt32>(bytes.size())));
}

std::optional<CabinetValue> DecodeTagged(std::wstring_view stored)
{
    // Only the first colon ends the tag, so a payload may contain others: "string:a:b" gives
    // "a:b".
    const size_t end = stored.find(kTagEnd);
    if (end == std::wstring_view::npos) return std::nullopt;
    // Copied into a string because c_str() below needs a terminating null, which a view does not
    // promise.
    const std::wstring payload(stored.substr(end + 1));
    switch (TypeOf(stored.substr(0, end))) {
    case kCabTypeBool:
        return NumberValue<bool, int>(payload);
    case kCabTypeInt:
        return NumberValue<ASInt32, ASInt32>(payload);
    case kCabTypeDouble:
        return NumberValue<double, double>(payload);
    case kCabTypeAtom:
        return CabinetValue(CabinetAtomFromString(CabinetUtf8::FromWide(payload).c_str()));
    case kCabTypeString:
        return CabinetValue(CabinetUtf8::FromWide(payload));
    case kCabTypeText:
        return CabinetValue(TextPtr(ASExtra_TextFromUnicode(payload.c_str(), kUnicodeHostEndian)));
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<RegistryValue> CabinetValueCodec::Encode(const CabinetValue& value)
{
    // Type names the alternative held, so the As call in the matching case cannot return null.
    switch (value.Type()) {
    case kCabTypeBool:
        // Passed as an int because to_chars does not accept bool.
        return TaggedNumber(kCabTypeBool, *value.As<bool>() ? 1 : 0);
    case kCabTypeInt:
        return TaggedNumber(kCabTypeInt, *value.As<ASInt32>());
    case kCabTypeDouble:
        return TaggedNumber(kCabTypeDouble, *value.As<double>());
    case kCabTypeAtom:
        return EncodeAtom(*value.As<Atom>());
    case kCabTypeString:
        return Tagged(kCabTypeString, CabinetUtf8::ToWide(*value.As<std::string>()));
    case kCabTypeText:
        return Tagged(kCabTypeText, ASExtra_TextGetUnicode(value.As<TextPtr>()->get()));
    case kCabTypeBinary:
        return EncodeBinary(*value.As<CabinetBinary>());
    default:
        return std::nullopt;
    }
}

std::optional<CabinetValue> CabinetValueCodec::Decode(const RegistryValue& value)
{
    if (const std::vector<uint8_t>* bytes = value.AsBinary()) return DecodeBinary(*bytes);
    if (const std::wstring* text = value.AsString()) return DecodeTagged(*text);
    return std::nullopt;
}

}  // namespace vx::core
