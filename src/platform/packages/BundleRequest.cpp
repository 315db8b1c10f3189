#include "platform/packages/BundleRequest.h"

#include <future>

#include "base/MainThread.h"
#include "platform/packages/Worker.h"

namespace Platform::Packages {

std::shared_ptr<BundleRequest> BundleRequest::LoadFromFile(std::filesystem::path path, std::uint32_t crc,
                                                           std::uint64_t offset) {
    return Start([file = std::move(path), crc, offset] { return Bundle::LoadFromFile(file, crc, offset); });
}

std::shared_ptr<BundleRequest> BundleRequest::LoadFromStream(std::shared_ptr<FileStream> stream, std::uint32_t crc) {
    if (!stream) throw Base::NullError("The stream is null.");
    return Start([source = std::move(stream), crc] { return Bundle::LoadFromStream(*source, crc); });
}

std::shared_ptr<BundleRequest> BundleRequest::Start(Reader read) {
    const auto request = std::make_shared<BundleRequest>();
    request->Begin();
    const auto job = std::make_shared<std::packaged_task<std::shared_ptr<const Bundle>()>>(std::move(read));
    const Base::Action deliver(request.get(), [self = request.get(), result = job->get_future().share()] {
        self->FinishAfter([&] { self->mResult = result.get(); });
    });
    Worker::Loads().Post([job, deliver] {
        (*job)();
        Base::MainThread::Post(deliver);
    });
    return request;
}

}  // namespace Platform::Packages
