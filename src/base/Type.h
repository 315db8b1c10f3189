#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Base {

class Any;
class JsonContext;
class JsonNode;
class Type;

namespace Detail {

struct TypeRecord;

/// What only the compiler knows about a type. `TypeOf` gathers it.
struct TypeTraits {
    struct Field {
        std::string_view name;
        void (*read)(void* object, const JsonNode& node, JsonContext& context);
        JsonNode (*write)(const void* object, JsonContext& context);
    };
    struct Method {
        std::string_view name;
        bool isStatic;
        void (*call)(void* object, const std::string& argument);
    };

    bool isAbstract = false;
    Any (*create)() = nullptr;
    Any (*fromJson)(const JsonNode& node) = nullptr;
    std::vector<Field> fields;  // Its own; those of its bases are theirs.
    std::vector<Method> methods;
};

Type Learn(const std::type_info& type, TypeTraits traits);

}  // namespace Detail

/// A type at run time, or none. Get one with `TypeOf<T>()` (base/TypeOf.h), `Object::GetType` or `TypeRegistry::Find`.
/// Names and bases are known for every type; the factory and the described members once `TypeOf<T>()` has been
/// called, which registering does. Asking a null type anything throws `NullError`. Any thread.
class Type {
public:
    Type() = default;
    Type(std::nullptr_t) {}
    static Type From(const std::type_info& type);

    explicit operator bool() const { return mRecord != nullptr; }
    bool operator==(const Type&) const = default;

    /// "Framework.Event.EventManager"
    const std::string& FullName() const;
    /// "EventManager"
    std::string_view Name() const;
    /// "Framework.Event"
    std::string_view Namespace() const;
    std::string ToString() const { return mRecord ? FullName() : std::string(); }
    /// Positive, distinct for each type, and fixed for this run only.
    int Id() const;
    const std::type_info& Info() const;

    bool IsClass() const;
    bool IsAbstract() const;
    /// An abstract class whose name is an "I" and another capital.
    bool IsInterface() const;
    /// The direct public bases.
    const std::vector<Type>& Bases() const;
    /// Whether this is `other` or derives from it publicly.
    bool IsAssignableTo(Type other) const;

    bool CanCreate() const;
    /// A new shared object from the constructor without arguments. Throws std::invalid_argument when there is none,
    /// also for the null type.
    Any Create() const;
    /// A new value read from JSON. Throws `FormatError`, or std::invalid_argument for a type that JSON can not give.
    Any FromJson(const JsonNode& node) const;

    // `object` is the address of an object of exactly this type, as dynamic_cast<void*> gives it. Members of the
    // bases count too.

    /// Reads `value` into the described field of that name, and returns whether there is one.
    bool ReadField(void* object, std::string_view name, const JsonNode& value, JsonContext& context) const;
    /// Every described field, as a JSON object.
    JsonNode WriteFields(const void* object, JsonContext& context) const;
    /// Calls the described member function of that name, which takes nothing or one text, and returns whether there
    /// is one. With a null `object`, only static ones are found.
    bool Call(void* object, std::string_view name, const std::string& argument = {}) const;

private:
    friend Type Detail::Learn(const std::type_info&, Detail::TypeTraits);

    explicit Type(Detail::TypeRecord* record) : mRecord(record) {}
    const Detail::TypeRecord& Record() const;
    const Detail::TypeTraits& Traits() const;

    Detail::TypeRecord* mRecord = nullptr;
};

namespace Detail {

/// The address of the `to` part of an object whose exact type is `from`, or null when it has none.
void* Upcast(void* object, const std::type_info& from, const std::type_info& to);

}  // namespace Detail
}  // namespace Base

template <>
struct std::hash<Base::Type> {
    std::size_t operator()(Base::Type type) const { return type ? static_cast<std::size_t>(type.Id()) : 0; }
};
