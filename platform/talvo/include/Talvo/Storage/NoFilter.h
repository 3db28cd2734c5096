#pragma once

#include <Talvo/Storage/Filter.h>

namespace Talvo {
namespace Storage {

// Removes the filtered view: the source shows all its records again.
class NoFilter : public Filter
{
public:
    ~NoFilter() override;
    void exec() override;
    bool apply(unsigned int) override { return true; }
};

} // namespace Storage
} // namespace Talvo
