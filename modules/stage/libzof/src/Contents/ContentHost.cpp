/*
 * Holds one process-wide current host in a static pointer; a host clears it when destroyed, and
 * history() reads that host's recent files.
 */
#include <ZOF/Contents/ContentHost.h>

ContentHost* ContentHost::mCurrent = nullptr;

ContentHost::~ContentHost()
{
    forget(this);
}

ContentHost* ContentHost::current()
{
    return mCurrent;
}

History* ContentHost::history()
{
    return mCurrent ? mCurrent->recentFiles() : nullptr;
}

void ContentHost::setCurrent(ContentHost* host)
{
    mCurrent = host;
}

void ContentHost::forget(ContentHost* host)
{
    if (mCurrent == host)
        mCurrent = nullptr;
}
