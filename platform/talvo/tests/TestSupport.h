#ifndef TALVO_TESTS_TESTSUPPORT_H
#define TALVO_TESTS_TESTSUPPORT_H

#include <Talvo/Compound.h>
#include <Talvo/PropertyManager.h>

#include <NexaBase/Any.h>

#include <string>

inline std::string fixture(std::string const& name)
{
    return std::string(FIXTURE_DIR) + "/" + name;
}

inline Talvo::PropertyKey key(std::string const& name)
{
    return Talvo::PropertyManager::instance().getCalculablePropertyKey(name, "", "");
}

inline int intProp(Talvo::ChemObj const& o, std::string const& name)
{
    return o.getProperty(key(name))->toInt();
}

inline bool boolProp(Talvo::ChemObj const& o, std::string const& name)
{
    return o.getProperty(key(name))->toBool();
}

#endif
