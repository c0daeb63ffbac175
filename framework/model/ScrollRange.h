// A scroll bar's range, page and position with the classic semantics: the last position is
// maximum - page + 1, and every change keeps the position inside [minimum, last].
#pragma once

namespace vx::fw {

class ScrollRange {
public:
    enum class Code { LineUp, LineDown, PageUp, PageDown, ThumbTrack, ThumbPosition, Top, Bottom, EndScroll };

    void Set(int minimum, int maximum, int page, int position);
    void SetPosition(int position);

    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    int Page() const { return m_page; }
    int Position() const { return m_position; }
    int LastPosition() const;

    // Where a scroll request leads; -1 when it does not move (end of scroll).
    int Target(Code code, int trackPosition, int lineStep) const;

private:
    int Clamp(int position) const;

    int m_minimum = 0, m_maximum = 0, m_page = 0, m_position = 0;
};

}  // namespace vx::fw
