// The core error a call raised: its code (0 when it raised nothing) and the text the code
// carries.
#pragma once

#include <string>

#include "CVxException.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"

struct RaisedError {
    ASErrorCode code = 0;
    std::string message;
};

template <class Call>
RaisedError RaisedBy(Call&& call)
{
    RaisedError raised;
    try {
        call();
    } catch (CVxException* error) {
        raised.code = error->GetErrorCode();
        char text[1024] = {};
        VX_ENTRY(gASHFT, AS_GetErrorString)(raised.code, text, sizeof text);
        raised.message = text;
    }
    return raised;
}
