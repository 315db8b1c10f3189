/*
 * Runs all transfers on one thread around a single libcurl multi handle. Other threads only append
 * to `mStarted` under the mutex and wake the loop, while `mRunning` belongs to the thread alone.
 * Each round takes new transfers, lets libcurl work, ends what is finished, cancelled or stalled,
 * and sleeps.
 */
#include "platform/net/HttpLoop.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/Immortal.h"
#include "platform/net/IoThread.h"

namespace Platform::Net {
namespace {

constexpr long MaxIdleConnections = 32;
// As 600,000 milliseconds this fits the `int` that the poll takes.
constexpr std::chrono::minutes LongestSleep(10);

}  // namespace

HttpLoop& HttpLoop::Instance() {
    static Base::Immortal<HttpLoop> loop;
    return *loop;
}

HttpLoop::HttpLoop() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) mMulti = curl_multi_init();
    if (!mMulti) throw std::runtime_error("The HTTP library can not be started.");
    curl_multi_setopt(mMulti, CURLMOPT_MAXCONNECTS, MaxIdleConnections);
    mThread = StartIoThread("http", [this] { Run(); });
    // Registered after the TLS library's own handler, so that it runs before that.
    std::atexit([] { Instance().Stop(); });
}

void HttpLoop::Start(std::unique_ptr<HttpTransfer> transfer) {
    {
        const std::scoped_lock lock(mMutex);
        mStarted.push_back(std::move(transfer));
    }
    Wake();
}

void HttpLoop::Wake() {
    const std::scoped_lock lock(mMutex);
    // Once stopping, the thread may already have freed the handle.
    if (!mIsStopping) curl_multi_wakeup(mMulti);
}

// The wakeup happens under the lock, so the thread can not see the flag and free the handle first.
// The join comes after it, since `TakeStarted` needs the same lock.
void HttpLoop::Stop() {
    {
        const std::scoped_lock lock(mMutex);
        mIsStopping = true;
        curl_multi_wakeup(mMulti);
    }
    mThread.join();
}

void HttpLoop::Run() {
    while (TakeStarted()) {
        int running = 0;
        curl_multi_perform(mMulti, &running);
        EndFinished();
        EndCancelledAndStalled();
        Wait();
    }
    while (!mRunning.empty()) Remove(mRunning.begin()->first);
    curl_multi_cleanup(mMulti);
}

bool HttpLoop::TakeStarted() {
    std::unique_lock lock(mMutex);
    if (mIsStopping) return false;
    auto started = std::exchange(mStarted, {});
    // Released before `Prepare` and `End`, as a receiver may start another transfer, which takes
    // this lock.
    lock.unlock();

    for (auto& transfer : started) {
        if (transfer->IsCancelled()) continue;
        try {
            transfer->Prepare();
        } catch (const std::exception& error) {
            transfer->End(error.what());
            continue;
        }
        CURL* handle = transfer->Handle();
        if (const auto result = curl_multi_add_handle(mMulti, handle); result != CURLM_OK) {
            transfer->End(curl_multi_strerror(result));
        } else {
            mRunning.emplace(handle, std::move(transfer));
        }
    }
    return true;
}

void HttpLoop::EndFinished() {
    int left = 0;
    while (const auto* message = curl_multi_info_read(mMulti, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto result = message->data.result;  // Removing frees the message.
        Remove(message->easy_handle)->Finish(result);
    }
}

void HttpLoop::EndCancelledAndStalled() {
    const auto now = HttpTransfer::Clock::now();
    for (auto next = mRunning.begin(); next != mRunning.end();) {
        // Steps on first, because `Remove` takes the current entry out of the map.
        const auto& [handle, transfer] = *next++;
        if (transfer->IsCancelled() || transfer->StallDeadline() <= now) Remove(handle)->End("The transfer timed out.");
    }
}

void HttpLoop::Wait() {
    const auto now = HttpTransfer::Clock::now();
    auto until = now + LongestSleep;
    // Finds the nearest deadline: 3 and 8 seconds away give 3. One already past gives no sleep.
    for (const auto& [handle, transfer] : mRunning) until = std::clamp(transfer->StallDeadline(), now, until);
    // Rounded up, since waking just short of a deadline would only cause another round.
    const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(until - now);
    curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(sleep.count()), nullptr);
}

// The handle must be in `mRunning`. The caller gets the transfer, and dropping the result destroys
// it after libcurl has let go.
std::unique_ptr<HttpTransfer> HttpLoop::Remove(CURL* handle) {
    curl_multi_remove_handle(mMulti, handle);
    return std::move(mRunning.extract(handle).mapped());
}

}  // namespace Platform::Net
