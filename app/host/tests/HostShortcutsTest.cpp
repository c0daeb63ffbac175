// The user's keyboard shortcuts: the default set on a first start, stored by the name of the
// ribbon element they trigger and found again when its command number changed, stored by number
// for fixed commands, and an element that went away leaves its shortcut behind.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "host/CVxAVAccelerators.h"
#include "FileBytes.h"
#include "HostCore.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "Registry/QzRegistryPath.h"

namespace {

using vx::fw::Accelerator;
constexpr std::uint8_t kCtrl = Accelerator::VirtualKey | Accelerator::Control;

// The ribbon of a run: elements by name with the commands they send.
class FakeElements : public CVxShortcutElements {
public:
    FakeElements(HostCore& core, std::map<std::string, ASInt32> commands) : m_core(core), m_commands(std::move(commands)) {}

    ASInt32 CommandOfElement(Atom name) const override
    {
        for (const auto& [element, command] : m_commands)
            if (m_core.AtomOf(element) == name) return command;
        return -1;
    }
    Atom ElementOfCommand(ASInt32 command) const override
    {
        for (const auto& [element, sent] : m_commands)
            if (sent == command) return m_core.AtomOf(element);
        return kNoAtom;
    }

private:
    HostCore& m_core;
    std::map<std::string, ASInt32> m_commands;
};

class Shortcuts : public ::testing::Test {
protected:
    ScratchHome scratch;
    HostCore& core = HostCore::Started();
};

TEST_F(Shortcuts, AFirstStartInstallsTheDefaultSetAfterTheFramesOwnKeys)
{
    vx::fw::AcceleratorTable table({{kCtrl, 'Q', 57665}});
    CVxAVAccelerators(table, nullptr).LoadAccelerators();
    ASSERT_EQ(table.Count(), 25);
    EXPECT_EQ(table.Entries()[1], (Accelerator{Accelerator::VirtualKey | Accelerator::Alt, 0x73, 57665}));
    // The frame's own key comes first; Ctrl+1 and Ctrl+keypad 1 send the same command.
    EXPECT_EQ(table.Find(Accelerator::Control, 'Q'), 57665);
    EXPECT_EQ(table.Find(Accelerator::Control, '1'), 33021);
    EXPECT_EQ(table.Find(Accelerator::Control, 0x61), 33021);
    EXPECT_EQ(table.Find(Accelerator::Control | Accelerator::Shift, 'S'), 328);
    EXPECT_EQ(table.Find(Accelerator::Control, 0xBA), 607);
}

TEST_F(Shortcuts, StoredShortcutsFollowTheirElementAcrossStarts)
{
    // This run's ribbon numbers a plug-in's button 21005.
    const FakeElements first(core, {{"Plugin:Btn:Stamp", 21005}, {"AVRibbon:Btn:UserGuide", 345}});
    vx::fw::AcceleratorTable table({{kCtrl, 'T', 21005}, {Accelerator::VirtualKey, 0x70, 345}, {kCtrl, '1', 33021},
                                    {kCtrl, 'U', 22050}});
    ASSERT_TRUE(CVxAVAccelerators(table, &first).SaveAccelerators());
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    const std::wstring key = QzRegistryPathOf(kQzRegAccelerators);
    EXPECT_EQ(registry.EnumSubKeys(key), (std::vector<std::wstring>{L"Accel0", L"Accel1", L"Accel2"}));
    EXPECT_EQ(registry.GetString(key + L"\\Accel0", L""), L"Plugin:Btn:Stamp");
    EXPECT_EQ(registry.GetBinary(key + L"\\Accel0", L"Accel"), (std::vector<std::uint8_t>{kCtrl, 0, 'T', 0, 0x0D, 0x52}));
    EXPECT_EQ(registry.GetString(key + L"\\Accel2", L""), L"");

    // The next run numbers the button 21009; the user-guide button is gone.
    const FakeElements next(core, {{"Plugin:Btn:Stamp", 21009}});
    vx::fw::AcceleratorTable reloaded;
    CVxAVAccelerators(reloaded, &next).LoadAccelerators();
    EXPECT_EQ(reloaded.Entries(), (std::vector<Accelerator>{{kCtrl, 'T', 21009}, {kCtrl, '1', 33021}}));

    // Saving and loading again changes nothing.
    CVxAVAccelerators(reloaded, &next).SaveAccelerators();
    CVxAVAccelerators(reloaded, &next).LoadAccelerators();
    EXPECT_EQ(reloaded.Count(), 2);
    EXPECT_EQ(registry.EnumSubKeys(key).size(), 2u);
}

// A settings file cut part-way through the stored table: the default set comes back, the stored
// shortcuts that were read are kept, and the table no longer stands in place of the shortcuts
// that plug-ins give.
TEST_F(Shortcuts, AfterADamagedSettingsFileTheDefaultSetComesBackBesideWhatWasRead)
{
    const FakeElements elements(core, {{"Plugin:Btn:Stamp", 21005}});
    vx::fw::AcceleratorTable table({{kCtrl, 'T', 21005}, {kCtrl | Accelerator::Shift, 'Z', 33014}, {kCtrl, '1', 33021}});
    ASSERT_TRUE(CVxAVAccelerators(table, &elements).SaveAccelerators());
    EXPECT_TRUE(CVxAVAccelerators::UserTableStored());
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    std::string text = vxtest::FileBytes(registry.FilePath());
    text.resize(text.rfind(" binary ") + 12);
    scratch.Folder().Write(registry.FilePath(), text);

    EXPECT_FALSE(CVxAVAccelerators::UserTableStored());
    vx::fw::AcceleratorTable reloaded;
    CVxAVAccelerators(reloaded, &elements).LoadAccelerators();
    EXPECT_EQ(reloaded.Count(), 26);
    EXPECT_EQ(reloaded.Find(Accelerator::Control, 'T'), 21005);
    EXPECT_EQ(reloaded.Find(Accelerator::Control | Accelerator::Shift, 'Z'), 33014);
    EXPECT_EQ(reloaded.Find(Accelerator::Control, '1'), 33021);
    EXPECT_EQ(reloaded.Find(Accelerator::Control, 'Q'), 137);
}

}  // namespace
