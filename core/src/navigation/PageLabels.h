#pragma once

#include "VxTypes.h"

namespace vx::core {

class PdDocument;

// Page labels: the catalog's "PageLabels" number tree, whose keys are the first pages of label
// ranges. A start number ("St") outside 1 … kHighestStart comes back clamped into it, in a copy
// of the label dictionary, so that no document can make the label of a page huge or negative.
class PageLabels {
public:
    static constexpr int kHighestStart = 100000;

    struct Range {
        CosObj label;  // the null object when no range holds the page
        ASInt32 first = -1;
        ASInt32 last = -1;
    };
    static Range Lookup(PdDocument& doc, ASInt32 page);
};

}  // namespace vx::core
