/*
 * Counts the uses of two port slots, chosen by the drawing-time flag, and hands the stored device
 * context back to the caller when the last use ends.
 */
#include "MachinePorts.h"

AVMachinePort MachinePorts::Acquire(bool drawingTime, HWND window, const std::function<VxDC()>& newDC)
{
    Port& port = m_ports[drawingTime ? 1 : 0];
    // While the slot is in use, window and newDC are ignored and the first caller's stay.
    if (!port.record) {
        port.record = std::make_unique<AVMachinePortRecord>();
        port.record->window = window;
        port.record->dc = newDC();
        port.uses = 0;
    }
    ++port.uses;
    return port.record.get();
}

std::optional<VxDC> MachinePorts::Release(AVMachinePort released)
{
    for (Port& port : m_ports) {
        if (!port.record || port.record.get() != released) continue;
        if (--port.uses > 0) return std::nullopt;
        // Copied first, since the reset frees the record.
        const VxDC dc = port.record->dc;
        port.record.reset();
        return dc;
    }
    return std::nullopt;
}

std::vector<VxDC> MachinePorts::ReleaseAll()
{
    std::vector<VxDC> contexts;
    for (Port& port : m_ports) {
        if (port.record) contexts.push_back(port.record->dc);
        port.record.reset();
    }
    return contexts;
}
