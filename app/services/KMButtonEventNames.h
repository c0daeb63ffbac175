// The ribbon elements whose commands the usage analytics reports, with the event of each.
#pragma once

#include <span>

struct KMButtonEventName {
    const char* element;
    // Empty for the zoom-tool button, which reports the zoom command chosen with it.
    const char* event;
    // Matched on the beginning of an element's name, after every whole name failed.
    bool prefix = false;
};

// In the order the look-up walks them.
std::span<const KMButtonEventName> KMButtonEventNames();
