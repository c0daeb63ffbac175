#include "QzModuleStrings.h"

extern const char kQzCommonStringsText[];

namespace {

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

bool QzLoadString(int id, std::wstring& out)
{
    const wchar_t* text = Overlay() ? Overlay()->Find(id) : nullptr;
    if (!text) text = BuiltInStrings().Find(id);
    out = text ? text : L"";
    return text != nullptr;
}

std::wstring QzLoadString(int id)
{
    std::wstring text;
    QzLoadString(id, text);
    return text;
}

void QzSetStringOverlay(std::shared_ptr<const CQzStringTable> overlay) { Overlay() = std::move(overlay); }
