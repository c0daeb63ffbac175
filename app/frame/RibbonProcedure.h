// A procedure a plug-in attached to ribbon content, with the client data it is called with.
#pragma once

template <class Proc>
struct RibbonProcedure {
    Proc proc = nullptr;
    void* clientData = nullptr;

    explicit operator bool() const { return proc != nullptr; }
};
