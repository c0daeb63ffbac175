/*
 * Holds a cancel word that a pending Escape press sets to 1; pumping without a press never clears
 * it.
 */
#include "QzCancelFlag.h"

namespace {
int gCancelFlag = 0;
QzEscapePump gEscapePump = nullptr;
}  // namespace

void QzSetEscapePump(QzEscapePump pump) { gEscapePump = pump; }

int PumpEscapeMessages()
{
    if (gEscapePump && gEscapePump()) gCancelFlag = 1;
    return gCancelFlag;
}

void SetCancelFlag(const int& value) { gCancelFlag = value; }

int* CancelFlagWord() { return &gCancelFlag; }
