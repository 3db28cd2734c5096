#pragma once

// Every QtGui header, and through QtWidgets' own global header every widget
// header, includes this one first. A target that builds on Qt Core only puts
// this folder before Qt's (talvo_qt_core_only), so that such an include stops
// its build here instead of compiling against headers it does not link.
#error "This target builds on Qt Core only: no QtGui or QtWidgets header here."
