#include "Toolkit/LargeStackThread.h"

#include <NexaBase/RuntimeException.h>

#include <cstring>
#include <exception>
#include <pthread.h>

namespace Talvo {

namespace {

// Lives on the caller's stack, which stays valid because run joins the thread before returning.
struct Job
{
    const std::function<void()>* work;
    std::exception_ptr failure;
};

void* runJob(void* arg)
{
    Job* job = static_cast<Job*>(arg);
    // An exception must not escape a pthread start routine, so it is captured here and rethrown on
    // the caller's thread by run.
    try {
        (*job->work)();
    } catch (...) {
        job->failure = std::current_exception();
    }
    return nullptr;
}

} // namespace

void LargeStackThread::run(const std::function<void()>& work)
{
    Job job{&work, nullptr};
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
        throw NexaBase::RuntimeException("No thread can be started to read this record");
    // A failed stack size skips pthread_create, and either code reaches the strerror message
    // below. The attributes are destroyed on both paths.
    int failed = pthread_attr_setstacksize(&attr, StackBytes);
    pthread_t thread;
    if (failed == 0)
        failed = pthread_create(&thread, &attr, &runJob, &job);
    pthread_attr_destroy(&attr);
    if (failed != 0)
        throw NexaBase::RuntimeException(
            std::string("No thread can be started to read this record: ") + std::strerror(failed));
    pthread_join(thread, nullptr);
    if (job.failure)
        std::rethrow_exception(job.failure);
}

} // namespace Talvo
