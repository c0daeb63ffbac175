#include "EntryGuard.h"

#include <new>

#include "CVxException.h"

void EntryGuard::RaiseForeign()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        CoreErrors::Raise(kVxErrNoMemory);
    } catch (...) {
        CoreErrors::Raise(kVxErrGeneral);
    }
}
