// UTF-8 and wide text (wchar_t holds one code point on this platform): the one codec of the
// program, the core, the common library, the framework and the plug-ins.
//
// Every use names its policy for bytes that are not well-formed UTF-8 (stray bytes, cut sequences,
// overlong forms, encoded surrogates, values past U+10FFFF) and for wide values that are not Unicode
// scalar values (surrogates, values past U+10FFFF):
//
// - Replace, for text that is shown or kept as text (display, resources, text objects, passwords):
//   each ill-formed part reads as one U+FFFD (Unicode's "maximal subpart" rule), and such a wide
//   value is written as U+FFFD.
// - Escape, for file paths and other bytes that must survive a round trip byte for byte: each byte
//   that is not part of a well-formed sequence reads as U+DC00 + byte (U+DC80..U+DCFF) and is written
//   back as that byte; any other such wide value is written as U+FFFD.
// - Strict, for text that must be UTF-8 (records we read back, XML, text handed on as UTF-8): any
//   ill-formed part fails the whole conversion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vx {

enum class Utf8Policy { Replace, Escape, Strict };

class Utf8 {
public:
    static constexpr wchar_t kReplacement = 0xFFFD;

    // Replace and Escape always succeed; under Strict a failure leaves `out` as it was.
    static bool Decode(std::string_view bytes, Utf8Policy policy, std::wstring& out);
    static bool Encode(std::wstring_view text, Utf8Policy policy, std::string& out);
    // The same, empty when Strict fails.
    static std::wstring ToWide(std::string_view bytes, Utf8Policy policy);
    static std::string FromWide(std::wstring_view text, Utf8Policy policy);

    // For parsers that decode as they read: the length of the well-formed sequence at `at` with its
    // code point in `code`, or 0 when none starts there.
    static size_t DecodeSequence(std::string_view bytes, size_t at, char32_t& code);
    // Appends the sequence of a scalar value.
    static void AppendScalar(std::string& out, char32_t code);
    static bool IsScalarValue(char32_t code);
};

}  // namespace vx
