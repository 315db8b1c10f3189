#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/Multicast.h"

namespace Platform::Android {

using Arguments = std::vector<Base::Any>;

/// An object of an Android class, reached by class and method name. Arguments and results are texts, numbers and other
/// such objects. A class or method that does not exist throws std::invalid_argument. This is the seam that a build for
/// a phone fills; on a desktop the classes of DesktopClasses.h answer. Main thread only.
class Object : public virtual Base::Object {
public:
    static std::shared_ptr<Object> Create(std::string_view className, const Arguments& arguments = {});
    static Base::Any CallStatic(std::string_view className, std::string_view method, const Arguments& arguments = {});

    /// Raised for each call on any object, with the method's name.
    static Base::Multicast<void(std::string_view method, const Arguments& arguments)>& Called();

    Base::Any Call(std::string_view method, const Arguments& arguments = {});

protected:
    using Method = Base::Delegate<Base::Any(const Arguments&)>;

    /// `method` returns a value or nothing.
    template <class Function>
    void Define(std::string name, Function method) {
        mMethods.emplace(std::move(name), [method](const Arguments& arguments) -> Base::Any {
            if constexpr (std::is_void_v<decltype(method(arguments))>) {
                method(arguments);
                return {};
            } else {
                return method(arguments);
            }
        });
    }

private:
    std::string mClassName;
    std::map<std::string, Method, std::less<>> mMethods;
};

}  // namespace Platform::Android
