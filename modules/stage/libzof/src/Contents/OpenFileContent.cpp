#include "OpenFileContent.h"

OpenFileContent::~OpenFileContent() = default;
