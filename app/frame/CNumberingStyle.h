// One page number as the text of a page label in letter style (a..z, aa..zz ...) or in
// lower-case Roman numerals. Each object serves one number and one format call.
#pragma once

#include <string>

class CNumberingStyle {
public:
    explicit CNumberingStyle(int number) : m_number(number) {}
    virtual ~CNumberingStyle() = default;

    // 0 gives a single space; negative numbers give an empty label.
    void FormatLetters();
    // Zero and negative numbers give an empty label; thousands have no upper limit.
    void FormatRoman();
    std::wstring GetLabel() const { return m_label; }

private:
    void AppendThousands();
    void AppendDigit(int unit, wchar_t one, wchar_t five, wchar_t ten);

    int m_number;
    std::wstring m_label;
};
