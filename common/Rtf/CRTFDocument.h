// An RTF document: font table (font 0 "Times New Roman"), colour table, information group and
// paragraphs. Text is written in code page 1252.
#pragma once

#include "CRTFColorTable.h"
#include "CRTFFontTable.h"
#include "CRTFInfo.h"

class CRTFDocument : public CRTFObject {
public:
    CRTFDocument();

    CRTFFontTable& FontTable() { return m_fontTable; }
    CRTFColorTable& ColorTable() { return m_colorTable; }
    CRTFInfo& Info() { return m_info; }

protected:
    void Emit(std::string& out, bool toFile) override;

private:
    CRTFFontTable m_fontTable;
    CRTFColorTable m_colorTable;
    CRTFInfo m_info;
};
