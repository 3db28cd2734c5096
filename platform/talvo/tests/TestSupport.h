/*
 * Test helpers for fixture paths, whole-file reads and computed properties of chemistry objects.
 * Each property getter turns the name into a calculable key through PropertyManager's singleton,
 * with empty second and third arguments. It then converts the property with Any's operations,
 * which throw WrongTypeException where the value's kind refuses.
 */
#pragma once

#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/Any.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

inline std::string fixture(const std::string& name)
{
    return std::string(FIXTURE_DIR) + "/" + name;
}

// A file's bytes, exactly as they stand.
inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline Talvo::PropertyKey key(const std::string& name)
{
    return Talvo::PropertyManager::instance().getCalculablePropertyKey(name, "", "");
}

inline int intProp(const Talvo::ChemObj& o, const std::string& name)
{
    return o.getProperty(key(name))->toInt();
}

inline bool boolProp(const Talvo::ChemObj& o, const std::string& name)
{
    return o.getProperty(key(name))->toBool();
}

// An atom's computed 2D position (its "A_XY").
struct XY
{
    double x, y;
};

inline XY xy(const Talvo::Atom& a)
{
    const NexaBase::Any& v = *a.getProperty(key("A_XY"));
    // A_XY is read as a list whose element 0 is x and element 1 is y.
    return {v[0].toDouble(), v[1].toDouble()};
}

inline double distance(const Talvo::Atom& a, const Talvo::Atom& b)
{
    const XY p = xy(a), q = xy(b);
    return std::hypot(p.x - q.x, p.y - q.y);
}
