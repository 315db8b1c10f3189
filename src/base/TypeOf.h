/*
 * Turns what the compiler and Boost.Describe know about a class into a `TypeTraits` of plain
 * function pointers that work on `void*`. `TypeOf` has `GatherTraits` build it and hands it to
 * `Detail::Learn` on the first call for a type. From then on `Type` can create, read, write and
 * call without knowing the class.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "base/Any.h"
#include "base/JsonMapping.h"
#include "base/Type.h"

namespace Base {

/// The run-time description of `T`: its factory, and what its BOOST_DESCRIBE_CLASS line lists. Listed fields can be
/// set from scene files. Listed member functions, which take nothing or one text, can be called by name.
template <class T>
Type TypeOf();

namespace Detail {

template <class T, class Member>
TypeTraits::Field DescribeField(Member) {
    using Field = std::remove_cvref_t<decltype(std::declval<T&>().*Member::pointer)>;
    static_assert(JsonMappable<Field>, "A described field needs a JSON form: describe its type, or leave it out.");
    return {Member::name,
            [](void* object, const JsonNode& node, JsonContext& context) {
                // `Member` carries the member pointer in its type, so the lambda captures nothing
                // and can become a plain function pointer.
                ReadJson(node, static_cast<T*>(object)->*Member::pointer, context);
            },
            [](const void* object, JsonContext& context) {
                return JsonMapping<Field>::Write(static_cast<const T*>(object)->*Member::pointer, context);
            }};
}

template <class T, class Member>
TypeTraits::Method DescribeMethod(Member) {
    using Pointer = std::remove_const_t<decltype(Member::pointer)>;
    // A pointer to a static member function is an ordinary function pointer, so not being a member
    // pointer marks a static one.
    return {Member::name, !std::is_member_pointer_v<Pointer>,
            []([[maybe_unused]] void* object, [[maybe_unused]] const std::string& argument) {
                // Static functions without arguments take this branch and ignore `object`. The
                // next one serves `void T::Reset()`, the last one `void T::SetName(const
                // std::string&)`.
                if constexpr (std::is_invocable_v<Pointer>) {
                    Member::pointer();
                } else if constexpr (std::is_invocable_v<Pointer, T&>) {
                    (static_cast<T*>(object)->*Member::pointer)();
                } else {
                    static_assert(std::is_invocable_v<Pointer, T&, const std::string&>,
                                  "A function that is called by name takes nothing, or one text.");
                    (static_cast<T*>(object)->*Member::pointer)(argument);
                }
            }};
}

template <class T>
TypeTraits GatherTraits() {
    using namespace boost::describe;
    TypeTraits traits;
    traits.isAbstract = std::is_abstract_v<T>;
    // An abstract class is not default constructible, so it gets neither a factory nor a JSON
    // form.
    if constexpr (std::is_default_constructible_v<T>) {
        traits.create = [] { return Any(std::make_shared<T>()); };
        if constexpr (JsonMappable<T>) traits.fromJson = [](const JsonNode& node) { return Any(FromJson<T>(node)); };
    }
    if constexpr (Described<T>) {
        // Learns the bases too. `Type::ReadField`, `WriteFields` and `Call` recurse into their
        // records, which would otherwise have no described members.
        boost::mp11::mp_for_each<describe_bases<T, mod_any_access>>(
            [](auto base) { TypeOf<typename decltype(base)::type>(); });
        ForEachMember<T, 0>([&](auto member) { traits.fields.push_back(DescribeField<T>(member)); });
        const auto addMethod = [&](auto member) { traits.methods.push_back(DescribeMethod<T>(member)); };
        ForEachMember<T, mod_function>(addMethod);
        ForEachMember<T, mod_function | mod_static>(addMethod);
    }
    return traits;
}

}  // namespace Detail

template <class T>
Type TypeOf() {
    // `typeid` drops const and references, so such a `T` would share the record of the plain type
    // but gather different traits.
    static_assert(std::same_as<T, std::remove_cvref_t<T>>, "Name the type without const and without a reference.");
    // The static runs the gathering once, even when several threads make the first call together.
    static const Type type = Detail::Learn(typeid(T), Detail::GatherTraits<T>());
    return type;
}

}  // namespace Base
