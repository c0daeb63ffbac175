// Prints the machine identity, so a test can compare the value of another run.
#include <cstdio>
#include <string>

#include "Utilities/QzMachineIdentity.h"
#include "Utilities/QzText.h"

int main()
{
    std::wstring id;
    GetMachineUserId(id);
    std::fputs(QzWideToUtf8OrEmpty(id).c_str(), stdout);
    return 0;
}
