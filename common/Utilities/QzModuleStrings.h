// This deliverable's own string table, with an optional language overlay looked up first.
#pragma once

#include <memory>
#include <string>

#include "CQzStringTable.h"

// The text of message id; false (and out empty) when neither table has it.
bool QzLoadString(int id, std::wstring& out);
std::wstring QzLoadString(int id);
// The same with the given translations (or none) in place of this deliverable's overlay.
bool QzLoadStringWith(const CQzStringTable* overlay, int id, std::wstring& out);

// Translated messages that take precedence over the built-in ones (null removes the overlay);
// a translation whose printf conversions differ from the built-in text's is not used.
void QzSetStringOverlay(std::shared_ptr<const CQzStringTable> overlay);

// A translation is used only with the very printf conversions of the built-in text, because the
// messages are formatted with the caller's arguments.
bool QzFitsAsTranslation(const wchar_t* translated, const wchar_t* builtIn);
