// A font of the RTF font table: a name of at most 31 bytes and its index in the table.
#pragma once

#include "CRTFObject.h"

class CRTFFont : public CRTFObject {
public:
    static constexpr int kMaxNameBytes = 31;

    explicit CRTFFont(const char* name);

    const char* GetName() const { return m_name; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }

protected:
    void Emit(std::string& out, bool toFile) override;

private:
    char m_name[kMaxNameBytes + 1] = {};
    int m_index = -1;
};
