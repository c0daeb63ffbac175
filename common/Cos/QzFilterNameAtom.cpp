/*
 * Kinds count from 1, so kind 2 reads kNames[1], DCTDecode.
 */
#include "QzFilterNameAtom.h"

#include "Cos/CQzCosObj.h"

Atom QzFilterNameAtom(int kind)
{
    static const char* const kNames[] = {"FlateDecode", "DCTDecode", "LZWDecode", "RunLengthDecode"};
    if (kind < 1 || kind > 4) return 0;
    return QzAtom(kNames[kind - 1]);
}
