/*
 * Takes write access away from a folder in the constructor and gives it back in the destructor, by
 * whichever of the two ways was used.
 */
#include "ReadOnlyFolder.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : m_folder(std::move(folder))
{
    if (geteuid() != 0) {
        m_made = chmod(m_folder.c_str(), 0555) == 0;
        return;
    }
    // A bind mount ignores the read-only flag when it is made, so a remount must set it. If that
    // fails, m_mounted still gets the mount undone.
    m_mounted = mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
    m_made = m_mounted &&
             mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
    else if (m_made)
        chmod(m_folder.c_str(), 0755);
}
