#pragma once
// The seven pictures as the program draws them: a 32 x 32 ground of white, the black outline of
// faces 2 to 6 and the icon, and pips given row by row. The XPM files in assets/pictures are the
// same pictures at their own size, made by tools/make-pictures from the same tables.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pictures {

inline constexpr int Size = 32;

struct Span {
    int first, last; // columns covered, counted from the left of the pip's box
};

struct PipShape {
    int width;
    std::span<const Span> rows; // from the top of the box; the pip's height is their number
};

// clang-format off
inline constexpr std::array<Span, 12> LargeRows{{{4, 8}, {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12},
                                                 {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}}};
// clang-format on
inline constexpr std::array<Span, 8> MediumRows{
    {{2, 5}, {1, 6}, {0, 7}, {0, 7}, {0, 7}, {0, 7}, {1, 6}, {2, 5}}};
inline constexpr std::array<Span, 7> ShortRows{
    {{2, 5}, {1, 6}, {0, 7}, {0, 7}, {0, 7}, {1, 6}, {2, 5}}};

inline constexpr PipShape Large{13, LargeRows};
inline constexpr PipShape Medium{8, MediumRows};
inline constexpr PipShape Short{8, ShortRows};

// The outline in pixel rectangles: left, top, width, height.
struct Rect {
    int left, top, width, height;
};
inline constexpr std::array<Rect, 5> Outline{
    {{1, 0, 29, 1}, {30, 1, 1, 1}, {31, 2, 1, 29}, {1, 31, 30, 1}, {0, 1, 1, 30}}};

struct Corner {
    int left, top; // of a pip's box
};

inline constexpr std::uint32_t Red = 0xFFFF0000, Blue = 0xFF0000FF, Black = 0xFF000000,
                               White = 0xFFFFFFFF;

struct Picture {
    std::string_view name; // as its XPM file is named
    bool outline;
    const PipShape* pip;
    std::uint32_t colour;
    std::span<const Corner> pips;
};

inline constexpr std::array<Corner, 1> Face1Pips{{{9, 10}}};
inline constexpr std::array<Corner, 2> Face2Pips{{{12, 5}, {12, 19}}};
inline constexpr std::array<Corner, 3> Face3Pips{{{12, 5}, {5, 18}, {19, 18}}};
inline constexpr std::array<Corner, 4> Face4Pips{{{5, 5}, {19, 5}, {5, 19}, {19, 19}}};
inline constexpr std::array<Corner, 5> Face5Pips{{{4, 4}, {20, 4}, {12, 12}, {4, 20}, {20, 20}}};
inline constexpr std::array<Corner, 6> Face6Pips{
    {{4, 4}, {20, 4}, {4, 13}, {20, 13}, {4, 22}, {20, 22}}};
inline constexpr std::array<Corner, 1> IconPips{{{10, 10}}};

inline constexpr std::array<Picture, 7> All{{
    {"face1", false, &Large, Red, Face1Pips},
    {"face2", true, &Medium, Blue, Face2Pips},
    {"face3", true, &Medium, Blue, Face3Pips},
    {"face4", true, &Medium, Blue, Face4Pips},
    {"face5", true, &Medium, Blue, Face5Pips},
    {"face6", true, &Short, Blue, Face6Pips},
    {"icon", true, &Large, Red, IconPips},
}};

} // namespace pictures
