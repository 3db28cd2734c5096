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
#include <typeinfo>

namespace KIVMatchedGroups {

namespace {

using Position = Math::Vector<double, 2u, Math::DummyVectorAllocator>;

// Disc radius of an atom primitive: half its drawn size plus two, at least 4.
float radius(const Graphics::CompoundLayerData& layer, unsigned index)
{
    const float size = index < layer.size.size() ? float(layer.size[index]) : 0.0f;
    return std::max(4.0f, size / 2.0f + 2.0f);
}

// (7 a + b) / 8, as three halvings towards a.
Position eighthTowards(const Position& a, const Position& b)
{
    Position p = (a + b) * 0.5;
    p = (a + p) * 0.5;
    return (a + p) * 0.5;
}

} // namespace

const Talvo::GroupContainer& read(const Talvo::Compound& compound, const Talvo::PropertyKey& key)
{
    NexaBase::Any* value = compound.getProperty(key);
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
            if (ia >= atoms.size())
                break;
            const float ra = radius(layer, ia);
            const QPointF centre = layer.trans(atoms[ia].position);
            painter->drawEllipse(QRectF(centre.x() - ra, centre.y() - ra, 2 * ra, 2 * ra));
            for (const Talvo::Atom* b : group) {
                const unsigned ib = b->index();
                if (ib >= ia || ib >= atoms.size() || !a->hasBondWith(*b))
                    continue;
                const float rb = radius(layer, ib);
                const qreal width = ra <= rb ? 2 * ra : 2 * rb;
                painter->setPen(QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
                const Position& pa = atoms[ia].position;
                const Position& pb = atoms[ib].position;
                if (shortBars)
                    painter->drawLine(
                        layer.trans(eighthTowards(pa, pb)), layer.trans(eighthTowards(pb, pa)));
                else
                    painter->drawLine(layer.trans(pa), layer.trans(pb));
                painter->setPen(Qt::NoPen);
            }
        }
    }
}

} // namespace KIVMatchedGroups
