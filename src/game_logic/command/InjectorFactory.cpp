/*
 * Stores singletons by full type name and constructs objects on demand. `ToSingleton` goes through
 * `GetOrStore`, which keeps what it makes, while `GetInstance` by type searches the same map and
 * falls back to `CreateFromValue`, which keeps nothing. Both build through `Construct` inside
 * `MakeOrLog`, so a failed construction becomes a logged null instead of an exception.
 */
#include "game_logic/command/InjectorFactory.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "base/Immortal.h"
#include "game_logic/log/LoggerHelper.h"

namespace GameLogic {
namespace {

using Maker = Base::Delegate<Base::Any()>;
using Constructors = std::vector<Maker (*)(const Arguments&)>;

Constructors& ConstructorsOf(Base::Type type) {
    static Base::Immortal<std::unordered_map<Base::Type, Constructors>> constructors;
    return (*constructors)[type];
}

Base::Any Construct(Base::Type type, const Arguments& args) {
    // Added constructors count only when there are arguments. They are tried in the order of
    // adding: given two arguments, one that takes a single parameter yields an empty maker, and
    // the next is tried.
    if (args.empty()) return type.Create();
    for (const auto constructor : ConstructorsOf(type)) {
        if (const auto make = constructor(args)) return make();
    }
    throw std::invalid_argument(
        Base::Format("'{0}' has no constructor for these arguments: see InjectorFactory::AddConstructor.", type));
}

Base::Any MakeOrLog(const auto& make) {
    try {
        return make();
    } catch (...) {
        LoggerHelper::Exception(std::current_exception());
        return nullptr;
    }
}

// A null pointer means that there is no entry, while a pointer to a null value marks a singleton
// that could not be made.
const Base::Any* FindEntry(const std::string& fullName) {
    const auto& singletons = InjectorFactory::Singletons();
    const auto found = singletons.find(fullName);
    return found == singletons.end() ? nullptr : &found->second;
}

}  // namespace

InjectorFactory::SingletonMap& InjectorFactory::Singletons() {
    static Base::Immortal<SingletonMap> singletons;
    return *singletons;
}

Base::Any InjectorFactory::ToSingleton(const Base::Any& o, const Arguments& args) {
    if (o.IsNull()) throw std::invalid_argument("The object is null.");
    // An object passed in only lends its type: it is not stored itself.
    const auto type = o.Is<Base::Type>() ? o.Cast<Base::Type>() : o.GetType();
    return GetOrStore(type, [&] { return Construct(type, args); });
}

Base::Any InjectorFactory::GetInstance(Base::Type type) {
    if (!type) throw std::invalid_argument("The type is null.");
    // A null entry is returned as well, so a type whose singleton failed gets neither a derived
    // one nor a new object.
    if (const auto* entry = FindEntry(type.FullName())) return *entry;
    for (const auto& [name, singleton] : Singletons()) {
        if (!singleton.IsNull() && singleton.GetType().IsAssignableTo(type)) return singleton;
    }
    return CreateFromValue(type);
}

Base::Any InjectorFactory::GetInstance(const std::string& fullName) {
    const auto* entry = FindEntry(fullName);
    return entry ? *entry : Base::Any();
}

Base::Any InjectorFactory::CreateFromValue(Base::Type type, const Arguments& args) {
    return MakeOrLog([&] { return Construct(type, args); });
}

// A cast alone compares names, and would take an object of one class for another class of the same name.
void InjectorFactory::CheckAssignable(const Base::Any& object, Base::Type type) {
    if (object.IsNull() || object.GetType().IsAssignableTo(type)) return;
    throw Base::CastError(
        Base::Format("The singleton stored for '{0}' is of another class, '{1}'.", type, object.GetType()));
}

void InjectorFactory::AddConstructor(Base::Type type, Constructor constructor) {
    auto& constructors = ConstructorsOf(type);
    if (std::ranges::count(constructors, constructor) == 0) constructors.push_back(constructor);
}

Base::Any InjectorFactory::GetOrStore(Base::Type type, const Maker& make) {
    if (const auto* entry = FindEntry(type.FullName())) return *entry;
    auto singleton = MakeOrLog(make);
    // A null is stored too, so a failed singleton is not tried again while its entry stays.
    Singletons().insert_or_assign(type.FullName(), singleton);
    return singleton;
}

}  // namespace GameLogic
