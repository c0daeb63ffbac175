// An action held by an undo entry; the entry owns it.
#pragma once

class CQzUndoAction {
public:
    virtual ~CQzUndoAction() = default;
};
