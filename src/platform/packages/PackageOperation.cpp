#include "platform/packages/PackageOperation.h"

#include "base/MainThread.h"

namespace Platform::Packages {
namespace {

class SmallFileReceiver final : public Net::IHttpReceiver {
public:
    using Received = Base::Delegate<void(const Base::Bytes& file, const std::string& error)>;

    SmallFileReceiver(std::size_t maxSize, Received received) : mMaxSize(maxSize), mReceived(std::move(received)) {}

    bool OnHead(const Net::HttpHead& head) override {
        if (!head.IsSuccess()) throw std::runtime_error(head.StatusError());
        return true;
    }

    bool OnBody(Base::ByteSpan chunk) override {
        if (chunk.size() > mMaxSize - mFile.size()) throw std::length_error("The server's answer is too long.");
        mFile.insert(mFile.end(), chunk.begin(), chunk.end());
        return true;
    }

    void OnEnd(const std::string& error) override {
        Base::MainThread::Post(
            [received = std::move(mReceived), file = std::move(mFile), error] { received(file, error); });
    }

private:
    std::size_t mMaxSize;
    Received mReceived;
    Base::Bytes mFile;
};

}  // namespace

void PackageOperation::Run(const Base::Delegate<std::string()>& work) {
    std::string failure;
    try {
        mVersion = work();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Begin();
    Base::MainThread::Post({this, [this, failure] { Finish(failure); }});
}

void PackageOperation::Fetch(Request request, std::size_t attempt) {
    Begin();
    const auto received = [this, request, attempt](const Base::Bytes& file, const std::string& error) {
        if (error.empty()) return FinishAfter([&] { mVersion = request.accept(file); });
        if (attempt == 0 && request.urls[0] != request.urls[1]) return Fetch(request, 1);
        Finish(error);
    };
    mHttp.Stream({.url = request.urls[attempt], .stallTimeout = request.stallTimeout},
                 std::make_shared<SmallFileReceiver>(request.maxSize, SmallFileReceiver::Received(this, received)));
}

void PackageOperation::Abandon() {
    mHttp.Cancel();
    Operation::Abandon();
}

}  // namespace Platform::Packages
