// What the request headers say about this installation: the program's version, and the
// machine identity derived from the processor's signature and features.
#pragma once

#include <string>

// "%d.%d.%d.%d" of the program's version.
std::wstring GetProductVersionText();
// The MD5 of the 8 bytes of CPUID leaf 1 (EAX then EDX, little-endian; the first byte swapped
// with the first later byte that differs), each digest byte as "%X"; empty when unavailable.
std::wstring GetProcessorIdHash();
