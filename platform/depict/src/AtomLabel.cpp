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

AtomLabel AtomLabel::layout(const CompoundLayerData& layer, unsigned index, const QFont& font)
{
    AtomLabel label;
    if (!layer.compound || index >= layer.compound->atoms.size() || !layer.atomShown(index))
        return label;
    const AtomPrimitive& atom = layer.compound->atoms[index];

    // Hydrogens that are not drawn as atoms are written on the label; the
    // direction of the drawn bonds decides the side they go to.
    int hydrogens = std::max(0, atom.implicitHydrogens);
    int heavy = 0;
    // How close the drawn bonds come to the right and to the left of the
    // atom (cosine of the smallest angle to each side).
    double towardsRight = -1.0, towardsLeft = -1.0;
    // Where the drawn bonds go, for the radical dots to keep clear of them.
    std::vector<QPointF> bondEnds;
    const QPointF p = layer.trans(atom.position);
    if (index < layer.neighbours.size()) {
        for (unsigned n : layer.neighbours[index]) {
            if (!layer.atomShown(n)) {
                if (layer.compound->atoms[n].element == 1)
                    ++hydrogens;
                continue;
            }
            ++heavy;
            const QPointF q = layer.trans(layer.compound->atoms[n].position) - p;
            const double len = std::hypot(q.x(), q.y());
            if (len > 1e-9) {
                towardsRight = std::max(towardsRight, q.x() / len);
                towardsLeft = std::max(towardsLeft, -q.x() / len);
                bondEnds.push_back(q + p);
            }
        }
    }
    const bool carbon = atom.element == 6;
    const int radicals = std::max(0, std::min(2, atom.radicalElectrons));
    if (carbon && !atom.charge && !atom.isotope && !radicals && heavy > 0 &&
        !cumulatedCentre(layer, index, p))
        return label;

    // The hydrogens go to the freer side (H2N when the bond leaves to the
    // right, NH when it leaves to the left), to the right on a tie.
    bool hLeft =
        heavy == 0 ? ElementStyle::hydrogenFirst(atom.element) : towardsLeft < towardsRight - 0.05;
    const int chosen =
        index < layer.flag.size() ? layer.flag[index] & CompoundLayerData::HydrogenSides : 0;
    if (chosen == CompoundLayerData::HydrogensLeft || chosen == CompoundLayerData::HydrogensRight)
        hLeft = chosen == CompoundLayerData::HydrogensLeft;
    const bool hAbove = chosen == CompoundLayerData::HydrogensAbove;
    const bool hBelow = chosen == CompoundLayerData::HydrogensBelow;
    label.mHydrogens = hydrogens;

    QFont small(font);
    small.setPixelSize(std::max(5, int(std::lround(font.pixelSize() * 0.7))));
    const QFontMetricsF fm(font);
    const QFontMetricsF sm(small);
    const double cap = fm.capHeight();
    const double baseline = p.y() + cap / 2.0;
    const double superBase = baseline - cap * 0.55;
    const double subBase = baseline + cap * 0.35;

    const QString symbol = ElementStyle::symbol(atom.element);
    const double symW = fm.horizontalAdvance(symbol);
    const double symLeft = p.x() - symW / 2.0;
    label.mColor = ElementStyle::color(atom.element);
    label.mRuns.push_back(Run{symbol, font, QPointF(symLeft, baseline)});
    const double pad = std::max(1.0, cap * 0.15);
    label.mSymbolRect = QRectF(symLeft - pad, baseline - cap - pad, symW + 2 * pad, cap + 2 * pad);

    double left = symLeft;
    double right = symLeft + symW;
    const QString count = hydrogens > 1 ? QString::number(hydrogens) : QString();
    if (atom.isotope > 0) {
        const QString iso = QString::number(atom.isotope);
        const double iw = sm.horizontalAdvance(iso);
        label.mRuns.push_back(Run{iso, small, QPointF(left - iw, superBase)});
        left -= iw;
    }
    if (hydrogens > 0 && (hAbove || hBelow)) {
        // Over or under the symbol, the count as a subscript after the H.
        const double hw = fm.horizontalAdvance(QStringLiteral("H"));
        const double cw = sm.horizontalAdvance(count);
        const double hLeftX = p.x() - (hw + cw) / 2.0;
        const double hBase = hAbove ? baseline - cap * 1.45 : baseline + cap * 1.45;
        label.mRuns.push_back(Run{QStringLiteral("H"), font, QPointF(hLeftX, hBase)});
        if (!count.isEmpty())
            label.mRuns.push_back(Run{count, small, QPointF(hLeftX + hw, hBase + cap * 0.35)});
    }
    if (hydrogens > 0 && hLeft && !hAbove && !hBelow) {
        const double cw = sm.horizontalAdvance(count);
        const double hw = fm.horizontalAdvance(QStringLiteral("H"));
        if (!count.isEmpty())
            label.mRuns.push_back(Run{count, small, QPointF(left - cw, subBase)});
        label.mRuns.push_back(Run{QStringLiteral("H"), font, QPointF(left - cw - hw, baseline)});
        left -= cw + hw;
    }
    if (hydrogens > 0 && !hLeft && !hAbove && !hBelow) {
        const double hw = fm.horizontalAdvance(QStringLiteral("H"));
        label.mRuns.push_back(Run{QStringLiteral("H"), font, QPointF(right, baseline)});
        right += hw;
        if (!count.isEmpty()) {
            label.mRuns.push_back(Run{count, small, QPointF(right, subBase)});
            right += sm.horizontalAdvance(count);
        }
    }
    const QString charge = chargeText(atom.charge);
    if (!charge.isEmpty()) {
        label.mRuns.push_back(Run{charge, small, QPointF(right, superBase)});
        right += sm.horizontalAdvance(charge);
    }
    if (radicals) {
        // The unpaired electrons go beside the label, after it or before it,
        // whichever keeps them further from the bonds: a dot over or under a
        // narrow glyph would change the symbol ("I" would read "i", "I" with
        // a dot below "!"). Two electrons are a pair of dots, one over the
        // other.
        const double r = std::max(1.2, cap * 0.13);
        const double gap = std::max(1.0, cap * 0.2);
        const double spread = radicals == 2 ? 1.6 * r : 0.0;
        const double midY = baseline - cap / 2.0;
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
                for (const QPointF& q : bondEnds) {
                    const QPointF d = q - p;
                    const double dd = d.x() * d.x() + d.y() * d.y();
                    if (dd < 1e-12)
                        continue;
                    const double t0 = std::min(1.0, leaves / std::sqrt(dd));
                    const double t = std::max(t0,
                        std::min(1.0, ((c.x() - p.x()) * d.x() + (c.y() - p.y()) * d.y()) / dd));
                    const QPointF foot = p + t * d;
                    room = std::min(room, std::hypot(c.x() - foot.x(), c.y() - foot.y()) - r);
                }
            return room;
        };
        // Where both sides leave room, the side the bonds leave less
        // towards: the dots then end the label, clear of its bonds.
        std::vector<QPointF> after = place(true), before = place(false);
        const double roomAfter = clearance(after), roomBefore = clearance(before);
        const bool useBefore = roomBefore > roomAfter + 0.5 ||
            (roomBefore > roomAfter - 0.5 && towardsRight > towardsLeft + 0.05);
        label.mDots = useBefore ? before : after;
        label.mDotRadius = r;
    }
    // The bounds are the glyphs' own boxes, padded: a label without
    // superscripts or subscripts takes no room above or below its letters,
    // so close labels and short bonds between them keep apart.
    label.mBounds = label.mSymbolRect;
    for (const Run& r : label.mRuns) {
        const QRectF ink = QFontMetricsF(r.font).tightBoundingRect(r.text).translated(r.origin);
        label.mBounds |= ink.adjusted(-pad, -pad, pad, pad);
    }
    for (const QPointF& c : label.mDots) {
        const double r = label.mDotRadius + pad;
        label.mBounds |= QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    return label;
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
