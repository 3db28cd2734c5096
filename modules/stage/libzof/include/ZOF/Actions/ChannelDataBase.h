#pragma once

// A value cached by an action for one channel.
class ChannelDataBase
{
public:
    virtual ~ChannelDataBase() = default;
};
