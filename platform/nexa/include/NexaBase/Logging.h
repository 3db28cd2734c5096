#pragma once
// Logging of the core library: loggers, streams, handlers and levels.
#include "NexaBase/Logging/Handler.h"
#include "NexaBase/Logging/Level.h"
#include "NexaBase/Logging/Logger.h"
#include "NexaBase/Logging/LoggingManager.h"
#include "NexaBase/Logging/Message.h"
#include "NexaBase/Logging/Stream.h"
