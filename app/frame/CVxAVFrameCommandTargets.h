// What the main window's command map calls: one execute and one update per route, the number
// of open documents the simple update rules read, and whether the work behind a route exists.
#pragma once

#include "CVxAVFrameRoute.h"
#include "model/CommandEvent.h"
#include "model/CommandState.h"

class CVxAVFrameCommandTargets {
public:
    virtual ~CVxAVFrameCommandTargets() = default;

    virtual void ExecuteRoute(CVxAVFrameRoute route, const vx::fw::CommandEvent& event) = 0;
    // For routes whose rule is their own handler.
    virtual void UpdateRoute(CVxAVFrameRoute route, vx::fw::CommandState& state) = 0;
    virtual int OpenDocumentCount() const = 0;
    // A command whose work is not there (a part of the program not built, an outside plug-in's
    // table that is absent) is shown disabled.
    virtual bool IsRouteAvailable(CVxAVFrameRoute route, int id) const = 0;
};
