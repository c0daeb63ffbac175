// A loopback TCP port on which nothing listens right now (the system's choice): for a server a
// test starts, or for a request that must find no server.
#pragma once

int FreeLoopbackPort();
