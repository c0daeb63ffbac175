// A colour of the RTF colour table (0x00BBGGRR) and its index.
#pragma once

#include <cstdint>

#include "CRTFObject.h"

typedef uint32_t COLORREF;

class CRTFColor : public CRTFObject {
public:
    explicit CRTFColor(COLORREF color) : CRTFObject(kRTFColor), m_color(color) {}

    COLORREF GetColor() const { return m_color; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

protected:
    void Emit(std::string& out, bool toFile) override;

private:
    COLORREF m_color;
    int m_index = -1;
};
