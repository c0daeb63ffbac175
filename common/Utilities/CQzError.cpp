/*
 * Collects errors and warnings as heap records that the log owns. The report functions pass their
 * arguments as a va_list to Add, which loads the message text, formats it and stores the record;
 * with a null log they do nothing. Pointers from GetAt, GetLast and QzReportSystemError still
 * belong to the log and must not be used after Clear.
 */
#include "CQzError.h"

#include <cstdio>
#include <memory>
#include <string>

#include "QzModuleStrings.h"
#include "Utf8.h"

namespace {

// Formats with the narrow printf so that %s copies UTF-8 bytes whatever the C locale.
std::wstring FormatMessage(const std::wstring& format, va_list args)
{
    std::string narrowFormat;
    if (format.empty() || !vx::Utf8::Encode(format, vx::Utf8Policy::Strict, narrowFormat)) return {};
    va_list measure;
    // The first pass only measures, on a copy, as args is needed again for the print.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, narrowFormat.c_str(), measure);
    va_end(measure);
    if (length <= 0) return {};
    // One extra byte takes the terminator that vsnprintf writes; the resize below drops it again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), narrowFormat.c_str(), args);
    text.resize(static_cast<size_t>(length));
    std::wstring wide;
    // Text that cannot be decoded is widened byte by byte, so the report is not lost.
    return vx::Utf8::Decode(text, vx::Utf8Policy::Strict, wide) ? wide : std::wstring(text.begin(), text.end());
}

}  // namespace

CQzError::~CQzError() { Clear(); }

void CQzError::Add(int severity, int messageId, va_list args)
{
    // A report made while memory is short is lost rather than turned into a second failure.
    try {
        auto record = std::make_unique<CQzErrorData>(messageId, severity);
        record->text = FormatMessage(QzLoadString(messageId), args);
        m_records.Add(record.get());
        // The array holds the record from here on; until now the unique_ptr would have freed it if
        // a step threw.
        record.release();
    } catch (...) {
    }
}

int CQzError::GetCount() const { return m_records.GetSize(); }

CQzErrorData* CQzError::GetAt(int index) const
{
    return static_cast<CQzErrorData*>(m_records.ElementAt(index));
}

CQzErrorData* CQzError::GetLast() const
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        auto* record = GetAt(i);
        if (record && record->severity == kQzSeverityError) return record;
    }
    return nullptr;
}

void CQzError::Clear()
{
    // Goes from the end so that a removal does not move the records still to be visited.
    for (int i = GetCount() - 1; i >= 0; --i) {
        delete GetAt(i);
        m_records.RemoveAt(i);
    }
}

CQzError& QzErrorLog()
{
    static CQzError log;
    return log;
}

void QzReportError(CQzError* log, int messageId, ...)
{
    if (!log) return;
    va_list args;
    va_start(args, messageId);
    log->Add(kQzSeverityError, messageId, args);
    va_end(args);
}

CQzErrorData* QzReportSystemError(CQzError* log, int systemError, int messageId, ...)
{
    if (!log) return nullptr;
    const int countBefore = log->GetCount();
    va_list args;
    va_start(args, messageId);
    log->Add(kQzSeverityError, messageId, args);
    va_end(args);
    // Only the record just added takes the code, never an older one when the add failed.
    CQzErrorData* record = log->GetCount() > countBefore ? log->GetLast() : nullptr;
    if (record) record->systemError = systemError;
    return record;
}

void QzReportWarning(CQzError* log, int messageId, ...)
{
    if (!log) return;
    va_list args;
    va_start(args, messageId);
    log->Add(kQzSeverityWarning, messageId, args);
    va_end(args);
}
