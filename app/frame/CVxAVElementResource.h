// The host's record of one ribbon element: its command id and name, the element, the procedures
// plug-ins attached to it, its sub-items in the element's order and, for backstage buttons with
// a page view, the pages attached to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CVxAVBackstagePage.h"
#include "ribbon/model/RibbonElement.h"
#include "RibbonProcedure.h"
#include "VxTypes.h"
#include "tables/RibbonRecords.h"

struct CVxAVElementResource {
    using List = std::vector<std::unique_ptr<CVxAVElementResource>>;

    std::uint32_t commandId = vx::ribbon::RibbonElement::kNoId;
    Atom name = kNoAtom;
    vx::ribbon::RibbonElement* element = nullptr;
    RibbonProcedure<AVRibbonProc> execute;
    RibbonProcedure<AVRibbonProc> popup;
    RibbonProcedure<AVRibbonComputeProc> computeEnabled;
    RibbonProcedure<AVRibbonComputeProc> computeMarked;
    RibbonProcedure<AVRibbonComputeProc> computePermitted;
    RibbonProcedure<AVRibbonProc> initPopup;
    List subItems;
    // The form shown for the button in the backstage view; empty for plain commands.
    std::string pageForm;
    std::vector<std::unique_ptr<CVxAVBackstagePage>> pages;

    CVxAVElementResource(Atom atom, vx::ribbon::RibbonElement* made)
        : commandId(made ? made->GetID() : vx::ribbon::RibbonElement::kNoId), name(atom), element(made)
    {
    }

    AVElementResource Handle() { return reinterpret_cast<AVElementResource>(this); }
    static CVxAVElementResource* FromHandle(AVElementResource record)
    {
        return reinterpret_cast<CVxAVElementResource*>(record);
    }

    // One of this record's own sub-items, not theirs.
    CVxAVElementResource* FindSubItem(Atom atom) const
    {
        for (const auto& item : subItems)
            if (item->name == atom) return item.get();
        return nullptr;
    }
    // This record or one below it, depth first.
    CVxAVElementResource* FindByAtom(Atom atom)
    {
        if (name == atom) return this;
        for (const auto& item : subItems)
            if (CVxAVElementResource* found = item->FindByAtom(atom)) return found;
        return nullptr;
    }
    CVxAVElementResource* FindByID(std::uint32_t id)
    {
        if (commandId == id) return this;
        for (const auto& item : subItems)
            if (CVxAVElementResource* found = item->FindByID(id)) return found;
        return nullptr;
    }
    CVxAVElementResource* FindByElement(const vx::ribbon::RibbonElement* object)
    {
        if (element == object) return this;
        for (const auto& item : subItems)
            if (CVxAVElementResource* found = item->FindByElement(object)) return found;
        return nullptr;
    }

    // The first record of the list that holds the value, each searched depth first.
    template <class Value>
    static CVxAVElementResource* FindIn(const List& list, CVxAVElementResource* (CVxAVElementResource::*find)(Value),
                                        Value value)
    {
        for (const auto& record : list)
            if (CVxAVElementResource* found = (record.get()->*find)(value)) return found;
        return nullptr;
    }
    static int IndexIn(const List& list, const CVxAVElementResource* record)
    {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == record) return static_cast<int>(i);
        return -1;
    }
};
