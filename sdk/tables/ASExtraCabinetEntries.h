// The cabinet entries are listed in ASExtraTable.h; this name stays for the files that include it.
#pragma once

#include "ASExtraTable.h"
