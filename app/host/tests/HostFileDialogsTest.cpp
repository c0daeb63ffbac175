// The host's file dialogs without showing them: the records they refuse, the filters they offer
// and the filter numbers they take and give back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Files/FileDialogFilter.h"
#include "HostCore.h"
#include "RaisedCoreCode.h"
#include "Converters/CCT2ASText.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The records point into the fixture's own members: each filter to its text and pattern, and the
// parameters to m_array. They are valid for as long as the test runs.
class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.Reset();
        std::strcpy(m_patterns[0].pattern, "*.pdf");
        std::strcpy(m_patterns[1].pattern, "*.fdf");
        m_filters[0] = {m_pdf.Get(), &m_patterns[0], 1};
        m_filters[1] = {m_forms.Get(), &m_patterns[1], 1};
        // The parameter record takes the address of a pointer to the filters, so that pointer has
        // to be a member that outlives Params.
        m_array = m_filters;
    }

    // A record with `count` filters and the flags.
    AVOpenSaveDialogParams Params(ASUns16 count, ASUns32 flags, bool withArray = true)
    {
        AVOpenSaveDialogParams params;
        params.flags = flags;
        params.numFileFilters = count;
        params.fileFilters = withArray ? &m_array : nullptr;
        return params;
    }

    HostCore& core = HostCore::Started();

private:
    CCT2ASText m_pdf{L"PDF Files"};
    CCT2ASText m_forms{L"Form Data"};
    AVFilePattern m_patterns[2];
    AVFileFilterRec m_filters[2];
    AVFileFilterRec* m_array = nullptr;
};

TEST_F(FileDialogs, MalformedRecordsAreRefusedBeforeAnythingIsShown)
{
    auto open = [](AVOpenSaveDialogParams* p) {
        // The call is wrapped and not made here, so that RaisedCode can run it and catch what it
        // raises. The pointer is captured by value because p is gone once the outer lambda
        // returns.
        return [p] { VX_ENTRY(gZevaDoriHFT, AVAppOpenDialog_Internal)(p, nullptr, nullptr, nullptr, nullptr); };
    };
    auto save = [](AVOpenSaveDialogParams* p) {
        return [p] { VX_ENTRY(gZevaDoriHFT, AVAppSaveDialog_Internal)(p, nullptr, nullptr, nullptr); };
    };
    AVOpenSaveDialogParams wrongSize = Params(1, 0);
    wrongSize.size = 48;
    AVOpenSaveDialogParams noFiltersNoAllFiles = Params(0, 0, false);
    AVOpenSaveDialogParams countWithoutArray = Params(2, kAVOpenSaveAllowAllFiles, false);
    AVOpenSaveDialogParams arrayWithoutCount = Params(0, kAVOpenSaveAllowAllFiles);
    AVOpenSaveDialogParams allFilesOnly = Params(0, kAVOpenSaveAllowAllFiles, false);
    for (AVOpenSaveDialogParams* bad : {static_cast<AVOpenSaveDialogParams*>(nullptr), &wrongSize, &noFiltersNoAllFiles,
                                        &countWithoutArray, &arrayWithoutCount})
        EXPECT_EQ(RaisedCode(open(bad)), kVxErrBadParameter);
    // Saving also refuses a record that offers nothing but All Files, as that names no file type
    // to save as. Opening is not given that record here.
    for (AVOpenSaveDialogParams* bad : {static_cast<AVOpenSaveDialogParams*>(nullptr), &wrongSize, &allFilesOnly,
                                        &countWithoutArray})
        EXPECT_EQ(RaisedCode(save(bad)), kVxErrBadParameter);
}

TEST_F(FileDialogs, FiltersAndTheirNumbers)
{
    const AVOpenSaveDialogParams params = Params(2, kAVOpenSaveAllowAllFiles);
    const FileDialogFilter filter = FileDialogFilter::FromParams(params, L"All Files (*.*)");
    // Descriptions and patterns alternate, with All Files last. The dialog counts these from 0:
    // PDF 0, forms 1, All Files 2.
    EXPECT_EQ(filter.Wildcard(), L"PDF Files|*.pdf|Form Data|*.fdf|All Files (*.*)|*");
    // The caller's numbers start at 1, so its filter 2 is the dialog's position 1. All Files has a
    // constant of its own instead of a number in the row.
    const ASInt16 allFiles = kAVAllFilesFilterIndex, second = 2;
    EXPECT_EQ(filter.OpenDialogStart(nullptr), 0);
    EXPECT_EQ(filter.OpenDialogStart(&allFiles), 2);
    EXPECT_EQ(filter.OpenDialogStart(&second), 1);
    EXPECT_EQ(filter.OpenDialogChoice(2), kAVAllFilesFilterIndex);
    EXPECT_EQ(filter.OpenDialogChoice(1), 2);
    // The save dialog has no position for All Files, so that request falls back to the first
    // filter.
    EXPECT_EQ(filter.SaveDialogStart(&allFiles), 0);
    EXPECT_EQ(filter.SaveDialogStart(&second), 1);
    EXPECT_EQ(FileDialogFilter::SaveDialogChoice(1), 2);

    const FileDialogFilter onlyAll = FileDialogFilter::FromParams(Params(0, kAVOpenSaveAllowAllFiles, false), L"All");
    EXPECT_EQ(onlyAll.Wildcard(), L"All|*");
    // With no filters before it, All Files moves up to position 0, so the constant can't be tied
    // to a fixed position.
    EXPECT_EQ(onlyAll.OpenDialogStart(&allFiles), 0);
    EXPECT_EQ(onlyAll.OpenDialogChoice(0), kAVAllFilesFilterIndex);
}

}  // namespace
