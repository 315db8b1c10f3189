#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "base/Delegate.h"
#include "base/TypeOf.h"
#include "game_logic/command/Arguments.h"

namespace GameLogic {

/// The play logic's singletons, and its factory of objects by type. What can not be made is logged and gives null.
/// A form with a type argument throws `Base::CastError` when it finds an object of another type. Main thread only.
class InjectorFactory {
public:
    /// By the full name of the type, in the order of storing. A singleton that could not be made is a null entry.
    using SingletonMap = tsl::ordered_map<std::string, Base::Any>;

    InjectorFactory() = delete;

    static SingletonMap& Singletons();

    /// The singleton of a type, or of an object's type. Only the first call makes it, and only that uses `args`.
    static Base::Any ToSingleton(const Base::Any& o, const Arguments& args = {});
    template <class T>
    static std::shared_ptr<T> ToSingleton(const Arguments& args = {}) {
        return Take<T>(ToSingleton(Base::TypeOf<T>(), args));
    }
    /// With typed arguments, which need no `AddConstructor`: `ToSingleton<Table>(4, "east")`.
    template <class T, class... Args>
        requires(sizeof...(Args) > 0 && std::constructible_from<T, Args...>)
    static std::shared_ptr<T> ToSingleton(Args&&... args) {
        return Take<T>(GetOrStore(Base::TypeOf<T>(), [&] { return std::make_shared<T>(std::forward<Args>(args)...); }));
    }

    /// The type's singleton, or else the first singleton that derives from it, or else a new object that is not stored.
    static Base::Any GetInstance(Base::Type type);
    template <class T>
    static std::shared_ptr<T> GetInstance() {
        return Take<T>(GetInstance(Base::TypeOf<T>()));
    }
    /// Never makes anything.
    static Base::Any GetInstance(const std::string& fullName);

    /// A new object, from the constructor without arguments or from the first added one that `args` fit.
    static Base::Any CreateFromValue(Base::Type type, const Arguments& args = {});

    /// Lets the forms that take `Arguments` use the constructor `T(Parameters...)`.
    template <class T, class... Parameters>
    static void AddConstructor() {
        AddConstructor(Base::TypeOf<T>(), [](const Arguments& args) -> Maker {
            if (args.size() != sizeof...(Parameters)) return nullptr;
            return Bind<T, std::decay_t<Parameters>...>(args, std::index_sequence_for<Parameters...>());
        });
    }

private:
    using Maker = Base::Delegate<Base::Any()>;
    /// Gives nothing when the arguments do not fit.
    using Constructor = Maker (*)(const Arguments& args);

    template <class T, class... Parameters, std::size_t... Indices>
    static Maker Bind(const Arguments& args, std::index_sequence<Indices...>) {
        try {
            return [... values = args[Indices].Cast<Parameters>()] { return std::make_shared<T>(values...); };
        } catch (const Base::CastError&) {
            return nullptr;
        }
    }

    template <class T>
    static std::shared_ptr<T> Take(const Base::Any& object) {
        CheckAssignable(object, Base::TypeOf<T>());
        return object.Share<T>();
    }

    static void CheckAssignable(const Base::Any& object, Base::Type type);
    static void AddConstructor(Base::Type type, Constructor constructor);
    static Base::Any GetOrStore(Base::Type type, const Maker& make);
};

}  // namespace GameLogic
