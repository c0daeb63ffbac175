/*
 * m_folder must be declared before m_path, whose initialiser already uses it.
 */
#include "StateFolder.h"

StateFolder::StateFolder(const std::string& prefix) : m_folder(prefix), m_path(m_folder.MoveHere("XDG_STATE_HOME"))
{
}
