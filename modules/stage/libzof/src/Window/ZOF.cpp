/*
 * Constructs and tears down the main window and keeps the static pointer to the latest one,
 * clearing it only if the dying window is still that one.
 */
#include <ZOF/Window/ZOF.h>

#include "Window/ZOF.h"

ZOF* ZOF::mInstance = nullptr;

ZOF::Implementation::Implementation(ZOF* window) : window(window) { }

ZOF::ZOF() : QMainWindow(nullptr), mImpl(new Implementation(this))
{
    mInstance = this;
    setCurrent(this);
    setObjectName(QStringLiteral("ZOF"));
    setWindowTitle(QStringLiteral("KIV"));
    mImpl->setup();
    resize(1000, 700);
}

ZOF::~ZOF()
{
    if (mInstance == this)
        mInstance = nullptr;
    forget(this);
    delete mImpl;
}

ZOF* ZOF::instance()
{
    return mInstance;
}
