#pragma once
// Log levels: a message passes a logger or handler whose level is at most
// the message's level. 0 means "not set" (a logger inherits its parent's).
namespace NexaBase {
namespace Logging {

enum Level : unsigned { NOTSET = 0, DEBUG = 10, INFO = 20, WARNING = 30, ERROR = 40, FAILURE = 50 };

} // namespace Logging
} // namespace NexaBase
