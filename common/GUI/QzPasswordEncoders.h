// The password encoders of the document subsystem (EncodePasswordText, DecodePasswordText), which
// the password box calls through the two functions below. The deliverable that has them installs
// them; until then every encoding fails (-1).
#pragma once

// Kind 1: PDF single-byte encoding; kind 2: UTF-8 prepared with SASLprep. Bytes written (the
// needed count without a buffer), -1 on failure or for another kind. Nothing is terminated.
using QzEncodePasswordProc = int (*)(const wchar_t* text, void* buffer, int bufferSize, int kind);
// Characters written (the needed count without a buffer), -1 for another kind.
using QzDecodePasswordProc = int (*)(const unsigned char* bytes, wchar_t* buffer, int count, int kind);

void QzSetPasswordEncoders(QzEncodePasswordProc encode, QzDecodePasswordProc decode);
int QzEncodePasswordText(const wchar_t* text, void* buffer, int bufferSize, int kind);
int QzDecodePasswordText(const unsigned char* bytes, wchar_t* buffer, int count, int kind);
