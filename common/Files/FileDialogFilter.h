// The filters of a file dialog's parameters: the caller's filter records (and the all-files
// filter when asked for) as the toolkit's wildcard text or as names to choose from, and the
// filter indexes between the callers' numbering (from 1, -1 for the all-files filter) and a
// dialog's (from 0).
#pragma once

#include <string>
#include <vector>

#include "tables/ViewerRecords.h"

class FileDialogFilter {
public:
    struct Filter {
        std::wstring description;
        std::vector<std::wstring> patterns;
    };

    FileDialogFilter(std::vector<Filter> filters, bool allFiles, std::wstring allFilesText);
    // The filters of a dialog's parameters; a pattern is read up to its NUL within its 32 bytes.
    static FileDialogFilter FromParams(const AVOpenSaveDialogParams& params, std::wstring allFilesText);

    // "description|pattern;pattern|...", the all-files filter last.
    std::wstring Wildcard() const;
    int Count() const { return static_cast<int>(m_filters.size()) + (m_allFiles ? 1 : 0); }
    // The filters' descriptions in the dialog's order.
    std::vector<std::wstring> Descriptions() const;
    // Whether a file of that name is shown under the dialog's filter (patterns ignore letter case).
    bool Shows(int chosen, const std::wstring& fileName) const;

    // The filter an open dialog starts on, from the caller's index (none: the first).
    int OpenDialogStart(const ASInt16* index) const;
    // The filter a save dialog starts on: the caller's index unless it is -1.
    int SaveDialogStart(const ASInt16* index) const;
    // The caller's index of the filter chosen in an open dialog (-1 for the all-files filter);
    // a save dialog reports its filters' numbers as they are.
    ASInt16 OpenDialogChoice(int chosen) const;
    static ASInt16 SaveDialogChoice(int chosen) { return static_cast<ASInt16>(chosen + 1); }

private:
    int ToDialog(int index) const;

    std::vector<Filter> m_filters;
    bool m_allFiles;
    std::wstring m_allFilesText;
};
