/*
 * Prepares locale, arguments and the core preload, then hands control to the toolkit until the
 * program ends.
 */
#include <wx/init.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CVxAVApp.h"
#include "host/CoreLibrary.h"
#include "host/CorePreload.h"
#include "ProcessLocale.h"
#include "ProgramArguments.h"

int main(int argc, char** argv)
{
    vx::ProcessLocale::FollowUserCharacterType();
    ProgramArguments::Set(argc, argv);
    CorePreload::Start(CoreLibrary::ProgramFolder());
    std::vector<std::string> text = ProgramArguments::AsText();
    std::vector<char*> toolkitArguments;
    // These pointers lead into the strings of text, which must stay alive and unchanged until
    // wxEntry returns.
    for (std::string& argument : text) toolkitArguments.push_back(argument.data());
    toolkitArguments.push_back(nullptr);
    const int result = wxEntry(argc, toolkitArguments.data());
    // A nonzero result still counts as success when HandedOver reports true.
    return result == 0 || CVxAVApp::HandedOver() ? EXIT_SUCCESS : EXIT_FAILURE;
}
