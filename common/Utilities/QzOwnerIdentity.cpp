/*
 * Keeps one owner pointer in a file-level variable, null until it is set.
 */
#include "QzOwnerIdentity.h"

namespace {
void* gOwner = nullptr;
}

void QzSetOwnerIdentity(void* owner) { gOwner = owner; }
void* QzGetOwnerIdentity() { return gOwner; }
