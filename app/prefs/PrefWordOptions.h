// The sub-cabinet "kPrefConvertPDFToWordOptions" of "kPreferences" that holds the PDF-to-Word
// options; made empty when it is missing. Its keys are announced with its own name.
#pragma once

#include "PrefCabinet.h"

class PrefWordOptions {
public:
    static constexpr const char* kName = "kPrefConvertPDFToWordOptions";
    static constexpr const char* kLayoutKey = "kPrefConvertPDFToWordLayout";
    static constexpr int kExactLayout = 2;

    static PrefCabinet Cabinet();
};
