// Every entry the shared headers declare for a core table is served by the table the core
// publishes under that name. The lists are read from the headers' X-macros, so an entry added
// there is checked here without a change.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoreSession.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/FDFTable.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDFEditWriteTable.h"
#include "tables/PDModelTable.h"
#include "tables/PDSReadTable.h"
#include "tables/PDSWriteTable.h"
#include "tables/PDSysFontTable.h"
#include "tables/PageContentTable.h"

namespace {
struct DeclaredEntry {
    const char* name;
    int slot;
};
#define VX_DECLARED_ENTRY(name, slot, ret, params) DeclaredEntry{#name, slot},

struct DeclaredTable {
    const char* name;
    std::vector<DeclaredEntry> entries;
    // How many entries of the table the program and its plug-ins call: the lists may hold more.
    size_t calledEntries;
};

const DeclaredTable kCoreTables[] = {
    {"Core", {VX_CORE_TABLE(VX_DECLARED_ENTRY)}, 8},
    {"AS", {VX_AS_TABLE(VX_DECLARED_ENTRY)}, 49},
    {"ASExtra", {VX_ASEXTRA_TABLE(VX_DECLARED_ENTRY)}, 39},
    {"AVExtra", {VX_AVEXTRA_TABLE(VX_DECLARED_ENTRY)}, 3},
    {"COS", {VX_COS_TABLE(VX_DECLARED_ENTRY)}, 40},
    {"PDModel", {VX_PDMODEL_TABLE(VX_DECLARED_ENTRY)}, 138},
    {"PDFEditRead", {VX_PDFEDITREAD_TABLE(VX_DECLARED_ENTRY)}, 8},
    {"PDFEditWrite", {VX_PDFEDITWRITE_TABLE(VX_DECLARED_ENTRY)}, 2},
    {"PDSysFont", {VX_PDSYSFONT_TABLE(VX_DECLARED_ENTRY)}, 5},
    {"PageContent", {VX_PAGECONTENT_TABLE(VX_DECLARED_ENTRY)}, 16},
    {"PDSRead", {VX_PDSREAD_TABLE(VX_DECLARED_ENTRY)}, 5},
    {"PDSWrite", {VX_PDSWRITE_TABLE(VX_DECLARED_ENTRY)}, 2},
    {"FDF", {VX_FDF_TABLE(VX_DECLARED_ENTRY)}, 3},
};
}  // namespace

class TableCensus : public ::testing::Test {
protected:
    // The root table comes from its export; the others are looked up by name.
    HFT Published(const std::string& name)
    {
        return name == "Core" ? session.core.table : session.Lookup(name.c_str()).table;
    }

    CoreSession session;
};

TEST_F(TableCensus, EveryDeclaredSlotIsFilled)
{
    for (const DeclaredTable& declared : kCoreTables) {
        HFT table = Published(declared.name);
        ASSERT_NE(table, nullptr) << declared.name;
        for (const DeclaredEntry& entry : declared.entries)
            EXPECT_NE(table[entry.slot], nullptr) << declared.name << " slot " << entry.slot << " " << entry.name;
    }
}

TEST_F(TableCensus, ListsHoldTheCalledEntriesUnderTheirTablePrefix)
{
    for (const DeclaredTable& declared : kCoreTables) {
        EXPECT_GE(declared.entries.size(), declared.calledEntries) << declared.name;
        std::set<int> slots;
        const std::string prefix = std::string(declared.name) + "_";
        for (const DeclaredEntry& entry : declared.entries) {
            EXPECT_EQ(std::string(entry.name).rfind(prefix, 0), 0u) << entry.name;
            EXPECT_GE(entry.slot, 1) << entry.name;
            EXPECT_TRUE(slots.insert(entry.slot).second) << declared.name << " slot " << entry.slot << " twice";
        }
    }
}
