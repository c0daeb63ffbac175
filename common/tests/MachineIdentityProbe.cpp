// Prints the machine identity, so a test can compare the value of another run.
#include <cstdio>
#include <string>

#include "Hashing/QzMachineIdentity.h"
#include "Utf8.h"
#include "Converters/QzText.h"

int main()
{
    std::wstring id;
    GetMachineUserId(id);
    std::fputs(vx::Utf8::FromWide(id, vx::Utf8Policy::Replace).c_str(), stdout);
    return 0;
}
