// Build-time tool: renders an SVG drawing at its own size into a PNG file.
//   zof_render_icon input.svg output.png

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Exactly two arguments are required; a wrong count exits with 2, apart from the 1 used for
    // read or write failures.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s input.svg output.png\n", argv[0]);
        return 2;
    }
    // Painting text and SVG through QPainter needs the GUI application object to exist.
    QGuiApplication application(argc, argv);
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QSvgRenderer renderer(input);
    // An unreadable file, or a drawing without a default size, would give no image.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        std::fprintf(stderr, "%s: cannot read the drawing %s\n", argv[0], argv[1]);
        return 1;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A newly made QImage holds undefined pixels, so it is cleared to transparent first.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
    }
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
