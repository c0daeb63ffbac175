/*
 * Parses a JSON reply in one pass over a writable, NUL-terminated text. Run hands each token to
 * Token, which opens or closes a container or calls the reader for a string, number or literal.
 * m_top is the innermost open container and m_name the member name waiting for its value;
 * NewNamedValue uses up the name and Append hangs the value below m_top. Names and strings stay
 * pointers into the text, so the text and the allocator must both outlive the tree. A failure goes
 * through Fail and ends the parse.
 */
#include "JsonParse.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "Utf8.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// NUL counts as an end, which keeps the scan in Number inside the text.
bool EndsNumber(char c) { return c == 0 || IsBlank(c) || c == ',' || c == ']' || c == '}'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Returns 0 for an unknown letter and also for the NUL after a trailing backslash, so String
// reports both as errors.
char SimpleEscape(char c)
{
    switch (c) {
    case '"': return '"';
    case '/': return '/';
    case '\\': return '\\';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return 0;
    }
}

class Parser {
public:
    Parser(char* text, JsonParseError& error, JsonBlockAllocator& allocator)
        : m_text(text), m_error(error), m_allocator(allocator)
    {
    }

    JsonValue* Run()
    {
        // Cleared first, so that a null result with a null message means an empty text and not a
        // failure.
        m_error = JsonParseError{};
        char* it = m_text;
        while (*it) {
            // Blanks are skipped after a token but not before the first one, so a text that starts
            // with a space is refused.
            if (!Token(it)) return nullptr;
            while (IsBlank(*it)) ++it;
        }
        if (m_top) {
            Fail(it, "Not all objects/arrays have been properly closed");
            return nullptr;
        }
        return m_root;
    }

private:
    bool Token(char*& it)
    {
        switch (*it) {
        case '{':
        case '[': return OpenContainer(it);
        case '}':
        case ']':
            if (!m_top || m_top->type != (*it == '}' ? kJsonObject : kJsonArray))
                return Fail(it, "Mismatch closing brace/bracket");
            // The root's parent is null, so closing the root empties m_top. From then on only
            // blanks are accepted, as each kind of token needs an open container or a free root.
            m_top = m_top->parent;
            ++it;
            return true;
        case ':':
            if (!m_top || m_top->type != kJsonObject) return Fail(it, "Unexpected character");
            ++it;
            return true;
        case ',':
            if (!m_top) return Fail(it, "Unexpected character");
            ++it;
            return true;
        case '"': return m_top ? String(it) : Fail(it, "Unexpected character");
        case 't':
        case 'f':
        case 'n': return m_top ? Literal(it) : Fail(it, "Unexpected character");
        default:
            if (*it == '-' || IsDigit(*it)) return m_top ? Number(it) : Fail(it, "Unexpected character");
            return Fail(it, "Unexpected character");
        }
    }

    bool OpenContainer(char*& it)
    {
        JsonValue* value = NewNamedValue(*it == '{' ? kJsonObject : kJsonArray);
        if (!value) return false;
        // Append needs the enclosing container, so m_top moves to the new value only afterwards.
        if (m_top) {
            Append(value);
        } else if (m_root) {
            return Fail(it + 1, "Second root. Only one root allowed");
        } else {
            m_root = value;
        }
        m_top = value;
        ++it;
        return true;
    }

    // Decodes in place: out writes behind it, which reads. A text that ends before the closing
    // quote leaves the loop without an error here, but the container is still open then, so Run
    // reports the failure.
    bool String(char*& it)
    {
        char* first = ++it;
        char* out = first;
        bool closed = false;
        while (*it && !closed) {
            const unsigned char c = static_cast<unsigned char>(*it);
            if (c < 0x20) return Fail(it, "Control characters not allowed in strings");
            if (c == '"') {
                closed = true;
                ++it;
            } else if (c != '\\') {
                *out++ = *it++;
            } else if (it[1] == 'u') {
                if (!UnicodeEscape(it, out)) return false;
            } else if (const char plain = SimpleEscape(it[1])) {
                // Fail counts newlines in the rewritten text, where this decoded one would look
                // like a line break of the reply; the count is taken off again there.
                if (plain == '\n') ++m_escapedNewlines;
                *out++ = plain;
                it += 2;
            } else {
                return Fail(it, "Unrecognized escape sequence");
            }
        }
        // The text shrinks as escapes are decoded, so the end always lies inside it.
        *out = 0;
        // In an object the first string is the name and is only remembered; the next one finds
        // m_name set and becomes the value. In an array each string is a value.
        if (!m_name && m_top->type == kJsonObject) {
            m_name = first;
            return true;
        }
        JsonValue* value = NewNamedValue(kJsonString);
        if (!value) return false;
        value->stringValue = first;
        Append(value);
        return true;
    }

    // An escaped surrogate pair is one code point; a surrogate on its own reads as U+FFFD. The
    // sequence is never longer than the escapes it replaces.
    bool UnicodeEscape(char*& it, char*& out)
    {
        char32_t code = 0;
        if (!EscapedUnit(it, code)) return false;
        // EscapedUnit has moved past the first escape, so it[0] and it[1] look at what follows.
        if (code >= 0xD800 && code < 0xDC00 && it[0] == '\\' && it[1] == 'u') {
            char* next = it;
            char32_t low = 0;
            if (!EscapedUnit(next, low)) return false;
            // If the second unit is no low half, it stays where it is and the next round of String
            // decodes that escape on its own.
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                it = next;
            }
        }
        std::string bytes;
        vx::Utf8::AppendScalar(bytes, vx::Utf8::IsScalarValue(code) ? code : char32_t{vx::Utf8::kReplacement});
        std::memcpy(out, bytes.data(), bytes.size());
        out += bytes.size();
        return true;
    }

    // The four hex digits of the escape at `it`.
    bool EscapedUnit(char*& it, char32_t& code)
    {
        code = 0;
        for (int i = 2; i < 6; ++i) {
            // A NUL is no hex digit, so a text cut off inside the escape fails before anything
            // beyond its end is read.
            const int digit = HexDigit(it[i]);
            if (digit < 0) return Fail(it, "Bad unicode codepoint");
            code = code * 16 + static_cast<char32_t>(digit);
        }
        it += 6;
        return true;
    }

    bool Number(char*& it)
    {
        char* end = it;
        while (!EndsNumber(*end)) ++end;
        // A point or an exponent makes the value a float, even when it is whole: 1e3 is stored as
        // kJsonFloat.
        const bool isFloat = std::memchr(it, '.', end - it) || std::memchr(it, 'e', end - it) ||
                             std::memchr(it, 'E', end - it);
        JsonValue* value = NewNamedValue(isFloat ? kJsonFloat : kJsonInt);
        if (!value) return false;
        if (!(isFloat ? ReadFloat(it, end, value->floatValue) : ReadInt(it, end, value->intValue))) return false;
        Append(value);
        it = end;
        return true;
    }

    // A value outside 32 bits keeps its low 32 bits: the reply's other fields stay readable (a time
    // stamp in milliseconds must not make a log-in fail).
    bool ReadInt(char* it, const char* end, int32_t& out)
    {
        const bool negative = *it == '-';
        if (negative) ++it;
        // Unsigned arithmetic wraps where signed overflow would be undefined: 4294967297 becomes
        // 1.
        uint32_t value = 0;
        for (; it != end && IsDigit(*it); ++it) value = value * 10u + static_cast<uint32_t>(*it - '0');
        if (it != end) return Fail(it, "Bad integer number");
        out = static_cast<int32_t>(negative ? 0u - value : value);
        return true;
    }

    // Sums the digits, then scales by the exponent: for -2.5e2 the digits give 2.5, the scale is
    // 100 and the sign makes it -250. Characters left over before end make the number invalid.
    bool ReadFloat(char* it, const char* end, float& out)
    {
        const bool negative = *it == '-';
        if (negative) ++it;
        float value = 0;
        for (; it != end && IsDigit(*it); ++it) value = value * 10 + static_cast<float>(*it - '0');
        if (it != end && *it == '.') {
            float weight = 1;
            for (++it; it != end && IsDigit(*it); ++it) {
                weight *= 0.1f;
                value += static_cast<float>(*it - '0') * weight;
            }
        }
        if (it != end && (*it == 'e' || *it == 'E')) {
            ++it;
            const bool negativeExponent = it != end && *it == '-';
            if (it != end && (*it == '-' || *it == '+')) ++it;
            int exponent = 0;
            // Beyond this a float is zero or infinite anyway.
            for (; it != end && IsDigit(*it); ++it) exponent = exponent < 1000 ? exponent * 10 + (*it - '0') : exponent;
            const float scale = std::pow(10.0f, static_cast<float>(exponent));
            value = negativeExponent ? value / scale : value * scale;
        }
        if (it != end) return Fail(it, "Bad float number");
        out = negative ? -value : value;
        return true;
    }

    bool Literal(char*& it)
    {
        struct Word {
            const char* text;
            JsonType type;
            int32_t value;
        };
        static const Word kWords[] = {{"true", kJsonBool, 1}, {"false", kJsonBool, 0}, {"null", kJsonNull, 0}};
        for (const Word& word : kWords) {
            const size_t length = std::strlen(word.text);
            if (std::strncmp(it, word.text, length) != 0) continue;
            JsonValue* value = NewNamedValue(word.type);
            if (!value) return false;
            // Written for null as well, where the type alone tells it from false.
            value->boolValue = word.value;
            Append(value);
            it += length;
            return true;
        }
        return Fail(it, "Unknown identifier");
    }

    // The memory comes uninitialised from the allocator, so it is zeroed to make the links null.
    // Clearing m_name keeps the name from passing to the next value as well.
    JsonValue* NewNamedValue(JsonType type)
    {
        auto* value = static_cast<JsonValue*>(m_allocator.Allocate(sizeof(JsonValue)));
        if (!value) {
            Fail(m_text, "Out of memory");
            return nullptr;
        }
        std::memset(value, 0, sizeof *value);
        value->type = type;
        value->name = m_name;
        m_name = nullptr;
        return value;
    }

    // Keeps the children in the order of the text; lastChild makes adding one independent of how
    // many there are. m_top must not be null.
    void Append(JsonValue* child)
    {
        child->parent = m_top;
        if (m_top->lastChild)
            m_top->lastChild->nextSibling = child;
        else
            m_top->firstChild = child;
        m_top->lastChild = child;
    }

    // Always false, so callers can return it.
    bool Fail(const char* position, const char* message)
    {
        int line = 1;
        for (const char* c = m_text; c < position; ++c)
            if (*c == '\n') ++line;
        m_error = JsonParseError{message, position, line - m_escapedNewlines};
        return false;
    }

    char* m_text;
    JsonParseError& m_error;
    JsonBlockAllocator& m_allocator;
    JsonValue* m_root = nullptr;
    JsonValue* m_top = nullptr;
    char* m_name = nullptr;
    // The "\n" escapes decoded so far, which Fail subtracts from its line count.
    int m_escapedNewlines = 0;
};

}  // namespace

JsonValue* JsonParse(char* text, JsonParseError& error, JsonBlockAllocator& allocator)
{
    return Parser(text, error, allocator).Run();
}
