// Removes bookmarks whose go-to destination leads to no page of the document, and named
// destinations of such pages.
#pragma once

#include <optional>
#include <set>

#include "Pdf/CQzNameTreeArray.h"
#include "Optimizers/CQzOptimizerBase.h"
#include "Utilities/CQzProgressMonitor.h"
#include "tables/PDModelObjects.h"

class CQzBmkOptimizer : public CQzOptimizerBase {
public:
    CQzBmkOptimizer(PDDoc doc, const std::vector<int>& pageIds);

    bool Optimize() override;
    // The number of leaf bookmarks at and below the bookmark.
    int GetBmkNumber(PDBookmark bookmark);
    bool RemoveInvalidBmkRecursively(PDBookmark bookmark);
    bool IsActionValid(PDAction action);
    // Names are followed through the "Dests" tree; a name the tree does not hold is no fault.
    bool ProcessDestinationJump(CosObj dest);
    // With a position, the named destination there goes when its page is not in the document.
    bool IsExplicitDestValid(CosObj dest, const std::optional<QzNamePosition>& position);
    void RemoveInvalidNamedDests();

private:
    int CountLeaves(PDBookmark bookmark, int depth, std::set<int>& visited);
    bool RemoveInvalid(PDBookmark bookmark, int depth, std::set<int>& visited);
    bool FollowDestination(CosObj dest, int hops);
    std::optional<QzNamePosition> LookupName(CosObj name);
    // The bookmark's link goes; the bookmark stays for the children that still lead somewhere.
    void RemoveLink(PDBookmark bookmark, PDAction action);

    CQzNameTreeArray m_names;
    CQzProgressMonitor m_monitor;
};
