// The code of the core error that `call` raises, or 0 when it raises none. The core raises
// pointers into a ring of its own, which the catcher leaves alone.
#pragma once

#include "CVxException.h"

template <class Call>
ASErrorCode RaisedCode(Call call)
{
    try {
        call();
    } catch (CVxException* e) {
        return e->GetErrorCode();
    }
    return 0;
}
