/*
 * Gives tests a paint target that stores geometry instead of pixels. A QPainter opened on the
 * device asks paintEngine() for the one embedded Engine, which writes each primitive into the
 * device's public vectors, mapped by the last transform the painter sent it. A test reads those
 * vectors after the painter is destroyed. metric() describes a screen at 96 dpi, so font metrics
 * and text layout behave as they would on screen.
 */
#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTextItem>

#include <vector>

// A paint device that keeps what is drawn on it as geometry instead of
// pixels: every line in device coordinates, the box of every text run and of
// every ellipse (the dots of radicals), every polygon and path (wedges and
// wavy bonds) as a polygon.
// Drawings are checked against it without reading back rendered pixels.
class RecordingDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QRectF box;
    };

    // The engine keeps a back pointer to this device, so what it draws lands in this object's
    // vectors.
    explicit RecordingDevice(QSize size) : mSize(size), mEngine(this) { }
    QPaintEngine* paintEngine() const override { return &mEngine; }

    std::vector<QLineF> lines;
    std::vector<Text> texts;
    std::vector<QRectF> ellipses;
    std::vector<QPolygonF> polygons;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return mSize.width();
        case PdmHeight:
            return mSize.height();
        case PdmWidthMM:
            // Millimetres from pixels at 96 dpi (25.4/96 = 254/960), with integer division: 200 px
            // gives 50800/960, which truncates to 52.
            return mSize.width() * 254 / 960;
        case PdmHeightMM:
            return mSize.height() * 254 / 960;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Passes through the base class's fixed scale factor, since the pixel ratio is 1.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingDevice* device) : QPaintEngine(AllFeatures), mDevice(device) { }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // Only the transform is followed; pen, brush and clip changes are ignored, so anything
            // drawn outside a clip is still recorded.
            if (state.state() & DirtyTransform)
                mTransform = state.transform();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                mDevice->lines.push_back(mTransform.map(lines[i]));
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                mDevice->lines.push_back(mTransform.map(QLineF(lines[i])));
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            // p is the baseline origin: with p = (10, 50), ascent 9, descent 3 and width 40, the
            // box is (10, 41, 40×12).
            const QRectF box(
                p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            mDevice->texts.push_back(Text{item.text(), mTransform.mapRect(box)});
        }
        void drawEllipse(const QRectF& r) override
        {
            mDevice->ellipses.push_back(mTransform.mapRect(r));
        }
        void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
        {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i)
                polygon << mTransform.map(points[i]);
            mDevice->polygons.push_back(polygon);
        }
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
        {
            // Integer points are widened to floating point and recorded by the overload above.
            std::vector<QPointF> p(points, points + count);
            drawPolygon(p.data(), count, mode);
        }
        void drawPath(const QPainterPath& path) override
        {
            // Passing the transform maps the path, and curves are flattened into polygons.
            for (const QPolygonF& part : path.toSubpathPolygons(mTransform))
                mDevice->polygons.push_back(part);
        }
        // Pixmaps leave no record.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        Type type() const override { return User; }

    private:
        RecordingDevice* mDevice;
        QTransform mTransform;
    };

    QSize mSize;
    // Mutable because the const paintEngine() must hand out a non-const pointer.
    mutable Engine mEngine;
};
