/*
 * Out-of-line destructor of the base that Action holds its channel values through.
 */
#include <ZOF/ChannelDataBase.h>

ChannelDataBase::~ChannelDataBase() = default;
