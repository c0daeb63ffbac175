#include "MimeAppsList.h"

#include <sstream>

#include "AtomicFile.h"

namespace {

constexpr mode_t kFileMode = 0644;

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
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
        if (!inSection || !ValueOf(line, mimeType, value)) continue;
        std::istringstream list(value);
        for (std::string id; std::getline(list, id, ';');)
            if (!Trimmed(id).empty()) ids.push_back(Trimmed(id));
        return ids;
    }
    return ids;
}

bool MimeAppsList::SetDefault(const std::string& mimeType, const std::string& desktopId)
{
    return Edit(mimeType, mimeType + "=" + desktopId + ";");
}

bool MimeAppsList::RemoveDefault(const std::string& mimeType)
{
    if (Defaults(mimeType).empty()) return true;
    return Edit(mimeType, {});
}

bool MimeAppsList::Edit(const std::string& mimeType, const std::string& entry)
{
    std::vector<std::string> lines = Lines();
    std::vector<std::string> out;
    bool inSection = false;
    bool sectionSeen = false;
    bool placed = entry.empty();
    for (const std::string& raw : lines) {
        const std::string line = Trimmed(raw);
        if (IsSectionHeader(line)) {
            // The entry goes at the end of its section when the type had none there.
            if (inSection && !placed) {
                out.push_back(entry);
                placed = true;
            }
            inSection = line == kSection;
            sectionSeen = sectionSeen || inSection;
        }
        std::string value;
        if (inSection && ValueOf(line, mimeType, value)) {
            if (!placed) out.push_back(entry);
            placed = true;
            continue;
        }
        out.push_back(raw);
    }
    if (!placed) {
        if (!sectionSeen) out.push_back(kSection);
        out.push_back(entry);
    }
    std::string bytes;
    for (const std::string& line : out) bytes += line + "\n";
    return vx::AtomicFile::CreateFolders(m_file.parent_path(), 0700) && vx::AtomicFile::Replace(m_file, bytes, kFileMode);
}
