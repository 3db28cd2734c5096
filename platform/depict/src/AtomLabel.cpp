#include "AtomLabel.h"

#include "ElementStyle.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Graphics {

namespace {

// The narrowest box a symbol takes, in cap heights.
const double NarrowestSymbol = 0.8;

QString chargeText(int charge)
{
    if (!charge)
        return QString();
    const QString sign = charge > 0 ? QStringLiteral("+") : QString(QChar(0x2212));
    const int n = std::abs(charge);
    return n == 1 ? sign : QString::number(n) + sign;
}

// A carbon between two double bonds drawn in one straight line (allenes,
// cumulenes, carbon dioxide): unlabelled, the two bonds would read as one
// long double bond.
bool cumulatedCentre(const CompoundLayerData& layer, unsigned index, const QPointF& p)
{
    if (index >= layer.neighbours.size() || layer.neighbours[index].size() != 2)
        return false;
    QPointF d[2];
    for (int k = 0; k < 2; ++k) {
        const unsigned n = layer.neighbours[index][k];
        if (!layer.atomShown(n))
            return false;
        d[k] = layer.trans(layer.compound->atoms[n].position) - p;
    }
    const double l0 = std::hypot(d[0].x(), d[0].y()), l1 = std::hypot(d[1].x(), d[1].y());
    if (l0 < 1e-9 || l1 < 1e-9 || (d[0].x() * d[1].x() + d[0].y() * d[1].y()) / (l0 * l1) > -0.985)
        return false;
    return index < layer.doubleBonds.size() && layer.doubleBonds[index] == 2;
}

} // namespace

// What is around an atom in the drawing.
struct AtomLabel::Surroundings
{
    // Hydrogens that are not drawn as atoms, written on the label.
    int hydrogens = 0;
    // Neighbours drawn as atoms.
    int heavy = 0;
    // How close the drawn bonds come to the right and to the left of the
    // atom (cosine of the smallest angle to each side).
    double towardsRight = -1.0, towardsLeft = -1.0;
    // Where the drawn bonds go, for the radical dots to keep clear of them.
    std::vector<QPointF> bondEnds;
};

// The label's fonts and the heights its glyphs stand on.
struct AtomLabel::Metrics
{
    Metrics(const QFont& labelFont, const QPointF& centre)
        : font(labelFont),
          small(smallFont(labelFont)),
          fm(font),
          sm(small),
          cap(fm.capHeight()),
          baseline(centre.y() + cap / 2.0),
          superBase(baseline - cap * 0.55),
          subBase(baseline + cap * 0.35),
          pad(std::max(1.0, cap * 0.15))
    { }
    static QFont smallFont(const QFont& font)
    {
        QFont small(font);
        small.setPixelSize(std::max(5, int(std::lround(font.pixelSize() * 0.7))));
        return small;
    }
    QFont font, small;
    QFontMetricsF fm, sm;
    double cap, baseline, superBase, subBase;
    double pad; // around the glyphs, for the label's bounds
};

AtomLabel AtomLabel::layout(const CompoundLayerData& layer, unsigned index, const QFont& font)
{
    AtomLabel label;
    if (!layer.compound || index >= layer.compound->atoms.size() || !layer.atomShown(index))
        return label;
    const AtomPrimitive& atom = layer.compound->atoms[index];
    const QPointF p = layer.trans(atom.position);
    const Surroundings around = surroundingsOf(layer, index, p);
    const bool carbon = atom.element == 6;
    const int radicals = std::max(0, std::min(2, atom.radicalElectrons));
    if (carbon && !atom.charge && !atom.isotope && !radicals && around.heavy > 0 &&
        !cumulatedCentre(layer, index, p))
        return label;

    const HydrogenSide side = hydrogenSide(layer, index, around);
    label.mHydrogens = around.hydrogens;
    const Metrics metrics(font, p);
    const double symbolWidth = label.addSymbol(atom.element, p, metrics);
    double left = label.mRuns.back().origin.x();
    double right = left + symbolWidth;
    label.addIsotope(atom.isotope, metrics, left);
    label.addHydrogens(around.hydrogens, side, p, metrics, left, right);
    label.addCharge(atom.charge, metrics, right);
    if (radicals)
        label.placeRadicalDots(radicals, p, symbolWidth, metrics, left, right, around);
    label.fitBounds(metrics.pad);
    return label;
}

