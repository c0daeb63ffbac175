/*
 * Looks a message up by id in the language table when one is set, then in the base table, which is
 * parsed from the compiled-in text on first use; an id found in neither gives an empty string.
 */
#include "CloudStrings.h"

extern const char kCloudStringsText[];

namespace {

std::shared_ptr<const CQzStringTable>& LanguageTable()
{
    static std::shared_ptr<const CQzStringTable> table;
    return table;
}

const CQzStringTable& BaseTable()
{
    static const CQzStringTable table = [] {
        CQzStringTable loaded;
        loaded.LoadText(kCloudStringsText);
        return loaded;
    }();
    return table;
}

}  // namespace

std::wstring CloudLoadString(int id)
{
    if (const auto& translated = LanguageTable())
        if (const wchar_t* text = translated->Find(id)) return text;
    const wchar_t* text = BaseTable().Find(id);
    return text ? text : L"";
}

void CloudSetLanguageTable(std::shared_ptr<const CQzStringTable> table) { LanguageTable() = std::move(table); }
