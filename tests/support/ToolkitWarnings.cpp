/*
 * Collects the messages of one log domain into the object's own list, from construction until
 * destruction.
 */
#include "ToolkitWarnings.h"

#include <glib.h>

namespace vxtest {

namespace {

constexpr const char* kDomain = "Gtk";

void Collect(const gchar*, GLogLevelFlags, const gchar* message, gpointer messages)
{
    static_cast<std::vector<std::string>*>(messages)->emplace_back(message ? message : "");
}

}  // namespace

// The handler keeps the address of m_messages, which is declared before m_handler and so exists
// before messages can arrive.
ToolkitWarnings::ToolkitWarnings()
    : m_handler(g_log_set_handler(kDomain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                                  &Collect, &m_messages))
{
}

ToolkitWarnings::~ToolkitWarnings() { g_log_remove_handler(kDomain, m_handler); }

}  // namespace vxtest
