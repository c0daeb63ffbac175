// Last-in-first-out stack over CQzArray; the top is the last element.
#pragma once

#include "CQzArray.h"

class CQzStack : public CQzArray {
public:
    virtual void Clear();
    virtual void Push(void* element);
    virtual bool Pop(void** out);
};
