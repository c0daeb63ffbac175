/*
 * Looks up message texts by id in a built-in table, over which a translated table can be laid. A
 * translation replaces the built-in text only when both hold the same printf conversions in the
 * same order, so "%s" never stands in for "%d".
 */
#include "QzModuleStrings.h"

#include <cwchar>
#include <vector>

extern const char kQzCommonStringsText[];

namespace {

// The printf conversions of a text in order ("%%" is none), e.g. {"%s", "%ld"}.
std::vector<std::wstring> ConversionsOf(const wchar_t* text)
{
    std::vector<std::wstring> conversions;
    for (const wchar_t* p = text ? std::wcschr(text, L'%') : nullptr; p; p = std::wcschr(p, L'%')) {
        // The 2 counts the "%" and the closing letter: in "%ld" one character is skipped, giving
        // length 3.
        const size_t length = std::wcscspn(p + 1, L"diouxXeEfFgGaAcspn%") + 2;
        if (p[length - 1] != L'%') conversions.emplace_back(p, length);
        // An unfinished conversion ends on the terminator; going on would read past the text.
        if (!p[length - 1]) break;
        p += length;
    }
    return conversions;
}

const CQzStringTable& BuiltInStrings()
{
    static const CQzStringTable table = [] {
        CQzStringTable t;
        t.LoadText(kQzCommonStringsText);
        return t;
    }();
    return table;
}

std::shared_ptr<const CQzStringTable>& Overlay()
{
    static std::shared_ptr<const CQzStringTable> overlay;
    return overlay;
}

}  // namespace

bool QzLoadStringWith(const CQzStringTable* overlay, int id, std::wstring& out)
{
    const wchar_t* builtIn = BuiltInStrings().Find(id);
    const wchar_t* translated = overlay ? overlay->Find(id) : nullptr;
    const wchar_t* text = QzFitsAsTranslation(translated, builtIn) ? translated : builtIn;
    out = text ? text : L"";
    return text != nullptr;
}

bool QzLoadString(int id, std::wstring& out)
{
    return QzLoadStringWith(Overlay().get(), id, out);
}

std::wstring QzLoadString(int id)
{
    std::wstring text;
    QzLoadString(id, text);
    return text;
}

bool QzFitsAsTranslation(const wchar_t* translated, const wchar_t* builtIn)
{
    // A null built-in text has no conversions, so a translation without them fits.
    return translated && ConversionsOf(translated) == ConversionsOf(builtIn);
}

void QzSetStringOverlay(std::shared_ptr<const CQzStringTable> overlay) { Overlay() = std::move(overlay); }
