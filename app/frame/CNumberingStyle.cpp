/*
 * Builds the text of a page label from a number, by repeating one letter or by writing Roman
 * numerals from the largest unit down. The Roman path uses up m_number as it writes, so a positive
 * number has become 0 by the end.
 */
#include "CNumberingStyle.h"

namespace {

constexpr int kLetters = 26;

}  // namespace

void CNumberingStyle::FormatLetters()
{
    m_label.clear();
    if (m_number < 0) return;
    if (m_number == 0) {
        m_label = L" ";
        return;
    }
    // 27 leaves letter 1 and repeats 1, giving "aa". 52 leaves letter 0 and repeats 2, which the
    // correction below turns into 26 and 1, giving "zz".
    int letter = m_number % kLetters;
    int repeats = m_number / kLetters;
    if (letter == 0) {
        letter = kLetters;
        --repeats;
    }
    m_label.assign(static_cast<size_t>(repeats) + 1, static_cast<wchar_t>(L'a' + letter - 1));
}

void CNumberingStyle::FormatRoman()
{
    m_label.clear();
    if (m_number <= 0) return;
    AppendThousands();
    AppendDigit(100, L'c', L'd', L'm');
    AppendDigit(10, L'x', L'l', L'c');
    AppendDigit(1, L'i', L'v', L'x');
}

void CNumberingStyle::AppendThousands()
{
    m_label.append(static_cast<size_t>(m_number / 1000), L'm');
    m_number %= 1000;
}

// One decimal digit of the remaining number: 4 and 9 subtract, 5 to 8 start with the five.
void CNumberingStyle::AppendDigit(int unit, wchar_t one, wchar_t five, wchar_t ten)
{
    const int digit = m_number / unit;
    if (digit == 4 || digit == 9) {
        m_label += one;
        m_label += digit == 4 ? five : ten;
        m_number -= digit * unit;
        return;
    }
    if (digit >= 5) {
        m_label += five;
        m_number -= 5 * unit;
    }
    while (m_number >= unit) {
        m_label += one;
        m_number -= unit;
    }
}
