#pragma once

#include "runtime/LiveHandles.h"
#include "document/PdDocument.h"

namespace vx::core {

// An object given out as a handle that belongs to a document: it keeps the document open while
// it lives, and its handle is checked against the live objects of its kind before use.
template <class T>
class DocHandle {
public:
    DocHandle(const DocHandle&) = delete;
    DocHandle& operator=(const DocHandle&) = delete;

    static T& FromHandle(void* handle) { return Live().Check(handle); }
    // Checks and forgets the handle, for its destruction.
    static T& Take(void* handle) { return Live().Take(handle); }
    PdDocument& Document() { return m_doc; }

protected:
    explicit DocHandle(PdDocument& doc) : m_doc(doc)
    {
        m_doc.Retain();
        Live().Add(static_cast<T*>(this));
    }
    ~DocHandle()
    {
        Live().Remove(static_cast<T*>(this));
        m_doc.Release();
    }

    PdDocument& m_doc;

private:
    static LiveHandles<T>& Live()
    {
        static LiveHandles<T> live;
        return live;
    }
};

}  // namespace vx::core
