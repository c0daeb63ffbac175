/*
 * Lists a folder one entry ahead: FindFirst opens it and fetches an entry, then FindNext hands out
 * the pending one and fetches its successor.
 */
#include "CQzFileFind.h"

#include <cerrno>

#include "QzPathText.h"
#include "NativePath.h"

bool CQzFileFind::FindFirst(const CQzFilePath& folder)
{
    if (IsOpen()) return false;
    m_folder = folder.GetPath();
    if (!QzEndsWithSeparator(m_folder)) m_folder += L'/';
    m_dir = opendir(vx::NativePath::ToBytes(m_folder).c_str());
    if (!m_dir) return false;
    if (Fetch()) return true;
    Close();
    return false;
}

bool CQzFileFind::Fetch()
{
    // readdir returns null at the end and on an error; only an errno cleared beforehand tells them
    // apart. The end counts as success, so the last entry is still delivered.
    errno = 0;
    const dirent* entry = readdir(m_dir);
    m_hasPending = entry != nullptr;
    if (entry) m_pending = entry->d_name;
    return entry || errno == 0;
}

bool CQzFileFind::FindNext(CQzFilePath& out)
{
    if (!IsOpen() || !m_hasPending) return false;
    out.CopyPath((m_folder + vx::NativePath::FromBytes(m_pending)).c_str());
    return Fetch();
}

bool CQzFileFind::Close()
{
    if (!IsOpen()) return false;
    const bool closed = closedir(m_dir) == 0;
    m_dir = nullptr;
    m_folder.clear();
    m_hasPending = false;
    return closed;
}
