#include "ReplaceContent.h"

ReplaceContent::~ReplaceContent() = default;
