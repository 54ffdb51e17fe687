#pragma once
// The seven pictures computed from their pip tables, independently of the program's assets, so
// that tests can compare what the windows show pixel for pixel.

#include <QColor>
#include <QImage>
#include <utility>
#include <vector>

namespace faces {

using Rows = std::vector<std::pair<int, int>>; // covered columns, row by row from the box's top
inline const Rows Large{{4, 8}, {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12},
                        {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}};
inline const Rows Medium{{2, 5}, {1, 6}, {0, 7}, {0, 7}, {0, 7}, {0, 7}, {1, 6}, {2, 5}};
inline const Rows Short{{2, 5}, {1, 6}, {0, 7}, {0, 7}, {0, 7}, {1, 6}, {2, 5}};

struct Picture {
    bool outline;
    const Rows* pip;
    QRgb colour;
    std::vector<std::pair<int, int>> boxes; // left, top of each pip's bounding box
};

// index 0..5: faces 1..6; 6: the window icon
inline Picture picture(int index)
{
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
    switch (index) {
    case 0: return {false, &Large, red, {{9, 10}}};
    case 1: return {true, &Medium, blue, {{12, 5}, {12, 19}}};
    case 2: return {true, &Medium, blue, {{12, 5}, {5, 18}, {19, 18}}};
    case 3: return {true, &Medium, blue, {{5, 5}, {19, 5}, {5, 19}, {19, 19}}};
    case 4: return {true, &Medium, blue, {{4, 4}, {20, 4}, {12, 12}, {4, 20}, {20, 20}}};
    case 5: return {true, &Short, blue, {{4, 4}, {20, 4}, {4, 13}, {20, 13}, {4, 22}, {20, 22}}};
    default: return {true, &Large, red, {{10, 10}}};
    }
}

inline QImage image(int index)
{
    const Picture p = picture(index);
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    if (p.outline) {
        const QRgb black = qRgb(0, 0, 0);
        for (int x = 1; x <= 29; ++x)
            img.setPixel(x, 0, black);
        img.setPixel(30, 1, black);
        for (int y = 2; y <= 30; ++y)
            img.setPixel(31, y, black);
        for (int x = 1; x <= 30; ++x)
            img.setPixel(x, 31, black);
        for (int y = 1; y <= 30; ++y)
            img.setPixel(0, y, black);
    }
    for (auto [left, top] : p.boxes)
        for (std::size_t dy = 0; dy < p.pip->size(); ++dy)
            for (int dx = (*p.pip)[dy].first; dx <= (*p.pip)[dy].second; ++dx)
                img.setPixel(left + dx, top + static_cast<int>(dy), p.colour);
    return img;
}

} // namespace faces
