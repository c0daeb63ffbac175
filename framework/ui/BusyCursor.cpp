/*
 * Keeps its own count in step with the toolkit's nested busy-cursor calls.
 */
#include "ui/BusyCursor.h"

#include <wx/utils.h>

namespace vx::fw {

void BusyCursor::Begin()
{
    ++s_count;
    wxBeginBusyCursor();
}

void BusyCursor::End()
{
    if (s_count == 0) return;
    --s_count;
    wxEndBusyCursor();
}

}  // namespace vx::fw
