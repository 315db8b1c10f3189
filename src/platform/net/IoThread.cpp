/*
 * Starts a thread that blocks three signals before its work begins, which leaves SIGINT and
 * SIGTERM to other threads.
 */
#include "platform/net/IoThread.h"

#include <csignal>

#include <pthread.h>

namespace Platform::Net {

std::thread StartIoThread(const char* name, Base::Action run) {
    return std::thread([name, work = std::move(run)] {
        sigset_t signals;
        sigemptyset(&signals);
        for (const int number : {SIGPIPE, SIGINT, SIGTERM}) sigaddset(&signals, number);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        // The name is held as a bare pointer, so it must still be valid here.
        pthread_setname_np(pthread_self(), name);
        work();
    });
}

}  // namespace Platform::Net
