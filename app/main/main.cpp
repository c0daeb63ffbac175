#include <wx/init.h>

#include <cstdlib>

#include "CVxAVApp.h"
#include "ProgramArguments.h"

int main(int argc, char** argv)
{
    ProgramArguments::Set(argc, argv);
    const int result = wxEntry(argc, argv);
    return result == 0 || CVxAVApp::HandedOver() ? EXIT_SUCCESS : EXIT_FAILURE;
}
