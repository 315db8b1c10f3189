/*
 * Sends requests through the HTTP thread that all clients share. `Stream` ties each transfer to
 * the client's group, and `Send` builds on it with a receiver that gathers the body on that thread
 * and posts the answer to the main thread. `Cancel` ends the group's transfers together.
 */
#include "platform/net/HttpClient.h"

#include <stdexcept>

#include "base/MainThread.h"
#include "platform/net/HttpLoop.h"
#include "platform/net/HttpTransfer.h"

namespace Platform::Net {
namespace {

class WholeBodyReceiver final : public IHttpReceiver {
public:
    using Completed = Base::Delegate<void(HttpResponse)>;

    explicit WholeBodyReceiver(Completed completed) : mCompleted(std::move(completed)) {}

    bool OnHead(const HttpHead& head) override {
        mResponse.status = head.status;
        if (!head.IsSuccess()) throw std::runtime_error(head.StatusError());
        // Refuses a declared length before any body is read. A missing one counts as 0, and
        // `OnBody` then keeps watch.
        CheckSize(head.contentLength.value_or(0));
        return true;
    }

    bool OnBody(Base::ByteSpan chunk) override {
        // Checked before the bytes are added, so the body never grows past 268,435,456 bytes.
        CheckSize(mResponse.body.size() + chunk.size());
        mResponse.body.insert(mResponse.body.end(), chunk.begin(), chunk.end());
        return true;
    }

    void OnEnd(const std::string& error) override {
        mResponse.error = error;
        // A part of a body is not handed on.
        if (!error.empty()) mResponse.body = {};
        Base::MainThread::Post([completed = std::move(mCompleted), response = std::move(mResponse)]() mutable {
            completed(std::move(response));
        });
    }

private:
    static void CheckSize(std::uint64_t size) {
        if (size > HttpClient::MaxWholeBodySize) throw std::length_error("The answer is too large.");
    }

    Completed mCompleted;
    HttpResponse mResponse;
};

}  // namespace

HttpClient::HttpClient() : mGroup(std::make_shared<HttpTransferGroup>()) {}

HttpClient::~HttpClient() {
    Cancel();
}

void HttpClient::Send(HttpRequest request, Base::Delegate<void(HttpResponse)> completed) {
    // The answer may be waiting in the main thread's queue when the client is cancelled.
    auto unlessCancelled = [group = mGroup, round = mGroup->Round(),
                            callback = std::move(completed)](HttpResponse response) {
        if (callback && group->Round() == round) callback(std::move(response));
    };
    Stream(std::move(request), std::make_shared<WholeBodyReceiver>(std::move(unlessCancelled)));
}

void HttpClient::Stream(HttpRequest request, std::shared_ptr<IHttpReceiver> receiver) {
    if (!receiver) throw Base::NullError("The receiver is null.");
    HttpLoop::Instance().Start(std::make_unique<HttpTransfer>(std::move(request), mGroup, std::move(receiver)));
}

void HttpClient::Cancel() {
    // The loop may be asleep and must wake to remove the cancelled transfers.
    if (mGroup->Cancel()) HttpLoop::Instance().Wake();
}

}  // namespace Platform::Net
