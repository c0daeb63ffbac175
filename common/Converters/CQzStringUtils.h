// The scoped string converters and small text helpers.
#pragma once

#include <string>

#include "CASCII2CT.h"
#include "CASText2CT.h"
#include "CCT2ASCII.h"
#include "CCT2ASText.h"
#include "CCT2PDF.h"
#include "CCT2URL.h"
#include "CCT2UTF8.h"
#include "CPDF2CT.h"

// Name under which the converters log their guarded core calls.
inline constexpr const char kQzStringUtilsSource[] = "Utilities\\CQzStringUtils";

bool IsMinusSign(wchar_t c);
std::wstring MakeCString(const wchar_t* text);
