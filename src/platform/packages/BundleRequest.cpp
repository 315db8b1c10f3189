#include "platform/packages/BundleRequest.h"

#include <exception>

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
    struct Outcome {
        std::shared_ptr<const Bundle> bundle;
        std::exception_ptr error;
    };
    const auto request = std::make_shared<BundleRequest>();
    request->Begin();
    // Taken out whole on the main thread, so that no share of the bundle is left to the worker's timing and
    // `UnloadUnusedAssets` frees it as soon as nothing else holds it.
    const auto outcome = std::make_shared<Outcome>();
    const Base::Action deliver(request.get(), [self = request.get(), outcome] {
        self->FinishAfter([&] {
            auto [bundle, error] = std::exchange(*outcome, {});
            if (error) std::rethrow_exception(error);
            self->mResult = std::move(bundle);
        });
    });
    Worker::Loads().Post([reader = std::move(read), outcome, deliver] {
        try {
            outcome->bundle = reader();
        } catch (...) {
            outcome->error = std::current_exception();
        }
        Base::MainThread::Post(deliver);
    });
    return request;
}

}  // namespace Platform::Packages
