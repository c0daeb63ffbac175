// The main window's command map: every command id range the frame answers, the route that does
// its work and the rule that enables it. Rows are searched in order; the first whose range holds
// the id wins.
#pragma once

#include "CVxAVFrameCommandTargets.h"
#include "model/CommandRouter.h"

class CVxAVFrameCommandMap {
public:
    enum class Rule { Always, DocumentOpen, SeveralDocuments, Handler };

    struct Row {
        int first;
        int last;
        CVxAVFrameRoute route;
        Rule rule;
        bool executes = true;  // false for a row that only updates
    };

    // The row that executes the id (or, with update, that updates it); null when none does.
    static const Row* Find(int id, bool update = false);
    // Puts every row into the router, calling the targets.
    static void Install(vx::fw::CommandRouter& router, CVxAVFrameCommandTargets& targets);
};
