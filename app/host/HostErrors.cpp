#include "HostErrors.h"

#include "VxRaise.h"

void HostRaise(ASErrorCode code, const char* source, int line, const char* function)
{
    vx::RaiseThroughCore(code, source, line, function);
}
