// The library's error log: one per deliverable, collected and never shown.
#pragma once

#include <cstdarg>

#include "CQzArray.h"
#include "CQzErrorData.h"

class CQzError {
public:
    CQzError() = default;
    CQzError(const CQzError&) = delete;
    CQzError& operator=(const CQzError&) = delete;
    virtual ~CQzError();

    // Message id's text formatted printf-style: %s takes UTF-8 text, %ls wide text.
    void Add(int severity, int messageId, va_list args);
    int GetCount() const;
    CQzErrorData* GetAt(int index) const;
    // The most recent record of severity 1.
    CQzErrorData* GetLast() const;
    void Clear();

private:
    CQzArray m_records;
};

// The one log of this deliverable.
CQzError& QzErrorLog();

void QzReportError(CQzError* log, int messageId, ...);
CQzErrorData* QzReportSystemError(CQzError* log, int systemError, int messageId, ...);
void QzReportWarning(CQzError* log, int messageId, ...);
