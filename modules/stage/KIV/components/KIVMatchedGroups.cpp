/*
 * Reads a structure's matched atom groups from a compound property and paints them over the cell's
 * atom primitives: discs on atoms and bars along the bonds inside a group. paint draws one group
 * container in one brush. paintAll first gathers, for every atom and bond, the distinct colours
 * that cover it. It then draws all bars before all discs, splitting shared bonds into stripes and
 * shared atoms into pie sectors. Both index the primitive's atoms by the Talvo atom index.
 */
#include "components/KIVMatchedGroups.h"

#include <Graphics/CompoundLayerData.h>
#include <Graphics/CompoundPrimitive.h>
#include <NexaBase/AnyDataHolder.h>
#include <NexaBase/ScalarAny.h>
#include <NexaBase/WrongTypeException.h>
#include <Talvo/Atom.h>
#include <Talvo/Compound.h>
#include <Talvo/GroupContainer.h>

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <map>
#include <typeinfo>
#include <utility>

namespace KIVMatchedGroups {

namespace {

using Position = Math::Vector<double, 2u, Math::DummyVectorAllocator>;

// Disc radius of an atom primitive: half its drawn size plus two, at least 4.
float radius(const Graphics::CompoundLayerData& layer, unsigned index)
{
    // An atom with no size entry counts as size 0 and gets the floor radius of 4. Size 10 gives 7;
    // size 2 gives 4.
    const float size = index < layer.size.size() ? float(layer.size[index]) : 0.0f;
    return std::max(4.0f, size / 2.0f + 2.0f);
}

// (7 a + b) / 8, as three halvings towards a.
Position eighthTowards(const Position& a, const Position& b)
{
    // For example, a = 0 and b = 8 on one axis give 4, then 2, then 1: one eighth of the way from
    // a.
    Position p = (a + b) * 0.5;
    p = (a + p) * 0.5;
    return (a + p) * 0.5;
}

} // namespace

const Talvo::GroupContainer& read(const Talvo::Compound& compound, const Talvo::PropertyKey& key)
{
    NexaBase::Any* value = compound.getProperty(key);
    // The reference cast throws std::bad_cast for a value of another class. The pointer cast below
    // yields null for a group-class scalar that is not a data holder.
    auto& scalar = dynamic_cast<NexaBase::ScalarAny<Talvo::GroupContainer>&>(*value);
    auto* holder = dynamic_cast<NexaBase::AnyDataHolder<Talvo::GroupContainer>*>(&scalar);
    if (!holder)
        throw NexaBase::WrongTypeException(
            scalar.getBaseTypeString(), typeid(Talvo::GroupContainer), std::string());
    return holder->value();
}

const Talvo::Compound* compoundOf(const Graphics::CompoundLayerData& layer)
{
    if (!layer.compound)
        return nullptr;
    return layer.compound->value<const Talvo::Compound*>("const Talvo::Compound*");
}

void paint(Graphics::CompoundLayerData& layer, const Talvo::GroupContainer& groups,
    const QBrush& brush, bool shortBars)
{
    QPainter* painter = layer.painter;
    const std::vector<Graphics::AtomPrimitive>& atoms = layer.compound->atoms;
    painter->setBrush(brush);
    painter->setPen(Qt::NoPen);
    for (const Talvo::Group& group : groups) {
        for (const Talvo::Atom* a : group) {
            const unsigned ia = a->index();
            // Atoms are taken in group order, so one atom missing from the primitive also drops
            // the rest of its group.
            if (ia >= atoms.size())
                break;
            const float ra = radius(layer, ia);
            const QPointF centre = layer.trans(atoms[ia].position);
            painter->drawEllipse(QRectF(centre.x() - ra, centre.y() - ra, 2 * ra, 2 * ra));
            for (const Talvo::Atom* b : group) {
                const unsigned ib = b->index();
                // Only a partner with a lower index is joined, so each bond inside the group is
                // drawn once, from its later atom.
                if (ib >= ia || ib >= atoms.size() || !a->hasBondWith(*b))
                    continue;
                const float rb = radius(layer, ib);
                // The bar is as wide as the smaller disc's diameter, so it is never wider than
                // either disc.
                const qreal width = ra <= rb ? 2 * ra : 2 * rb;
                painter->setPen(QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
                const Position& pa = atoms[ia].position;
                const Position& pb = atoms[ib].position;
                if (shortBars)
                    painter->drawLine(
                        layer.trans(eighthTowards(pa, pb)), layer.trans(eighthTowards(pb, pa)));
                else
                    painter->drawLine(layer.trans(pa), layer.trans(pb));
                // The pen is cleared again so that the next atom's disc has no outline.
                painter->setPen(Qt::NoPen);
            }
        }
    }
}

void paintAll(Graphics::CompoundLayerData& layer, const std::vector<Highlight>& highlights)
{
    QPainter* painter = layer.painter;
    const std::vector<Graphics::AtomPrimitive>& atoms = layer.compound->atoms;
    // The highlights (by their first of each colour) on each atom and bond.
    std::map<unsigned, std::vector<std::size_t>> onAtom;
    std::map<std::pair<unsigned, unsigned>, std::vector<std::size_t>> onBond;
    // Keeps each highlight slot once, in the order it was first noted; that order later fixes the
    // stripe and sector order.
    auto note = [](std::vector<std::size_t>& list, std::size_t h) {
        if (std::find(list.begin(), list.end(), h) == list.end())
            list.push_back(h);
    };
    for (std::size_t i = 0; i < highlights.size(); ++i) {
        // A highlight is noted under the first highlight with an equal brush. For example, brushes
        // red, blue, red are noted as slots 0, 1, 0.
        std::size_t h = i;
        for (std::size_t j = 0; j < i; ++j)
            if (highlights[j].brush == highlights[i].brush) {
                h = j;
                break;
            }
        for (const Talvo::Group& group : highlights[i].groups)
            for (const Talvo::Atom* a : group) {
                const unsigned ia = a->index();
                if (ia >= atoms.size())
                    break;
                note(onAtom[ia], h);
                for (const Talvo::Atom* b : group) {
                    const unsigned ib = b->index();
                    // Bonds are keyed (lower, higher), so a bond found from either end or in
                    // several groups lands on one entry. ib < ia also keeps ib inside the
                    // primitive.
                    if (ib < ia && a->hasBondWith(*b))
                        note(onBond[{ib, ia}], h);
                }
            }
    }

    painter->setPen(Qt::NoPen);
    // All bars are drawn before any disc, so the discs cover the bar ends.
    for (const auto& [bond, list] : onBond) {
        const float ra = radius(layer, bond.second), rb = radius(layer, bond.first);
        const qreal width = ra <= rb ? 2 * ra : 2 * rb;
        const Position& pa = atoms[bond.second].position;
        const Position& pb = atoms[bond.first].position;
        const QPointF from = layer.trans(eighthTowards(pa, pb));
        const QPointF to = layer.trans(eighthTowards(pb, pa));
        if (list.size() == 1) {
            painter->setPen(
                QPen(highlights[list[0]].brush, width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            painter->drawLine(from, to);
            continue;
        }
        const QLineF line(from, to);
        // When both atoms sit at one point, the bar has no direction to stripe across, so a shared
        // bond there is not drawn.
        if (line.length() < 1e-9)
            continue;
        // Unit vector perpendicular to the bar.
        const QPointF across = QPointF(-line.dy(), line.dx()) / line.length();
        const qreal stripe = width / qreal(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Each stripe is centred in its slot across the bar. With width 8 and three colours,
            // each stripe is 8/3 wide at offsets -8/3, 0 and 8/3. Flat caps end every stripe
            // flush.
            const QPointF shift = across * (-width / 2 + stripe * (qreal(k) + 0.5));
            painter->setPen(
                QPen(highlights[list[k]].brush, stripe, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            painter->drawLine(from + shift, to + shift);
        }
    }
    painter->setPen(Qt::NoPen);
    for (const auto& [atom, list] : onAtom) {
        const float r = radius(layer, atom);
        const QPointF centre = layer.trans(atoms[atom].position);
        const QRectF disc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        if (list.size() == 1) {
            painter->setBrush(highlights[list[0]].brush);
            painter->drawEllipse(disc);
            continue;
        }
        // Qt's angles: sixteenths of a degree, counter-clockwise from three
        // o'clock; the sectors go clockwise from twelve.
        const int span = 360 * 16 / int(list.size());
        for (std::size_t k = 0; k < list.size(); ++k) {
            painter->setBrush(highlights[list[k]].brush);
            // Sector k ends (k × span) before twelve o'clock and covers span counter-clockwise up
            // to that point. Sector 0 therefore covers the arc just clockwise of twelve, and each
            // later sector follows it clockwise.
            painter->drawPie(disc, 90 * 16 - int(k + 1) * span, span);
        }
    }
}

} // namespace KIVMatchedGroups
