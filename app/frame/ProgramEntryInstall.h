// The program's entries of "ZevaDori" above the host, installed before the host starts: the program,
// its benchmark and the tests that start it as it starts call this one list.
#pragma once

void InstallProgramEntries();
