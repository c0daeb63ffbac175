/*
 * Reads what is selected in two other plug-ins by calling entries of their tables by slot number.
 * The import functions store each table once, every reader takes its entry from the stored
 * pointer, and forgetting sets both pointers back to null. A reader called before the import, or
 * after the forgetting, therefore returns an empty result.
 */
#include "EvernoteObjectTool.h"

#include "Utf8.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

namespace {

constexpr int kTextSlot = 1;
constexpr int kImageSlot = 2;
constexpr int kObjectSlot = 3;
constexpr int kAnnotsTextSlot = 13;

HFT gObjectTool = nullptr;
HFT gAnnots = nullptr;

HFT TableNamed(const char* name)
{
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(name), &version);
}

// Proc must match the signature of the slot exactly, since the cast cannot check it. A missing
// table gives null, which callers test before calling.
template <class Proc>
Proc EntryOf(HFT table, int slot)
{
    return table ? reinterpret_cast<Proc>(table[slot]) : nullptr;
}

}  // namespace

void EvernoteImportAnnots() { gAnnots = TableNamed(kAnnotsTableName); }
void EvernoteImportObjectTool() { gObjectTool = TableNamed(kObjectToolTableName); }

void EvernoteForgetOutsideTables()
{
    gAnnots = nullptr;
    gObjectTool = nullptr;
}

std::vector<std::wstring> EvernoteObjectToolTexts()
{
    std::vector<std::wstring> texts;
    const auto text = EntryOf<ASBool (*)(ASInt32, const wchar_t**)>(gObjectTool, kTextSlot);
    const wchar_t* item = nullptr;
    // The first false ends the list; a null item still counts and becomes an empty text.
    for (ASInt32 index = 0; text && text(index, &item); ++index) texts.emplace_back(item ? item : L"");
    return texts;
}

PDEImage EvernoteObjectToolImage()
{
    const auto image = EntryOf<PDEImage (*)(ASInt32)>(gObjectTool, kImageSlot);
    return image ? image(0) : nullptr;
}

std::vector<std::wstring> EvernoteObjectToolItems(const std::function<void(PDEImage)>& sendImage)
{
    std::vector<std::wstring> texts;
    const auto object = EntryOf<ASBool (*)(ASInt32, const char**, PDEImage*, ASInt32*)>(gObjectTool, kObjectSlot);
    for (ASInt32 index = 0; object; ++index) {
        const char* text = nullptr;
        PDEImage image = nullptr;
        // Starts at 0, the value that ends the list, so an entry that leaves kind unset stops the
        // loop.
        ASInt32 kind = 0;
        if (!object(index, &text, &image, &kind) || kind == 0) break;
        if (kind == kObjectToolImageKind) sendImage(image);
        else texts.push_back(vx::Utf8::ToWide(text ? text : "", vx::Utf8Policy::Replace));
    }
    return texts;
}

std::optional<std::wstring> EvernoteAnnotsSelectedText()
{
    const auto selected = EntryOf<const wchar_t* (*)()>(gAnnots, kAnnotsTextSlot);
    const wchar_t* text = selected ? selected() : nullptr;
    if (!text || !*text) return std::nullopt;
    return std::wstring(text);
}
