// Run before a document is saved in full: removes what leads to pages the document no longer
// has (bookmarks, named destinations, structure entries) and a structure tree root that is not
// a dictionary. Made on the stack of the save, run once:
//     CQzOptimizer(pdDoc).Optimize();
#pragma once

#include "Optimizers/CQzOptimizerBase.h"

class CQzOptimizer : public CQzOptimizerBase {
public:
    explicit CQzOptimizer(PDDoc doc);

    bool Optimize() override;

private:
    // False when any page could not be read: then nothing may be judged to lead nowhere.
    bool CollectPageIds();

    bool m_pagesKnown = false;
};
