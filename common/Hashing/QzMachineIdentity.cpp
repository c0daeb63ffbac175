/*
 * Turns the uid with the system's machine id, and the processor's CPUID values, into MD5 texts.
 * Each source is first laid out as bytes in a fixed order, then HashIdentityBytes swaps, digests
 * and prints them. Byte order, swap and number format all enter the result, so a change to one of
 * them changes the identifiers.
 */
#include "QzMachineIdentity.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <fstream>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "CQzHash.h"

namespace {

constexpr size_t kMachineIdBytes = 16;
constexpr const char* kMachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

// Shifting makes the order independent of the processor: 0x01020304 gives 04 03 02 01.
void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The 32 hexadecimal digits of a machine-id file as bytes; false for anything else.
bool ReadMachineId(const char* path, std::array<uint8_t, kMachineIdBytes>& id)
{
    std::ifstream file(path);
    std::string text;
    if (!std::getline(file, text) || text.size() != 2 * kMachineIdBytes) return false;
    for (size_t i = 0; i < kMachineIdBytes; ++i) {
        const int high = HexValue(text[2 * i]), low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // The digits a3 give 10 << 4 | 3 = 163.
        id[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

std::array<uint8_t, kMachineIdBytes> MachineId()
{
    std::array<uint8_t, kMachineIdBytes> id{};
    for (const char* path : kMachineIdFiles)
        if (ReadMachineId(path, id)) return id;
    // Not id, which a file with a bad digit may have partly filled.
    return {};
}

}  // namespace

void HashIdentityBytes(std::wstring& out, unsigned char* bytes, int length)
{
    out.clear();
    if (!bytes || length <= 0) return;
    unsigned char* const end = bytes + length;
    // In 5 5 7 9 the first differing byte is 7, and the swap gives 7 5 5 9; bytes that are all
    // equal stay as they are.
    unsigned char* const differing = std::find_if(bytes + 1, end, [first = *bytes](unsigned char b) { return b != first; });
    if (differing != end) std::swap(*bytes, *differing);
    CQzHash hash(CALG_MD5);
    unsigned char digest[16];
    if (!hash.HashData(bytes, length) || hash.GetHashValue(digest, sizeof digest) != sizeof digest) return;
    for (unsigned char byte : digest) {
        wchar_t text[4];
        // Without padding the bytes 0A FF print as AFF, so the text can be shorter than 32
        // characters.
        std::swprintf(text, 4, L"%X", byte);
        out += text;
    }
}

void GetProcessorIdHash(std::wstring& out)
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
#if defined(__x86_64__) || defined(__i386__)
    // The values stay zero when the processor does not support leaf 1, and the zeros are then
    // hashed.
    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
#endif
    std::vector<uint8_t> bytes;
    AppendLittleEndian(bytes, eax);
    AppendLittleEndian(bytes, edx);
    HashIdentityBytes(out, bytes.data(), static_cast<int>(bytes.size()));
}

std::vector<uint8_t> QzIdentityUserBytes()
{
    std::vector<uint8_t> bytes;
    AppendLittleEndian(bytes, static_cast<uint32_t>(getuid()));
    const std::array<uint8_t, kMachineIdBytes> id = MachineId();
    bytes.insert(bytes.end(), id.begin(), id.end());
    return bytes;
}

void GetUserSidHash(std::wstring& out)
{
    std::vector<uint8_t> bytes = QzIdentityUserBytes();
    HashIdentityBytes(out, bytes.data(), static_cast<int>(bytes.size()));
}

void GetMachineUserId(std::wstring& out)
{
    // HashIdentityBytes clears its output, so the second text needs a string of its own.
    std::wstring processor;
    GetUserSidHash(out);
    GetProcessorIdHash(processor);
    out += processor;
}
