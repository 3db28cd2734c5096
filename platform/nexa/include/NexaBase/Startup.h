#pragma once
#include <iosfwd>

// The core library's four start-up entries, called in this order by the
// start-up program; each returns 0 to go on.
extern "C" {
int talvo_startup(int argc, char** argv, std::ostream* out, std::ostream* err);
int talvo_init(void);
int talvo_run(void);
int talvo_teardown(void);
}
