// The form in which the plug-in keeps a web address, and a member's name as a part of one.
// Escapes of letters, digits, "-", "_", "~", spaces and characters outside ASCII written in UTF-8
// are read, so that an address shows its names as written ("ümläut€.pdf", not
// "%C3%BCml%C3%A4ut%E2%82%AC.pdf") and one document has one address however it was typed; any
// other escape stays as it is, so that every request still goes where the address points.
#pragma once

#include <string>
#include <string_view>

class DavAddress {
public:
    // The text with its %XX escapes turned back into the bytes they stand for; a "%" not followed
    // by two hexadecimal digits stays as it is.
    static std::string Unescaped(std::string_view text);
    // The same for a wide text, read as UTF-8 once unescaped (what is not UTF-8 reads as U+FFFD).
    static std::wstring Unescaped(const std::wstring& text);

    // The address in the plug-in's form; a "%" that starts no escape becomes "%25".
    static std::wstring Normal(const std::wstring& address);
    // A name as the last part of an address: what an address would read as a query ("?"), a
    // fragment ("#") or an escape ("%") is encoded, so that the address names that member.
    static std::wstring OfName(const std::wstring& name);
    // A part of an address as a server's href escaped it, in the plug-in's form: the member's own
    // address, also where its name is not UTF-8.
    static std::wstring OfHrefPart(const std::wstring& part);

private:
    static std::wstring Converted(const std::wstring& text, const std::string& encodedAsIs);
};
