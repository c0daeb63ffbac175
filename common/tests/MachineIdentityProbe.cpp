// Prints the machine identity, so a test can compare the value of another run.
#include <cstdio>
#include <string>

#include "Utilities/QzMachineIdentity.h"
#include "Utilities/QzText.h"
#include "Utf8.h"

int main()
{
    std::wstring id;
    GetMachineUserId(id);
    std::fputs(vx::Utf8::FromWide(id, vx::Utf8Policy::Strict).c_str(), stdout);
    return 0;
}