AtomLabel::Surroundings AtomLabel::surroundingsOf(
    const CompoundLayerData& layer, unsigned index, const QPointF& p)
{
    const AtomPrimitive& atom = layer.compound->atoms[index];
    Surroundings around;
    around.hydrogens = std::max(0, atom.implicitHydrogens);
    if (index >= layer.neighbours.size())
        return around;
    for (unsigned n : layer.neighbours[index]) {
        if (!layer.atomShown(n)) {
            if (layer.compound->atoms[n].element == 1)
                ++around.hydrogens;
            continue;
        }
        ++around.heavy;
        const QPointF q = layer.trans(layer.compound->atoms[n].position) - p;
        const double len = std::hypot(q.x(), q.y());
        if (len > 1e-9) {
            around.towardsRight = std::max(around.towardsRight, q.x() / len);
            around.towardsLeft = std::max(around.towardsLeft, -q.x() / len);
            around.bondEnds.push_back(q + p);
        }
    }
    return around;
}

// The hydrogens go to the freer side (H2N when the bond leaves to the
// right, NH when it leaves to the left), to the right on a tie, unless the
// layer's flag bits choose the side.
AtomLabel::HydrogenSide AtomLabel::hydrogenSide(
    const CompoundLayerData& layer, unsigned index, const Surroundings& around)
{
    const int chosen =
        index < layer.flag.size() ? layer.flag[index] & CompoundLayerData::HydrogenSides : 0;
    if (chosen == CompoundLayerData::HydrogensAbove)
        return HydrogenSide::Above;
    if (chosen == CompoundLayerData::HydrogensBelow)
        return HydrogenSide::Below;
    if (chosen == CompoundLayerData::HydrogensLeft)
        return HydrogenSide::Left;
    if (chosen == CompoundLayerData::HydrogensRight)
        return HydrogenSide::Right;
    const bool hLeft = around.heavy == 0
        ? ElementStyle::hydrogenFirst(layer.compound->atoms[index].element)
        : around.towardsLeft < around.towardsRight - 0.05;
    return hLeft ? HydrogenSide::Left : HydrogenSide::Right;
}

double AtomLabel::addSymbol(int element, const QPointF& p, const Metrics& m)
{
    const QString symbol = ElementStyle::symbol(element);
    const double symW = m.fm.horizontalAdvance(symbol);
    const double symLeft = p.x() - symW / 2.0;
    mColor = ElementStyle::color(element);
    mRuns.push_back(Run{symbol, m.font, QPointF(symLeft, m.baseline)});
    // A narrow symbol (I) keeps the room around it of a letter of common
    // width, and as much more above and below its ends: bonds that stopped
    // at its own thin box would seem to run into it, and three of them
    // would cover it.
    const double boxW = std::max(symW, NarrowestSymbol * m.cap);
    const double extra = (boxW - symW) / 2.0;
    mSymbolRect = QRectF(p.x() - boxW / 2.0 - m.pad, m.baseline - m.cap - m.pad - extra,
        boxW + 2 * m.pad, m.cap + 2 * (m.pad + extra));
    return symW;
}

void AtomLabel::addIsotope(int isotope, const Metrics& m, double& left)
{
    if (isotope <= 0)
        return;
    const QString iso = QString::number(isotope);
    const double iw = m.sm.horizontalAdvance(iso);
    mRuns.push_back(Run{iso, m.small, QPointF(left - iw, m.superBase)});
    left -= iw;
}

void AtomLabel::addHydrogens(int hydrogens, HydrogenSide side, const QPointF& p, const Metrics& m,
    double& left, double& right)
{
    if (hydrogens <= 0)
        return;
    const QString count = hydrogens > 1 ? QString::number(hydrogens) : QString();
    const double hw = m.fm.horizontalAdvance(QStringLiteral("H"));
    switch (side) {
    case HydrogenSide::Above:
    case HydrogenSide::Below: {
        // Over or under the symbol, the count as a subscript after the H.
        const double cw = m.sm.horizontalAdvance(count);
        const double hLeftX = p.x() - (hw + cw) / 2.0;
        const double hBase =
            side == HydrogenSide::Above ? m.baseline - m.cap * 1.45 : m.baseline + m.cap * 1.45;
        mRuns.push_back(Run{QStringLiteral("H"), m.font, QPointF(hLeftX, hBase)});
        if (!count.isEmpty())
            mRuns.push_back(Run{count, m.small, QPointF(hLeftX + hw, hBase + m.cap * 0.35)});
        break;
    }
    case HydrogenSide::Left: {
        const double cw = m.sm.horizontalAdvance(count);
        if (!count.isEmpty())
            mRuns.push_back(Run{count, m.small, QPointF(left - cw, m.subBase)});
        mRuns.push_back(Run{QStringLiteral("H"), m.font, QPointF(left - cw - hw, m.baseline)});
        left -= cw + hw;
        break;
    }
    case HydrogenSide::Right:
        mRuns.push_back(Run{QStringLiteral("H"), m.font, QPointF(right, m.baseline)});
        right += hw;
        if (!count.isEmpty()) {
            mRuns.push_back(Run{count, m.small, QPointF(right, m.subBase)});
            right += m.sm.horizontalAdvance(count);
        }
        break;
    }
}

