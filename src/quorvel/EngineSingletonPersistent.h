#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Quorvel {

namespace Detail {

Base::Ref<Engine::Component> AdoptOrHost(Base::Type type, const std::vector<Base::Ref<Engine::Component>>& placed);
void LogWithTime(std::string_view format, Base::Type type);

}  // namespace Detail

/// The base of a component of which there is one. Main thread only.
template <class T>
class EngineSingletonPersistent : public Engine::Component {
public:
    /// The one that a loaded scene has, or else a new one on an object that survives scene loads.
    static Base::Ref<T> Instance() {
        if (!sInstance) {
            const auto placed = Engine::SceneObject::FindAll<T>();
            sInstance = Detail::AdoptOrHost(Base::TypeOf<T>(), {placed.begin(), placed.end()}).template As<T>();
        }
        return sInstance;
    }

protected:
    /// Runs when the component wakes.
    virtual void Initialize() {}

    void OnWake() override { Initialize(); }
    void OnDisable() override { Detail::LogWithTime("{0} is disabled {1}", Base::TypeOf<T>()); }
    void OnDestroy() override {
        Detail::LogWithTime("{0} is destroied {1}", Base::TypeOf<T>());
        sInstance = nullptr;
    }

private:
    static inline Base::Ref<T> sInstance;
};

}  // namespace Quorvel
