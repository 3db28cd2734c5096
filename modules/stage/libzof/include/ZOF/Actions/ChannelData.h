#pragma once

#include <ZOF/Actions/ChannelDataBase.h>

#include <QString>

// The cached value of one channel, of the channel's payload type.
template<class T>
class ChannelData : public ChannelDataBase
{
public:
    explicit ChannelData(const T& value) : value(value) { }

    T value;
};

// The instances the framework itself uses live in the library, so that
// every module shares one type identity for them.
extern template class ChannelData<bool>;
extern template class ChannelData<QString>;
