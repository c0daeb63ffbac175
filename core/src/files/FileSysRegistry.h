#pragma once

#include <mutex>
#include <vector>

#include "errors/CoreErrors.h"
#include "tables/ASFileSysRecord.h"

namespace vx::core {

class DefaultFileSys;

// The file systems the core knows: the default one and those plug-ins registered.
class FileSysRegistry {
public:
    explicit FileSysRegistry(DefaultFileSys& defaultFileSys) : m_default(defaultFileSys) {}

    // False for a null or wrongly sized record, one without a name procedure, or one registered already.
    bool Register(void* owner, ASFileSys fileSys);
    // False unless the owner registered the record.
    bool Unregister(void* owner, ASFileSys fileSys);
    // The file system whose name procedure gives the name; null when none does.
    ASFileSys FromName(Atom name);
    // The record of a known file system, the default one for null; raises for any other.
    ASFileSysRec& Resolve(ASFileSys fileSys);

    // A procedure of a record; an absent one raises.
    template <class Proc>
    static Proc Need(Proc proc)
    {
        if (!proc) CoreErrors::Raise(kVxErrNoFileSysProc);
        return proc;
    }

private:
    struct Registration {
        void* owner;
        ASFileSys fileSys;
    };

    DefaultFileSys& m_default;
    std::mutex m_mutex;
    std::vector<Registration> m_registered;
};

}  // namespace vx::core
