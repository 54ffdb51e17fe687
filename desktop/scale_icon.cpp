// Writes the program's 32 x 32 icon as a PNG of a larger size for the desktop's icon theme.
// Each source pixel becomes a square block of one colour: the icon is pixel art, and smoothing
// would blur its outline and pip into shades it never had.
//
// Usage: korvello_scale_icon <icon.xpm> <size> <out.png>

#include <cstdio>
#include <cstdlib>
#include <QImage>
#include <string>

namespace {

int fail(const std::string& why)
{
    std::fprintf(stderr, "korvello_scale_icon: %s\n", why.c_str());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail("usage: korvello_scale_icon <icon.xpm> <size> <out.png>");

    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull())
        return fail(std::string("cannot read ") + argv[1]);
    if (icon.width() != icon.height())
        return fail("the icon is not square");

    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    // Only whole multiples keep every block the same size.
    if (*end != '\0' || size < icon.width() || size % icon.width() != 0 || size > 4096)
        return fail(std::string("size ") + argv[2] + " is not a whole multiple of the icon's " +
                    std::to_string(icon.width()));

    // Plain RGB: every pixel of the icon is opaque, and no icon loader reads that differently.
    const QImage scaled =
        icon.convertToFormat(QImage::Format_RGB32)
            .scaled(int(size), int(size), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG"))
        return fail(std::string("cannot write ") + argv[3]);
    return EXIT_SUCCESS;
}
