// A bare window of our framework: the application object and an empty main frame of the
// program's size, the yardstick of the program's start-up.
#include <wx/init.h>

#include <cstdlib>

#include "ui/Application.h"
#include "ui/MainFrame.h"

namespace {

class BareApplication : public vx::fw::Application {
public:
    bool OnInit() override
    {
        (new vx::fw::MainFrame(L"bare"))->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareApplication);

int main(int argc, char** argv)
{
    return wxEntry(argc, argv) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
