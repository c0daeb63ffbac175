// One record of the error log.
#pragma once

#include <string>

constexpr int kQzSeverityError = 1;
constexpr int kQzSeverityWarning = 2;

class CQzErrorData {
public:
    CQzErrorData(int messageId, int severity) : messageId(messageId), severity(severity) {}
    virtual ~CQzErrorData() = default;

    int systemError = 0;  // errno of the failed system call (QzReportSystemError only)
    int messageId;
    std::wstring text;
    int severity;
};
