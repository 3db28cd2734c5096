/*
 * Defines the ReplaceContent destructor out of line, with default behaviour.
 */
#include <ZOF/Contents/ReplaceContent.h>

ReplaceContent::~ReplaceContent() = default;
