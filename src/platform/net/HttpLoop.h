#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpTransfer.h"

namespace Platform::Net {

/// The thread that drives every HTTP transfer, from the first one until the process exits. Private to this library.
class HttpLoop {
public:
    static HttpLoop& Instance();

    HttpLoop();

    /// Any thread.
    void Start(std::unique_ptr<HttpTransfer> transfer);
    /// Makes the loop look for cancelled transfers. Any thread.
    void Wake();

private:
    void Run();
    void Stop();
    /// Returns false when the loop is to end.
    bool TakeStarted();
    void EndFinished();
    void EndCancelledAndStalled();
    void Wait();
    std::unique_ptr<HttpTransfer> Remove(CURL* handle);

    std::mutex mMutex;  // Guards the next two.
    std::vector<std::unique_ptr<HttpTransfer>> mStarted;
    bool mIsStopping = false;

    CURLM* mMulti = nullptr;
    std::map<CURL*, std::unique_ptr<HttpTransfer>> mRunning;
    std::thread mThread;
};

}  // namespace Platform::Net
