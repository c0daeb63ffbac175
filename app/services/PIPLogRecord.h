// The usage-log record the program sends to the usage-log helper: 140 bytes, little-endian,
// one record reused for every report.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct PIPLogRecord {
    // Report types.
    enum Type : int32_t {
        kAction = 0,
        kDocOpened = 1,
        kDocClosing = 2,
        kProgramStarted = 3,
        kShuttingDown = 4,
        kStartupFinished = 6,
    };
    // Origins of a document's file.
    enum Origin : int32_t { kLocal = 0, kNetwork = 1, kOtherFileSys = 2 };

    // The security handler's facts, named as the "Standard" handler fills them.
    struct Security {
        uint8_t present;
        uint8_t unused1[3];
        int32_t keyLength;
        int32_t revision;
        uint8_t encryptMetadata;
        uint8_t hasUserPassword;
        uint8_t hasOwnerPassword;
        uint8_t unused2;
        int32_t permissions;
        int32_t cryptMethod;
    };

    uint32_t processId;
    // A 32-bit token of the main window; 0 while the log is stopped.
    uint32_t window;
    uint32_t checksum;
    uint32_t fileSize;
    int32_t origin;
    int32_t pageCount;
    uint8_t hasForms;
    uint8_t hasXfaForms;
    // NUL-terminated ASCII: "Standard", "PubSec", "FileOpen", "None" or "Unknown".
    char securityHandler[18];
    Security security;
    int32_t type;
    // Narrow text, at most 63 bytes and a NUL.
    char action[64];
    int32_t value;
};
#pragma pack(pop)

static_assert(sizeof(PIPLogRecord) == 140);
static_assert(offsetof(PIPLogRecord, hasForms) == 24 && offsetof(PIPLogRecord, securityHandler) == 26);
static_assert(offsetof(PIPLogRecord, security) == 44 && offsetof(PIPLogRecord, type) == 68);
static_assert(offsetof(PIPLogRecord, action) == 72 && offsetof(PIPLogRecord, value) == 136);
static_assert(offsetof(PIPLogRecord::Security, keyLength) == 4 && offsetof(PIPLogRecord::Security, encryptMetadata) == 12);
static_assert(offsetof(PIPLogRecord::Security, permissions) == 16 && sizeof(PIPLogRecord::Security) == 24);
