/*
 * Defines the OpenFileContent destructor out of line, with default behaviour.
 */
#include <ZOF/Contents/OpenFileContent.h>

OpenFileContent::~OpenFileContent() = default;
