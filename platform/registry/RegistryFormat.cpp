/*
 * Turns a tree of registry keys into line-based text and back. Writing walks the tree depth first
 * and gives each key its full path of names, so a key line can be read without the lines before
 * it. Reading goes line by line: a key line selects the node that the value lines after it fill,
 * and lines before the first key belong to the root. A line that fails to parse sets the damaged
 * flag while reading continues, so callers get both the readable part and the warning.
 */
#include "RegistryFormat.h"

#include <charconv>
#include <limits>

#include "QuotedText.h"
#include "RegistryLineReader.h"
#include "RegistryPath.h"

namespace vx {

namespace {

constexpr std::string_view kHeader = "velox-registry 1";
// Another version of the format is not read at all; any other first line is a damaged header,
// and the lines after it are still read.
constexpr std::string_view kHeaderName = "velox-registry ";
constexpr std::string_view kKey = "key";
constexpr std::string_view kValue = "value";
constexpr std::string_view kString = "sz";
constexpr std::string_view kDWord = "dword";
constexpr std::string_view kQWord = "qword";
constexpr std::string_view kBinary = "binary";
constexpr std::string_view kMultiString = "multi-sz";
constexpr char kHexDigits[] = "0123456789abcdef";

// Two lower-case digits for each byte, high half first: 0x0A becomes "0a", so the length is even,
// as ReadBinary requires.
std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string hex;
    for (uint8_t byte : bytes) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

}  // namespace

std::string RegistryFormat::Write(const RegistryNode& root)
{
    std::string out(kHeader);
    out += '\n';
    WriteValues(out, root);
    for (const RegistryNode& key : root.SubKeys())
        WriteKey(out, key, std::string(kKey));
    return out;
}

// The path is taken by value and extended with this key's name, so siblings start from the same
// parent path. Under the line key "SOFTWARE", the subkey Velox is written as key "SOFTWARE"
// "Velox". A key without values still gets its line, which is what keeps empty keys.
void RegistryFormat::WriteKey(std::string& out, const RegistryNode& key, std::string path)
{
    path += ' ';
    path += QuotedText::Quote(key.Name());
    out += path;
    out += '\n';
    WriteValues(out, key);
    for (const RegistryNode& subKey : key.SubKeys())
        WriteKey(out, subKey, path);
}

void RegistryFormat::WriteValues(std::string& out, const RegistryNode& key)
{
    for (const RegistryNamedValue& value : key.Values()) {
        out += kValue;
        out += ' ';
        out += QuotedText::Quote(value.name);
        // No space is added here because WriteData starts its text with one.
        out += WriteData(value.value);
        out += '\n';
    }
}

std::string RegistryFormat::WriteData(const RegistryValue& value)
{
    std::string data(1, ' ');
    switch (value.Type()) {
    case RegistryType::String:
        return data.append(kString).append(" ").append(QuotedText::Quote(*value.AsString()));
    case RegistryType::DWord:
        return data.append(kDWord).append(" ").append(std::to_string(*value.AsDWord()));
    case RegistryType::QWord:
        return data.append(kQWord).append(" ").append(std::to_string(*value.AsQWord()));
    case RegistryType::Binary:
        data.append(kBinary);
        // Empty data is the bare type word. A space after it would make the line unreadable, since
        // the line reader accepts a space only when another token follows.
        if (!value.AsBinary()->empty())
            data.append(" ").append(Hex(*value.AsBinary()));
        return data;
    case RegistryType::MultiString:
        data.append(kMultiString);
        for (const std::wstring& item : *value.AsMultiString())
            data.append(" ").append(QuotedText::Quote(item));
        return data;
    }
    return data;
}

RegistryFormat::Parsed RegistryFormat::Read(std::string_view text)
{
    Parsed parsed;
    if (text.empty())
        return parsed;
    const size_t firstEnd = std::min(text.find('\n'), text.size());
    const std::string_view first = text.substr(0, firstEnd);
    size_t start = firstEnd + 1;
    if (first != kHeader) {
        parsed.damaged = true;
        // Returning with an empty root and the damaged flag set makes an update keep a copy of
        // this text before replacing it.
        if (first.starts_with(kHeaderName))
            return parsed;
        // The first line is then parsed like the others, so a key or value line standing in the
        // header's place is not lost.
        start = 0;
    }
    RegistryNode* key = &parsed.root;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // Every line is written with its break: a last line without one was cut short, and
        // what it still holds may read as a wrong value.
        if (end == std::string_view::npos) {
            parsed.damaged = true;
            break;
        }
        RegistryLineReader reader(text.substr(start, end - start));
        start = end + 1;
        std::string_view kind;
        if (!reader.NextWord(kind)) {
            parsed.damaged = true;
        } else if (kind == kKey) {
            // A failed key line leaves key null, which makes the value lines below it count as
            // damaged until the next good key line. Without that they would land in the key before
            // it.
            key = ReadKey(reader, parsed.root);
            parsed.damaged |= key == nullptr;
        } else {
            // The order of the tests matters: ReadValue dereferences key, so the null test has to
            // come first.
            parsed.damaged |= kind != kValue || key == nullptr || !ReadValue(reader, *key);
        }
    }
    return parsed;
}

