// What the request headers say about this installation's program version (the machine identity
// is the common library's QzMachineIdentity).
#pragma once

#include <string>

// "%d.%d.%d.%d" of the program's version.
std::wstring GetProductVersionText();
