#include "ChannelDataBase.h"

ChannelDataBase::~ChannelDataBase() = default;
