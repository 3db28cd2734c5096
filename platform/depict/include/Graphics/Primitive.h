#pragma once

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>

namespace Graphics {

// Something a generator made for drawing: typed payloads by key, an error
// text (empty on success) and whether the record is selected.
class Primitive
{
public:
    // Base of the typed payloads.
    class Data
    {
    public:
        virtual ~Data();
    };
    // One value of type T as payload.
    template<class T>
    class ValueData : public Data
    {
    public:
        ValueData() : value() { }
        explicit ValueData(T const& v) : value(v) { }
        T value;
    };

    Primitive();
    virtual ~Primitive();

    // The payload under a key as T, or T() when it is missing or of another
    // type. Unlike a map subscript this never adds an entry.
    template<class T>
    T value(const std::string& key) const
    {
        auto it = data.find(key);
        if (it == data.end())
            return T();
        ValueData<T>* v = dynamic_cast<ValueData<T>*>(it->second.get());
        return v ? v->value : T();
    }
    template<class T>
    void setValue(const std::string& key, T const& v)
    {
        data[key].reset(new ValueData<T>(v));
    }

    std::map<std::string, boost::shared_ptr<Data>> data;
    std::string text;
    bool selected;
    // The object the payload pointers point into, kept alive for as long as
    // the primitive lives (a cached primitive may outlive the record cache).
    boost::shared_ptr<void> object;
};

} // namespace Graphics
