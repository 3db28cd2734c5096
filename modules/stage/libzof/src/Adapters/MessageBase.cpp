/*
 * Channel 0 by default; the origin stays null until MessageSender::dispatch sets it to its hub.
 */
#include <ZOF/Adapters/MessageBase.h>

MessageBase::MessageBase() : channel(0), origin(nullptr) { }

MessageBase::MessageBase(int channel) : channel(channel), origin(nullptr) { }
