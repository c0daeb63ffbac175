// What the program asks of the system's version and of the process's integrity. The answers are
// constants of this platform: it counts as NT 6.1 with service pack 1 (code 107), so every "at least"
// test takes the current path, and the process runs at medium integrity.
#pragma once

constexpr int kQzWindowsVersionCode = 107;
constexpr unsigned kQzMediumIntegrity = 0x2000;

// Kept for callers that initialise before they ask; the answers need no reading.
inline void InitOSVersionInfo() {}
inline int GetWindowsVersionCode() { return kQzWindowsVersionCode; }
inline bool IsWindowsVista() { return GetWindowsVersionCode() == 106; }
inline bool IsWindows7() { return GetWindowsVersionCode() == 107; }
inline bool IsWindows8() { return GetWindowsVersionCode() == 108; }
bool IsOSVersionAtLeast(int major, int minor, short servicePackMajor, short servicePackMinor);
inline unsigned GetProcessIntegrityLevel() { return kQzMediumIntegrity; }
