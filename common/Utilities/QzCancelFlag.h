// The cancel flag that the Escape key sets during long operations (user-interface thread only).
#pragma once

// Removes the thread's pending key presses; true when one of them was Escape.
// The window framework installs it; without one nothing is pending.
using QzEscapePump = bool (*)();
void QzSetEscapePump(QzEscapePump pump);

// Sets the flag when an Escape press was pending; returns the flag.
int PumpEscapeMessages();
void SetCancelFlag(const int& value);
// The flag's word, which the host hands out with its cancel procedure.
int* CancelFlagWord();
