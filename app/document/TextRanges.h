// The ranges a text selection holds, in its order.
#pragma once

#include <vector>

#include "tables/PDContentTypes.h"

std::vector<PDTextRange> TextRanges(PDText text);
