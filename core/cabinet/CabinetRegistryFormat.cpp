/*
 * Turns a cabinet tree into a tree of registry nodes and back by recursion: Fill goes down the
 * sub-cabinets, FromNode down the subkeys, and both leave the single values to CabinetValueCodec.
 * EncodeName and DecodeName must stay exact inverses, or a stored key comes back under another
 * name.
 */
#include "CabinetRegistryFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "CabinetUtf8.h"
#include "CabinetValueCodec.h"

namespace vx::core {

namespace {

struct Escape {
    wchar_t plain;
    std::wstring_view coded;
};

constexpr std::array kEscapes{Escape{L'%', L"%25"}, Escape{L'\\', L"%5C"}};
// Cannot clash with another key's name, since a "%" within a key is written as "%25".
constexpr std::wstring_view kEmptyName = L"%";

std::wstring EncodeName(const std::string& key)
{
    if (key.empty()) return std::wstring(kEmptyName);
    std::wstring name;
    for (wchar_t c : CabinetUtf8::ToWide(key)) {
        const auto escape = std::ranges::find(kEscapes, c, &Escape::plain);
        if (escape == kEscapes.end())
            name += c;
        else
            name += escape->coded;
    }
    return name;
}

std::string DecodeName(std::wstring_view name)
{
    if (name == kEmptyName) return {};
    std::wstring key;
    while (!name.empty()) {
        // A code is consumed whole and its result is not scanned again, so "%255C" gives "%5C" and
        // not a backslash. A "%" that begins no known code is kept as it is.
        const auto escape = std::ranges::find_if(kEscapes, [&](const Escape& e) { return name.starts_with(e.coded); });
        const bool coded = escape != kEscapes.end();
        key += coded ? escape->plain : name.front();
        name.remove_prefix(coded ? escape->coded.size() : 1);
    }
    return CabinetUtf8::FromWide(key);
}

void Fill(RegistryNode& node, const Cabinet& cabinet)
{
    for (const auto& [key, value] : cabinet.Items()) {
        const std::wstring name = EncodeName(key);
        // Encode gives null here for an atom without text, and that key is then left out of the
        // node.
        if (const Cabinet* child = value.AsCabinet())
            Fill(node.OpenSubKey(name), *child);
        else if (std::optional<RegistryValue> stored = CabinetValueCodec::Encode(value))
            node.SetValue(name, std::move(*stored));
    }
}

}  // namespace

RegistryNode CabinetRegistryFormat::ToNode(const Cabinet& cabinet)
{
    RegistryNode node;
    Fill(node, cabinet);
    return node;
}

CabinetPtr CabinetRegistryFormat::FromNode(const RegistryNode& node)
{
    CabinetPtr cabinet(new Cabinet);
    for (const RegistryNamedValue& named : node.Values()) {
        if (std::optional<CabinetValue> value = CabinetValueCodec::Decode(named.value))
            cabinet->Put(DecodeName(named.name), std::move(*value));
    }
    for (const RegistryNode& subKey : node.SubKeys())
        cabinet->Put(DecodeName(subKey.Name()), CabinetValue(FromNode(subKey)));
    return cabinet;
}

}  // namespace vx::core
