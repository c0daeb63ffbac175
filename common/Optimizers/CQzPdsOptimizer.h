// Removes structure-tree kids and parent-tree entries of pages the document no longer has.
#pragma once

#include <memory>
#include <set>

#include "Pdf/CQzNameTreeArray.h"
#include "Optimizers/CQzOptimizerBase.h"
#include "Utilities/CQzProgressMonitor.h"

class CQzPdsOptimizer : public CQzOptimizerBase {
public:
    // A kid of a structure element, as GetK reads it.
    struct Kid {
        Atom kind = kNoAtom;
        CosObj object;
        int mcid = -1;
        CosObj page;
    };

    CQzPdsOptimizer(PDDoc doc, CosObj root, const std::vector<int>& pageIds);

    bool Optimize() override;
    bool RemoveInvalidStructTreeRoot();
    // Returns the last index examined.
    int RemoveInvalidKids(CosObj element);

    // Readers of structure entries; a malformed entry is logged and gives what was read.
    CosObj GetKParent(CosObj element, bool* parentIsRoot);
    CosObj GetKPage(CosObj object);
    Atom GetKType(CosObj object);
    Kid GetK(CosObj element, int index);

private:
    bool IsStalePage(CosObj page) const { return page.id != 0 && !IsPageReference(page); }
    static ASBool CollectStaleKey(CosObj key, CosObj value, void* optimizer);
    int RemoveInvalidKids(CosObj element, int depth, std::set<int>& visited);
    // Removes the kid; false when it stays.
    bool RemoveKid(CosObj element, const Kid& kid, int depth, std::set<int>& visited);
    void DropStalePage(CosObj element);
    void ForgetId(CosObj element);

    CosObj m_root;
    CosObj m_parentTree;
    std::vector<int> m_staleKeys;
    std::unique_ptr<CQzNameTreeArray> m_ids;
    CQzProgressMonitor m_monitor;
};
