#pragma once

#include <NexaBase/ExceptionBase.h>
#include <NexaBase/FailedException.h>
#include <NexaBase/OperationFailedException.h>
#include <NexaBase/OutOfBoundException.h>
#include <NexaBase/RuntimeException.h>
#include <NexaBase/WrongTypeException.h>