// Collects and checks the names before it touches the tree, so a line with a bad third name
// doesn't leave its first two keys behind. A key that is already there is opened again, and lines
// repeating it add to the same node.
RegistryNode* RegistryFormat::ReadKey(RegistryLineReader& reader, RegistryNode& root)
{
    std::vector<std::wstring> names;
    for (std::wstring name; !reader.AtEnd();) {
        if (!reader.NextQuoted(name) || !RegistryPath::IsKeyName(name))
            return nullptr;
        names.push_back(name);
    }
    if (names.empty())
        return nullptr;
    RegistryNode* key = &root;
    for (const std::wstring& name : names)
        key = &key->OpenSubKey(name);
    return key;
}

bool RegistryFormat::ReadValue(RegistryLineReader& reader, RegistryNode& key)
{
    std::wstring name;
    std::string_view type;
    if (!reader.NextQuoted(name) || !reader.NextWord(type))
        return false;
    std::optional<RegistryValue> value = ReadData(type, reader);
    // Leftover tokens reject the whole line, so dword 3 4 is not stored as 3.
    if (!value || !reader.AtEnd())
        return false;
    // When a name occurs twice in one key, the later line wins.
    key.SetValue(name, std::move(*value));
    return true;
}

std::optional<RegistryValue> RegistryFormat::ReadData(std::string_view type, RegistryLineReader& reader)
{
    uint64_t number = 0;
    std::wstring text;
    if (type == kString)
        return reader.NextQuoted(text) ? std::optional(RegistryValue::FromString(text)) : std::nullopt;
    // The limit is checked before the cast: 4294967296 is refused instead of being narrowed to 0.
    if (type == kDWord)
        return reader.NextNumber(number, std::numeric_limits<uint32_t>::max())
                   ? std::optional(RegistryValue::FromDWord(static_cast<uint32_t>(number)))
                   : std::nullopt;
    if (type == kQWord)
        return reader.NextNumber(number, std::numeric_limits<uint64_t>::max())
                   ? std::optional(RegistryValue::FromQWord(number))
                   : std::nullopt;
    if (type == kBinary)
        return ReadBinary(reader);
    if (type == kMultiString)
        return ReadMultiString(reader);
    return std::nullopt;
}

std::optional<RegistryValue> RegistryFormat::ReadBinary(RegistryLineReader& reader)
{
    std::vector<uint8_t> bytes;
    std::string_view hex;
    // A line that ends after the type word is valid and gives empty data. An odd digit count such
    // as "0a1" is refused, which also keeps the loop below from reading past the end.
    if (!reader.AtEnd() && (!reader.NextWord(hex) || hex.size() % 2 != 0))
        return std::nullopt;
    for (size_t i = 0; i < hex.size(); i += 2) {
        uint8_t byte = 0;
        const auto result = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
        // The end pointer is compared because from_chars stops quietly at the first bad character:
        // "1g" would otherwise pass as 1.
        if (result.ec != std::errc() || result.ptr != hex.data() + i + 2)
            return std::nullopt;
        bytes.push_back(byte);
    }
    return RegistryValue::FromBinary(std::move(bytes));
}

std::optional<RegistryValue> RegistryFormat::ReadMultiString(RegistryLineReader& reader)
{
    std::vector<std::wstring> items;
    for (std::wstring item; !reader.AtEnd(); items.push_back(item)) {
        if (!reader.NextQuoted(item))
            return std::nullopt;
    }
    return RegistryValue::FromMultiString(std::move(items));
}

}  // namespace vx
