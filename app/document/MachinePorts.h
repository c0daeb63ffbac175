// The two machine ports of a page view: one handed out while its pages are being drawn (its
// device context is the drawing one), one at other times. Each is made on first use and counted;
// the last release frees it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "tables/ViewerRecords.h"

class MachinePorts {
public:
    MachinePorts() = default;
    MachinePorts(const MachinePorts&) = delete;
    MachinePorts& operator=(const MachinePorts&) = delete;

    // The port of the kind, made with the window and newDC() when it does not exist.
    AVMachinePort Acquire(bool drawingTime, HWND window, const std::function<VxDC()>& newDC);
    // The device context to let go of when the port's last use ended; nothing for a port that
    // is not one of the two, or still in use.
    std::optional<VxDC> Release(AVMachinePort port);
    // The device contexts of the ports still out, which are freed.
    std::vector<VxDC> ReleaseAll();

private:
    struct Port {
        std::unique_ptr<AVMachinePortRecord> record;
        int uses = 0;
    };
    Port m_ports[2];
};