void AtomLabel::addCharge(int charge, const Metrics& m, double& right)
{
    const QString text = chargeText(charge);
    if (text.isEmpty())
        return;
    mRuns.push_back(Run{text, m.small, QPointF(right, m.superBase)});
    right += m.sm.horizontalAdvance(text);
}

// The unpaired electrons go beside the label, after it or before it,
// whichever keeps them further from the bonds: a dot over or under a narrow
// glyph would change the symbol ("I" would read "i", "I" with a dot below
// "!"). Two electrons are a pair of dots, one over the other.
void AtomLabel::placeRadicalDots(int radicals, const QPointF& p, double symW, const Metrics& m,
    double left, double right, const Surroundings& around)
{
    const double cap = m.cap;
    const double r = std::max(1.2, cap * 0.13);
    const double gap = std::max(1.0, cap * 0.2);
    const double spread = radicals == 2 ? 1.6 * r : 0.0;
    const double midY = m.baseline - cap / 2.0;
    auto place = [&](bool after) {
        std::vector<QPointF> dots;
        const double x = after ? right + gap + r : left - gap - r;
        for (int d = 0; d < radicals; ++d)
            dots.emplace_back(x, midY + (radicals == 2 ? (d ? spread : -spread) : 0.0));
        return dots;
    };
    // Room between the dots and the nearest bond, counted up to a cap
    // height (beyond that either side is as good). A bond is drawn from
    // where it leaves the symbol, about half the symbol's diagonal out.
    const double leaves = 0.5 * std::hypot(symW, cap);
    auto clearance = [&](const std::vector<QPointF>& dots) {
        double room = cap;
        for (const QPointF& c : dots)
            for (const QPointF& q : around.bondEnds) {
                const QPointF d = q - p;
                const double dd = d.x() * d.x() + d.y() * d.y();
                if (dd < 1e-12)
                    continue;
                const double t0 = std::min(1.0, leaves / std::sqrt(dd));
                const double t = std::max(
                    t0, std::min(1.0, ((c.x() - p.x()) * d.x() + (c.y() - p.y()) * d.y()) / dd));
                const QPointF foot = p + t * d;
                room = std::min(room, std::hypot(c.x() - foot.x(), c.y() - foot.y()) - r);
            }
        return room;
    };
    // Where both sides leave room, the side the bonds leave less towards:
    // the dots then end the label, clear of its bonds.
    std::vector<QPointF> after = place(true), before = place(false);
    const double roomAfter = clearance(after), roomBefore = clearance(before);
    const bool useBefore = roomBefore > roomAfter + 0.5 ||
        (roomBefore > roomAfter - 0.5 && around.towardsRight > around.towardsLeft + 0.05);
    mDots = useBefore ? before : after;
    mDotRadius = r;
}

// The bounds are the glyphs' own boxes, padded: a label without
// superscripts or subscripts takes no room above or below its letters, so
// close labels and short bonds between them keep apart.
void AtomLabel::fitBounds(double pad)
{
    mBounds = mSymbolRect;
    for (const Run& r : mRuns) {
        const QRectF ink = QFontMetricsF(r.font).tightBoundingRect(r.text).translated(r.origin);
        mBounds |= ink.adjusted(-pad, -pad, pad, pad);
    }
    for (const QPointF& c : mDots) {
        const double r = mDotRadius + pad;
        mBounds |= QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
}

QString AtomLabel::text() const
{
    // In reading order (left to right).
    std::vector<Run> runs(mRuns);
    std::sort(runs.begin(), runs.end(),
        [](const Run& a, const Run& b) { return a.origin.x() < b.origin.x(); });
    QString t;
    for (const Run& r : runs)
        t += r.text;
    return t;
}

void AtomLabel::draw(QPainter& painter) const
{
    if (mRuns.empty())
        return;
    painter.save();
    painter.setPen(mColor);
    for (const Run& r : mRuns) {
        painter.setFont(r.font);
        painter.drawText(r.origin, r.text);
    }
    if (!mDots.empty()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(mColor);
        for (const QPointF& c : mDots)
            painter.drawEllipse(c, mDotRadius, mDotRadius);
    }
    painter.restore();
}

} // namespace Graphics
