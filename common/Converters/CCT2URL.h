// Wide text percent-encoded over its UTF-8 bytes (RFC 3986 unreserved characters pass, the space
// becomes "+").
#pragma once

#include "CQzConverter.h"

class CCT2URL : public CQzConverter<wchar_t> {
public:
    explicit CCT2URL(const wchar_t* text);
};
