// Anonymous, stable identifiers of the current user on this machine and of the processor, as
// MD5 digests written byte by byte in upper-case hexadecimal without leading zeros. Nothing is
// stored: the values are recomputed at each use and are the same on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The digest text of the bytes; the first byte that differs from the first is swapped with it
// first, in place.
void HashIdentityBytes(std::wstring& out, unsigned char* bytes, int length);
// The leaf-1 processor signature (EAX) and feature flags (EDX), four little-endian bytes each.
void GetProcessorIdHash(std::wstring& out);
// The bytes of QzIdentityUserBytes.
void GetUserSidHash(std::wstring& out);
// GetUserSidHash directly followed by GetProcessorIdHash.
void GetMachineUserId(std::wstring& out);

// The user's identity bytes: the uid (four little-endian bytes) and the 16 bytes of the system's
// machine id (zeros when the system has none).
std::vector<uint8_t> QzIdentityUserBytes();
