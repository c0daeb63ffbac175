// Prepares an image dictionary for a stream the core is about to encode: filters the core does
// not encode are replaced, only the first filter is kept, and the encoder's parameters are built.
#pragma once

#include "VxTypes.h"

class CQzCosDict;

class UImageDictUtils {
public:
    // True also when there is nothing to replace; false after a logged core error.
    static bool ReplaceUnsupportedFilters(CosObj imageDict);
    // The parameters for the (new) filter: an array for a filter array, the null object when the
    // dictionary has no filter or a step fails.
    static CosObj GetFilterParams(CQzCosDict& imageDict);
    // The parameters of one filter; throws kQzStepMissingEntry for a DCT source without size.
    static CosObj MakeFilterParams(CQzCosDict& source, Atom filter);

private:
    static CosObj ArrayParams(CQzCosDict& imageDict, CosObj filters);
    static CosObj DCTParams(CQzCosDict& source);
    static CosObj CCITTParams(CQzCosDict& source);
};
