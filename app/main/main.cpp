#include <wx/init.h>

#include <cstdlib>

#include "CVxAVApp.h"
#include "host/CoreLibrary.h"
#include "host/CorePreload.h"
#include "ProgramArguments.h"

int main(int argc, char** argv)
{
    ProgramArguments::Set(argc, argv);
    CorePreload::Start(CoreLibrary::ProgramFolder());
    const int result = wxEntry(argc, argv);
    return result == 0 || CVxAVApp::HandedOver() ? EXIT_SUCCESS : EXIT_FAILURE;
}
