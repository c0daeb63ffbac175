// One message of the info bar: its id, text, type (1..18), document and, for a recovered
// document (type 1), the path of its original file.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

struct InfoBarMessage {
    static constexpr size_t kMaxPath = 259;

    int id = -1;
    std::wstring text;
    int type = 0;
    AVDoc document = nullptr;
    std::wstring path;
};
