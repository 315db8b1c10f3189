#include "platform/android/Object.h"

#include "base/Immortal.h"
#include "platform/android/DesktopClasses.h"

namespace Platform::Android {

std::shared_ptr<Object> Object::Create(std::string_view className, const Arguments& arguments) {
    auto object = CreateDesktopObject(className, arguments);
    if (!object) throw std::invalid_argument(Base::Format("There is no Android class '{0}'.", className));
    object->mClassName = className;
    return object;
}

Base::Any Object::CallStatic(std::string_view className, std::string_view method, const Arguments& arguments) {
    return Create(className)->Call(method, arguments);
}

Base::Multicast<void(std::string_view, const Arguments&)>& Object::Called() {
    static Base::Immortal<Base::Multicast<void(std::string_view, const Arguments&)>> listeners;
    return *listeners;
}

Base::Any Object::Call(std::string_view method, const Arguments& arguments) {
    const auto found = mMethods.find(method);
    if (found == mMethods.end()) {
        throw std::invalid_argument(Base::Format("The Android class '{0}' has no method '{1}'.", mClassName, method));
    }
    Called()(method, arguments);
    return found->second(arguments);
}

}  // namespace Platform::Android
