#pragma once
// The program's pictures drawn from their pip tables at any scale: every pip of a picture has
// one pixel pattern, the nearest whole size to the design's times the scale, at the nearest
// device pixel to its place; at whole scales each picture pixel is a square block.

#include "platform/controls/PipTables.h"

#include <QImage>
#include <QStringView>

class QIcon;

namespace platform {

// The picture a layout names by its resource path (":/pictures/face1.xpm") or plain name;
// nullptr for none of the seven.
const pictures::Picture* pictureNamed(QStringView name);

// The picture at `scale` device pixels to a picture pixel: round(32 x scale) pixels square.
QImage drawPicture(const pictures::Picture& picture, double scale);

// The window icon at every scale a desktop offers.
QIcon windowIcon();

} // namespace platform
