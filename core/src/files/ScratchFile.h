#pragma once

#include <cstdint>
#include <string>

namespace vx::core {

class CoreFile;

// A file for the new bytes of a save until they replace the target, open for reading and writing
// while it lives. One beside its target carries the target's name (".name.pdf.vpdf-save-XXXXXX")
// and an exclusive lock, so the core knows its own: one whose lock nobody holds was left by a
// save that died, and is removed by the next save to that target or the next open of it. One in the temporary folder has
// no name at all, so nothing of it can be left behind. Failures raise the operating system's code.
class ScratchFile {
public:
    // Refuses a target the caller may not write, though its folder would let a rename replace it.
    static ScratchFile Beside(const std::string& target);
    static ScratchFile Unnamed();
    // Removes what saves that died left beside the target.
    static void RemoveLeftBeside(const std::string& target);
    ScratchFile(ScratchFile&& other) noexcept;
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    int Descriptor() const { return m_descriptor; }
    int64_t Size() const;
    // Empties the file for another try.
    void Clear();
    // Copies its bytes from `from` on into the file at the same place, a block at a time.
    void CopyInto(CoreFile& file, int64_t from) const;
    // Puts the finished file in target's place in one step, with target's permissions (or the
    // usual ones for a new file), after it reached the disk. A target other names lead to as
    // well gets the bytes written into it instead, so that those names see them too.
    void Replace(const std::string& target);

private:
    ScratchFile(std::string path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}
    static std::string NamePrefix(const std::string& target);
    static void RemoveStale(const std::string& folder, const std::string& prefix);
    void WriteOver(int target);
    void KeepWhileCopying();

    std::string m_path;
    int m_descriptor;
    bool m_kept = false;
};

}  // namespace vx::core
