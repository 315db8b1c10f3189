#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/base/FrameworkManager.h"
#include "framework/log/Log.h"
#include "framework/utility/Assembly.h"
#include "platform/engine/Component.h"

namespace EngineFramework {

/// Brings one module into being. The entry object calls `OnInit` on the components that it lists, in their order, so a
/// component need not be awake for it.
class EngineFrameworkComponent : public Engine::Component {
protected:
    friend class GameEntry;

    virtual void OnInit() {}

    /// Null, after a fatal log line, when the module can not be had.
    template <class Module>
    static std::shared_ptr<Module> CreateModule(std::string_view failure) {
        auto module = Framework::FrameworkManager::CreateManager<Module>();
        if (!module) Framework::Log::Fatal(failure);
        return module;
    }

    /// A new object of the named class; null when that is no `Helper`.
    template <class Helper>
    static std::shared_ptr<Helper> CreateHelper(std::string_view typeName) {
        return CreateByName(typeName).Share<Helper>();
    }

    /// Likewise, but a class of the wrong kind throws `failure`.
    template <class Helper>
    static std::shared_ptr<Helper> CreateHelper(std::string_view typeName, const std::string& failure) {
        auto helper = CreateHelper<Helper>(typeName);
        if (!helper) throw Framework::FrameworkException(failure);
        return helper;
    }

private:
    static Base::Any CreateByName(std::string_view typeName) {
        const auto type = Framework::Utility::Assembly::GetType(typeName);
        if (!type) throw std::invalid_argument(Base::Format("There is no class '{0}'.", typeName));
        return type.Create();
    }
};

}  // namespace EngineFramework
