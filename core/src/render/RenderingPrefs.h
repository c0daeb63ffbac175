#pragma once

#include <atomic>

#include "tables/PDModelObjects.h"

namespace vx::core {

// The rendering preferences the program hands the core; read by every drawing as it starts.
class RenderingPrefs {
public:
    static void Set(const PDRenderingPrefs& prefs) { IgnoreLineWeightsFlag() = prefs.ignoreLineWeights != 0; }
    static PDRenderingPrefs Get()
    {
        PDRenderingPrefs prefs;
        prefs.ignoreLineWeights = IgnoreLineWeights();
        return prefs;
    }
    static bool IgnoreLineWeights() { return IgnoreLineWeightsFlag(); }

private:
    static std::atomic<bool>& IgnoreLineWeightsFlag()
    {
        static std::atomic<bool> flag{false};
        return flag;
    }
};

}  // namespace vx::core
