#include "Adapters/Message.h"
#include "Adapters/MessageHub.h"

#include <gtest/gtest.h>

TEST(MessageTest, DispatchWithoutReceiverOnlySetsOrigin)
{
    MessageHub hub;
    MessageBase message(3);
    hub.messageSender().dispatch(message);
    EXPECT_EQ(message.origin, &hub);
    EXPECT_EQ(message.channel, 3);
}
