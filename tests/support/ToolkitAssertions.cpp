/*
 * Turns wxWidgets assertions and GLib log messages into googletest failures. Both are installed as
 * process-wide handlers, so whichever test is running when one fires is the one that fails.
 */
#include "ToolkitAssertions.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <utility>

namespace vxtest {

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    // The temporary UTF-8 buffers last until the end of the whole statement, so the streaming must
    // stay in one expression.
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assert " << condition.utf8_str().data() << " in " << function.utf8_str().data() << ": "
        << message.utf8_str().data();
}

void FailOnToolkitLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    ADD_FAILURE() << (domain ? domain : "") << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ")
                  << (message ? message : "");
}

}  // namespace

void FailTestsOnToolkitAssertions() { wxSetAssertHandler(&FailOnAssert); }

void FailTestsOnToolkitWarnings()
{
    static bool logged = false;
    // The exchange marks the handlers as installed and returns the earlier state, so a second call
    // adds none.
    if (std::exchange(logged, true)) return;
    for (const char* domain : {"Gtk", "Gdk", "GLib-GObject"})
        g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                          &FailOnToolkitLog, nullptr);
}

}  // namespace vxtest
