/*
 * Stores the quick-access buttons in the user's registry by element name and restores them from
 * there. Save turns command ids into names and Load turns names back into the ids of the present
 * run. Load therefore has to run after the named elements were added to the bar, as names it
 * cannot find are dropped.
 */
#include "CVxAVQuickAccessToolbar.h"

#include <string>
#include <vector>

#include "CVxAVRibbonBar.h"
#include "RegistryStore.h"
#include "Utf8.h"
#include "Registry/QzRegistryPath.h"
#include "VxTableCells.h"
#include "model/StringFormat.h"
#include "tables/CoreTable.h"

namespace {

vx::RegistryStore UserStore()
{
    return vx::RegistryStore(vx::RegistryRoot::CurrentUser);
}

std::wstring NameOf(Atom atom)
{
    const char* text = VX_ENTRY(gCoreHFT, Core_AtomToString)(atom);
    return text ? vx::Utf8::ToWide(text, vx::Utf8Policy::Replace) : std::wstring();
}

}  // namespace

bool CVxAVQuickAccessToolbar::Save(const CVxAVRibbonBar& bar)
{
    vx::RegistryNode key;
    const std::vector<std::uint32_t> ids = bar.GetQuickAccessCommands();
    for (size_t i = 0; i < ids.size(); ++i) {
        // The lookup covers panels, backstage and hidden elements, the same places that Load
        // searches by name.
        const CVxAVElementResource* record = bar.FindNamedByID(ids[i]);
        const std::wstring name = record ? NameOf(record->name) : std::wstring();
        // The number is the toolbar position, so a skipped button leaves a gap: Element0,
        // Element2. Load does not read the numbers.
        if (!name.empty())
            key.SetValue(vx::fw::StringFormat::Format(L"Element%d", static_cast<int>(i)), vx::RegistryValue::FromString(name));
    }
    // Written as a whole, so a failure leaves the set that was there.
    return UserStore().ReplaceTree(QzRegistryPathOf(kQzRegQAT), key);
}

bool CVxAVQuickAccessToolbar::Load(CVxAVRibbonBar& bar)
{
    const std::wstring path = QzRegistryPathOf(kQzRegQAT);
    const vx::RegistryStore store = UserStore();
    // An existing key without usable values is not the same as a missing one: it empties the
    // toolbar.
    if (!store.KeyExists(path)) return false;
    std::vector<std::uint32_t> ids;
    for (const vx::RegistryNamedValue& value : store.EnumValues(path)) {
        const std::wstring* text = value.value.AsString();
        if (!text) continue;
        const std::string name = vx::Utf8::FromWide(*text, vx::Utf8Policy::Replace);
        const CVxAVElementResource* record = bar.FindElement(VX_ENTRY(gCoreHFT, Core_AtomFromString)(name.c_str()));
        if (record && record->commandId != vx::ribbon::RibbonElement::kNoId) ids.push_back(record->commandId);
    }
    bar.SetQuickAccessCommands(ids, true);
    return true;
}
