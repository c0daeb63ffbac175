/*
 * Holds the two installed encoder functions and forwards calls to them. The pointers are plain
 * globals without locking, so install them before other threads use them.
 */
#include "QzPasswordEncoders.h"

namespace {

QzEncodePasswordProc gEncode = nullptr;
QzDecodePasswordProc gDecode = nullptr;

}  // namespace

void QzSetPasswordEncoders(QzEncodePasswordProc encode, QzDecodePasswordProc decode)
{
    gEncode = encode;
    gDecode = decode;
}

int QzEncodePasswordText(const wchar_t* text, void* buffer, int bufferSize, int kind)
{
    return gEncode ? gEncode(text, buffer, bufferSize, kind) : -1;
}

int QzDecodePasswordText(const unsigned char* bytes, wchar_t* buffer, int count, int kind)
{
    return gDecode ? gDecode(bytes, buffer, count, kind) : -1;
}
