/*
 * Starts wx for the suites built on it, once per program: a static flag makes later suites return
 * at once.
 */
#include "HostGuiTest.h"

#include <wx/app.h>

void HostGuiTest::SetUpTestSuite()
{
    static bool started = false;
    if (started) return;
    started = true;
    static int argc = 1;
    static char name[] = "app_host_gui_test";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
}
