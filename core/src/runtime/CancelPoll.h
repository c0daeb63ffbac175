#pragma once

#include <chrono>

#include "tables/PDModelTable.h"

namespace vx::core {

// Asks a caller's cancel procedure, from inside MuPDF's drawing, whether to stop. The procedure
// is called at once and then at most every kInterval; it is foreign code, so whatever it throws
// is caught here (MuPDF's frames lie between) and kept for the entry to raise afterwards.
class CancelPoll {
public:
    static constexpr std::chrono::milliseconds kInterval{15};

    CancelPoll(PDCancelProc proc, void* clientData) : m_proc(proc), m_clientData(clientData) {}

    bool ShouldStop() noexcept;
    // Whether there is a procedure to ask at all.
    bool CanStop() const { return m_proc != nullptr; }
    bool Stopped() const { return m_stopped; }
    // The core code of an exception the procedure threw, or 0.
    ASErrorCode PendingError() const { return m_pendingError; }

private:
    PDCancelProc m_proc;
    void* m_clientData;
    bool m_asked = false;
    bool m_stopped = false;
    ASErrorCode m_pendingError = 0;
    std::chrono::steady_clock::time_point m_lastAsked;
};

}  // namespace vx::core
