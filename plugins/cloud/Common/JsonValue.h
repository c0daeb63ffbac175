// One value of a parsed JSON reply. Names and strings point into the reply's own text.
#pragma once

#include <cstdint>

enum JsonType : int32_t {
    kJsonNull = 0,
    kJsonObject = 1,
    kJsonArray = 2,
    kJsonString = 3,
    kJsonInt = 4,
    kJsonFloat = 5,
    kJsonBool = 6,
};

struct JsonValue {
    JsonValue* parent;
    JsonValue* nextSibling;
    JsonValue* firstChild;
    JsonValue* lastChild;
    char* name;  // null for the root and for array elements
    union {
        char* stringValue;
        int32_t intValue;
        float floatValue;
        int32_t boolValue;
    };
    JsonType type;
};
