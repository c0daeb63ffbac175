// One value of every kind, put into a cabinet and checked again, in memory or after a reload.
#pragma once

#include <functional>
#include <vector>

#include "VxTypes.h"
#include "cabinet/CabinetValueType.h"

struct CabinetSample {
    const char* key;
    vx::core::CabinetValueType type;
    std::function<void(Cab cab, const char* key)> put;
    std::function<void(Cab cab, const char* key)> expect;
};

class CabinetSamples {
public:
    static const std::vector<CabinetSample>& All();
    static void PutAll(Cab cab);
    // The cabinets' atoms come from the atom table of a core started in this program.
    static void UseCoreAtoms();
};
