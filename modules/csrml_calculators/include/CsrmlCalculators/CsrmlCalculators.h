#pragma once

// The CSRML calculators module ties the chemistry library to the CSRML
// object model: it registers the calculators "CalcFingerprint" and "CalcJOV"
// with the property manager and the record provider of CSRML files (the suffixes
// of CSRML/FileTypes.h: csrml and xml) with Talvo::Source.

namespace Talvo {

// Registers both calculators and the record provider. The module calls it
// from its init(); programs and tests that use the calculators without the
// core library call it themselves. Calls after the first do nothing.
void registerCsrmlCalculators();

} // namespace Talvo
