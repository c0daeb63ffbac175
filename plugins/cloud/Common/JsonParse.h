// The in-place JSON parser of the cloud replies: it rewrites the text it is given (escapes
// decoded, closing quotes replaced by NUL) and builds the values in the allocator. It is strict
// about what the service must send: nothing may come before the root object or array.
#pragma once

#include "JsonBlockAllocator.h"
#include "JsonValue.h"

struct JsonParseError {
    const char* message = nullptr;  // null when there was no error
    const char* position = nullptr;
    int line = 0;
};

// The root, or null for an empty text and on an error (described in error). Values made before
// an error stay in the allocator.
JsonValue* JsonParse(char* text, JsonParseError& error, JsonBlockAllocator& allocator);
