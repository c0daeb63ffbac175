// A folder that this process may no longer write in while the object lives, with what it held
// before: its mode for an ordinary user, a read-only mount of itself for root (whom modes do not
// stop). Made() is false where neither can be had.
#pragma once

#include <string>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Made() const { return m_made; }

private:
    std::string m_folder;
    bool m_mounted = false;
    bool m_made = false;
};
