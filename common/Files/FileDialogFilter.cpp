/*
 * Turns a dialog's filter records into wide-character descriptions and patterns, and maps filter
 * numbers between caller and dialog. The all-files filter is not stored in m_filters but counted
 * after them, so its dialog index is Count() - 1; the index methods, Descriptions and Shows rely
 * on that order.
 */
#include "FileDialogFilter.h"

#include <algorithm>
#include <cstring>

#include <fnmatch.h>

#include "Utf8.h"
#include "Converters/CASText2CT.h"

FileDialogFilter::FileDialogFilter(std::vector<Filter> filters, bool allFiles, std::wstring allFilesText)
    : m_filters(std::move(filters)), m_allFiles(allFiles), m_allFilesText(std::move(allFilesText))
{
}

FileDialogFilter FileDialogFilter::FromParams(const AVOpenSaveDialogParams& params, std::wstring allFilesText)
{
    std::vector<Filter> filters;
    const AVFileFilterRec* records = params.fileFilters ? *params.fileFilters : nullptr;
    for (int i = 0; records && i < params.numFileFilters; ++i) {
        const CASText2CT description(records[i].description);
        Filter filter{description.Get() ? description.Get() : L"", {}};
        for (int p = 0; records[i].patterns && p < records[i].numPatterns; ++p) {
            const char* pattern = records[i].patterns[p].pattern;
            const size_t length = strnlen(pattern, sizeof records[i].patterns[p].pattern);
            filter.patterns.push_back(vx::Utf8::ToWide({pattern, length}, vx::Utf8Policy::Replace));
        }
        filters.push_back(std::move(filter));
    }
    return FileDialogFilter(std::move(filters), (params.flags & kAVOpenSaveAllowAllFiles) != 0,
                            std::move(allFilesText));
}

// A filter "PDF" with *.pdf and *.fdf, followed by all files named "All", gives
// "PDF|*.pdf;*.fdf|All|*".
std::wstring FileDialogFilter::Wildcard() const
{
    std::wstring text;
    for (const Filter& filter : m_filters) {
        std::wstring patterns;
        for (const std::wstring& pattern : filter.patterns) patterns += (patterns.empty() ? L"" : L";") + pattern;
        text += (text.empty() ? L"" : L"|") + filter.description + L"|" + patterns;
    }
    // "*.*" would leave out files without an extension.
    if (m_allFiles) text += (text.empty() ? L"" : L"|") + m_allFilesText + L"|*";
    return text;
}

// With three filters, 1 gives 0 and 3 gives 2, while the out-of-range 0 and 9 give 0 and 2. The
// inner max keeps the upper bound at 0 when there are no filters, since std::clamp needs its
// bounds in order.
int FileDialogFilter::ToDialog(int index) const
{
    return std::clamp(index - 1, 0, std::max(Count() - 1, 0));
}

int FileDialogFilter::OpenDialogStart(const ASInt16* index) const
{
    if (!index) return 0;
    // Without an all-files filter, -1 is clamped like any other number and gives the first filter.
    if (*index == kAVAllFilesFilterIndex && m_allFiles) return Count() - 1;
    return ToDialog(*index);
}

int FileDialogFilter::SaveDialogStart(const ASInt16* index) const
{
    return index && *index != kAVAllFilesFilterIndex ? ToDialog(*index) : 0;
}

// With two filters plus all files, 1 gives 2 and 2 gives -1.
ASInt16 FileDialogFilter::OpenDialogChoice(int chosen) const
{
    if (m_allFiles && chosen == Count() - 1) return kAVAllFilesFilterIndex;
    return static_cast<ASInt16>(chosen + 1);
}

std::vector<std::wstring> FileDialogFilter::Descriptions() const
{
    std::vector<std::wstring> descriptions;
    for (const Filter& filter : m_filters) descriptions.push_back(filter.description);
    if (m_allFiles) descriptions.push_back(m_allFilesText);
    return descriptions;
}

bool FileDialogFilter::Shows(int chosen, const std::wstring& fileName) const
{
    // The all-files index lies just past the stored filters, so it shows every name, as does a
    // negative index.
    if (chosen < 0 || chosen >= static_cast<int>(m_filters.size())) return true;
    const std::string name = vx::Utf8::FromWide(fileName, vx::Utf8Policy::Replace);
    const auto& patterns = m_filters[static_cast<size_t>(chosen)].patterns;
    // One matching pattern is enough; a filter without patterns shows nothing.
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::wstring& pattern) {
        const std::string glob = vx::Utf8::FromWide(pattern, vx::Utf8Policy::Replace);
        return fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
    });
}
