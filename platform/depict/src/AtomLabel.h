#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace Graphics {

class CompoundLayerData;

// The label of one atom as a chemist writes it: isotope as a leading
// superscript, the element symbol centred on the atom, its hydrogens with a
// subscript count (on the side away from the bonds, or on the side the
// layer's flag bits choose), the charge as a
// trailing superscript, unpaired electrons as dots beside the label (after
// it or before it, away from the bonds). Carbons get a label only when charged, labelled by
// isotope, carrying unpaired electrons, standing alone or between two double
// bonds in a straight line.
class AtomLabel
{
public:
    // An empty label (nothing drawn) for unlabelled or hidden atoms.
    static AtomLabel layout(const CompoundLayerData& layer, unsigned atom, const QFont& font);

    bool empty() const { return mRuns.empty(); }
    // The hydrogens written on the label.
    int hydrogens() const { return mHydrogens; }
    // The symbol's box, a little padded.
    QRectF symbolRect() const { return mSymbolRect; }
    // Everything the label covers: bonds stop at its border.
    QRectF bounds() const { return mBounds; }
    QString text() const;
    // Centres of the radical dots, and their radius.
    const std::vector<QPointF>& dots() const { return mDots; }
    double dotRadius() const { return mDotRadius; }
    void draw(QPainter& painter) const;

private:
    struct Run
    {
        QString text;
        QFont font;
        QPointF origin; // baseline start
    };
    // The steps of layout: what surrounds the atom, the side its hydrogens
    // go to, then the runs of text from the symbol outwards (left and right
    // are the label's ends so far), the radical dots and the bounds.
    struct Surroundings;
    struct Metrics;
    enum class HydrogenSide { Left, Right, Above, Below };
    static Surroundings surroundingsOf(
        const CompoundLayerData& layer, unsigned index, const QPointF& centre);
    static HydrogenSide hydrogenSide(
        const CompoundLayerData& layer, unsigned index, const Surroundings& around);
    // Returns the symbol's width.
    double addSymbol(int element, const QPointF& centre, const Metrics& metrics);
    void addIsotope(int isotope, const Metrics& metrics, double& left);
    void addHydrogens(int hydrogens, HydrogenSide side, const QPointF& centre,
        const Metrics& metrics, double& left, double& right);
    void addCharge(int charge, const Metrics& metrics, double& right);
    void placeRadicalDots(int radicals, const QPointF& centre, double symbolWidth,
        const Metrics& metrics, double left, double right, const Surroundings& around);
    void fitBounds(double pad);
    std::vector<Run> mRuns;
    std::vector<QPointF> mDots;
    double mDotRadius = 0.0;
    QColor mColor;
    QRectF mSymbolRect;
    QRectF mBounds;
    int mHydrogens = 0;
};

} // namespace Graphics
