#include <wx/init.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    return wxEntry(argc, argv) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
