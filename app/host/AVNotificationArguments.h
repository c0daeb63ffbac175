// The arguments of one broadcast, read once from the sender's list by the selector's shape and
// handed to every handler through the shape's prototype.
#pragma once

#include <cstdarg>

#include "tables/AVNotifications.h"

class AVNotificationArguments {
public:
    AVNotificationArguments(AVNotificationShape shape, va_list arguments);

    void Deliver(AVNotificationProc proc, void* clientData) const;

private:
    AVNotificationShape m_shape;
    intptr_t m_word[5] = {};
    PDAnnot m_annot;
};
