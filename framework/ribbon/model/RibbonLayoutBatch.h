// Many changes to a bar, one layout: the layouts asked for while a batch lives wait for its
// end (plug-ins add their elements one by one, each asking for one).
#pragma once

#include "RibbonBar.h"

namespace vx::ribbon {

class RibbonLayoutBatch {
public:
    explicit RibbonLayoutBatch(RibbonBar& bar) : m_bar(bar) { m_bar.HoldLayouts(); }
    ~RibbonLayoutBatch() { m_bar.ReleaseLayouts(); }
    RibbonLayoutBatch(const RibbonLayoutBatch&) = delete;
    RibbonLayoutBatch& operator=(const RibbonLayoutBatch&) = delete;

private:
    RibbonBar& m_bar;
};

}  // namespace vx::ribbon
