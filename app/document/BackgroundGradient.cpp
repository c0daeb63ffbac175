/*
 * Paints the gradient into a small image, one row for each row of the dither matrix, and lets
 * cairo repeat it down the page. Pattern keeps the last result with the values it was made from
 * and calls Create when one of them differs.
 */
#include "BackgroundGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// 4 x 4 Bayer matrix: the order in which the cells of a block take the next level.
constexpr int kPeriod = 4;
constexpr int kBayer[kPeriod][kPeriod] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint32_t Channel(int from, int to, double t, double threshold)
{
    const double value = from + (to - from) * t;
    const double base = std::floor(value);
    return static_cast<std::uint32_t>(std::clamp(base + (value - base > threshold ? 1 : 0), 0.0, 255.0));
}

}  // namespace

BackgroundGradient::~BackgroundGradient()
{
    if (m_pattern) cairo_pattern_destroy(m_pattern);
}

cairo_pattern_t* BackgroundGradient::Pattern(const wxColour& from, const wxColour& to, int left, int width)
{
    if (m_pattern && from == m_from && to == m_to && left == m_left && width == m_width) return m_pattern;
    if (m_pattern) cairo_pattern_destroy(m_pattern);
    m_pattern = Create(from, to, left, width);
    m_from = from;
    m_to = to;
    m_left = left;
    m_width = width;
    return m_pattern;
}

cairo_pattern_t* BackgroundGradient::Create(const wxColour& from, const wxColour& to, int left, int width)
{
    width = std::max(width, 1);
    cairo_surface_t* cells = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, kPeriod);
    cairo_surface_flush(cells);
    unsigned char* data = cairo_image_surface_get_data(cells);
    const int stride = cairo_image_surface_get_stride(cells);
    for (int y = 0; y < kPeriod; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const double t = width > 1 ? static_cast<double>(x) / (width - 1) : 0;
            // The column is counted from x = 0 of the page view, not from left, and the second
            // modulo keeps it positive: x = 0 with left = -3 gives column 1.
            const double threshold = (kBayer[y][((x + left) % kPeriod + kPeriod) % kPeriod] + 0.5) / (kPeriod * kPeriod);
            row[x] = Channel(from.Red(), to.Red(), t, threshold) << 16 |
                     Channel(from.Green(), to.Green(), t, threshold) << 8 | Channel(from.Blue(), to.Blue(), t, threshold);
        }
    }
    cairo_surface_mark_dirty(cells);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cells);
    cairo_surface_destroy(cells);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_matrix_t shift;
    // The matrix maps drawing space to image space, hence the minus sign: x = left reads image
    // column 0.
    cairo_matrix_init_translate(&shift, -left, 0);
    cairo_pattern_set_matrix(pattern, &shift);
    return pattern;
}
