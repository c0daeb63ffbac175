/*
 * Reads and rewrites one mimeapps.list line by line. Defaults only looks up a type, while
 * SetDefaults and RemoveDefaults turn their types into entries for Edit, which copies the file
 * into a new list of lines, swaps or drops the matching ones and replaces the file in one go.
 */
#include "MimeAppsList.h"

#include <algorithm>
#include <sstream>

#include "AtomicFile.h"

namespace {

constexpr mode_t kFileMode = 0644;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    // A blank line has no first character to cut from, and substr would throw on npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsSectionHeader(const std::string& line)
{
    return !line.empty() && line.front() == '[';
}

// The value when the line is "key=value" for this key.
bool ValueOf(const std::string& line, const std::string& key, std::string& value)
{
    // "application/pdf = a.desktop;" matches the key application/pdf and gives "a.desktop;". A
    // commented-out line does not match, since its key starts with the comment sign.
    const size_t equals = line.find('=');
    if (equals == std::string::npos || Trimmed(line.substr(0, equals)) != key) return false;
    value = Trimmed(line.substr(equals + 1));
    return true;
}

}  // namespace

std::vector<std::string> MimeAppsList::Lines() const
{
    std::vector<std::string> lines;
    const std::optional<std::string> bytes = vx::AtomicFile::Read(m_file);
    if (!bytes) return lines;
    std::istringstream in(*bytes);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> MimeAppsList::Defaults(const std::string& mimeType) const
{
    std::vector<std::string> ids;
    bool inSection = false;
    for (const std::string& raw : Lines()) {
        const std::string line = Trimmed(raw);
        if (IsSectionHeader(line)) inSection = line == kSection;
        std::string value;
        // The first matching line decides, even when its value is empty. A value of "a.desktop;
        // ;b.desktop;" gives two ids.
        if (!inSection || !ValueOf(line, mimeType, value)) continue;
        std::istringstream list(value);
        for (std::string id; std::getline(list, id, ';');)
            if (!Trimmed(id).empty()) ids.push_back(Trimmed(id));
        return ids;
    }
    return ids;
}

bool MimeAppsList::SetDefaults(const std::vector<std::string>& mimeTypes, const std::string& desktopId)
{
    std::vector<Entry> entries;
    for (const std::string& type : mimeTypes) entries.push_back({type, type + "=" + desktopId + ";"});
    return Edit(std::move(entries));
}

// Types without a default are left out first, so a file with nothing to drop is not written, or
// created, and the result is true.
bool MimeAppsList::RemoveDefaults(const std::vector<std::string>& mimeTypes)
{
    std::vector<Entry> entries;
    for (const std::string& type : mimeTypes)
        if (!Defaults(type).empty()) entries.push_back({type, {}});
    return entries.empty() || Edit(std::move(entries));
}

bool MimeAppsList::Edit(std::vector<Entry> entries)
{
    // Removals start out as placed: their lines are then dropped below and placeRest adds nothing
    // for them.
    for (Entry& entry : entries) entry.placed = entry.line.empty();
    std::vector<std::string> out;
    const auto placeRest = [&] {
        for (Entry& entry : entries) {
            if (!entry.placed) out.push_back(entry.line);
            entry.placed = true;
        }
    };
    const auto entryOf = [&](const std::string& line) -> Entry* {
        std::string value;
        for (Entry& entry : entries)
            if (ValueOf(line, entry.mimeType, value)) return &entry;
        return nullptr;
    };
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& raw : Lines()) {
        const std::string line = Trimmed(raw);
        if (IsSectionHeader(line)) {
            // The section ends here, so types it had no line for go in before the next header.
            // Setting PDF and FDF in a section that lists only PDF replaces the PDF line and adds
            // the FDF line at this point.
            if (inSection) placeRest();
            inSection = line == kSection;
            sectionSeen = sectionSeen || inSection;
        }
        Entry* entry = inSection ? entryOf(line) : nullptr;
        if (!entry) {
            // The untrimmed line is kept, so unrelated lines retain their spacing.
            out.push_back(raw);
        } else if (!entry->placed) {
            // Only the first line of a type is replaced; later duplicates find the entry placed
            // and are dropped.
            out.push_back(entry->line);
            entry->placed = true;
        }
    }
    const bool unplaced = std::any_of(entries.begin(), entries.end(), [](const Entry& entry) { return !entry.placed; });
    // The header is added only when a line has to go under it. When the section is the last one in
    // the file, placeRest below appends to it.
    if (unplaced && !sectionSeen) out.push_back(kSection);
    placeRest();
    std::string bytes;
    for (const std::string& line : out) bytes += line + "\n";
    // The folder has to exist before the file can be written in it; if creating it fails, no write
    // is tried.
    return vx::AtomicFile::CreateFolders(m_file.parent_path(), 0700) && vx::AtomicFile::Replace(m_file, bytes, kFileMode);
}
