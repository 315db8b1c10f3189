#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Base {

/// An untyped value: user data, a sender, a mapper key. Copies refer to the same thing. It holds
/// - nothing;
/// - a copy of a value, equal to other values of exactly its type by their `==` (every kind of text is a std::string);
/// - an object that it shares, given as std::shared_ptr, equal only to itself;
/// - an object that it only watches, given as a pointer or a `Ref`, which reads as null once that object is gone.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}

    template <class T, class Plain = std::decay_t<T>>
        requires(!std::same_as<Plain, Any> && !std::is_null_pointer_v<Plain>)
    Any(T&& value) {
        if constexpr (std::convertible_to<T, std::string_view> && !std::same_as<Plain, std::string>) {
            if constexpr (std::is_pointer_v<std::remove_reference_t<T>>) {
                if (!value) return;
            }
            Box(std::string(std::string_view(value)));
        } else if constexpr (Detail::IsShared<Plain>) {
            Point(value.get());
            if (value) mShared = std::forward<T>(value);
        } else if constexpr (Detail::IsRef<Plain>) {
            Watch(value.Get());
        } else if constexpr (std::is_pointer_v<Plain>) {
            Watch(value);
        } else {
            static_assert(!std::derived_from<Plain, Object>, "Pass an object by pointer, Ref or shared_ptr.");
            if constexpr (std::same_as<Plain, Type>) {
                if (!value) return;
            }
            Box(Plain(std::forward<T>(value)));
        }
    }

    Any(const Any&) = default;
    Any(Any&& other) noexcept { Swap(other); }
    Any& operator=(Any other) noexcept {
        Swap(other);
        return *this;
    }

    bool IsNull() const { return !mAddress || mWatched.HasEnded(); }
    /// The most derived type of what is held; none for null.
    Type GetType() const { return IsNull() ? Type() : Type::From(*mInfo); }

    /// What is held, when it is a `T` or derives from one; otherwise null. The pointer is for immediate use.
    template <class T>
    T* As() const {
        return IsNull() ? nullptr : static_cast<T*>(Detail::Upcast(mAddress, *mInfo, typeid(T)));
    }

    template <class T>
    bool Is() const {
        return As<T>() != nullptr;
    }

    /// Like `As`, for keeping.
    template <class T>
    std::shared_ptr<T> Share() const {
        T* held = As<T>();
        if (!held) return nullptr;
        return mShared ? std::shared_ptr<T>(mShared, held) : std::shared_ptr<T>(mWatched.Lock(), held);
    }

    /// The checked way back to a value, shared_ptr, `Ref` or pointer. Null becomes a null pointer of any kind; every
    /// other mismatch throws `CastError`.
    template <class T>
    T Cast() const {
        if constexpr (std::same_as<T, Any>) {
            return *this;
        } else if constexpr (Detail::IsShared<T>) {
            return Cast<typename T::element_type*>() ? Share<typename T::element_type>() : nullptr;
        } else if constexpr (Detail::IsRef<T>) {
            return Cast<typename T::Target*>();
        } else if constexpr (std::is_pointer_v<T>) {
            using Target = std::remove_pointer_t<T>;
            T held = As<Target>();
            if (!held && !IsNull()) FailCast(typeid(Target));
            return held;
        } else {
            const T* held = As<T>();
            if (!held) FailCast(typeid(T));
            return *held;
        }
    }

    /// The value's text form, the object's `ToString()`, or else the full name of its type. Empty for null.
    std::string ToString() const { return ToFormatArgument().ToString(); }
    FormatArgument ToFormatArgument() const;
    /// The JSON form of a mappable value or the described fields of an object.
    JsonNode ToJson() const;

    /// Equality and hash stay as they were when a watched object goes, so such a key can still be erased.
    bool operator==(const Any& other) const;
    std::size_t Hash() const;

private:
    [[noreturn]] static void FailJson(const std::type_info& type);

    struct ValueOperations {
        bool (*equal)(const void* a, const void* b);
        std::size_t (*hash)(const void* value);
        FormatArgument (*format)(const void* value);
        JsonNode (*toJson)(const void* value);
    };

    template <class T>
    static constexpr ValueOperations OperationsOf{
        [](const void* a, const void* b) {
            if constexpr (Detail::IsComparable<T>()) {
                return static_cast<bool>(*static_cast<const T*>(a) == *static_cast<const T*>(b));
            } else {
                return a == b;
            }
        },
        []([[maybe_unused]] const void* value) -> std::size_t {
            if constexpr (std::is_default_constructible_v<std::hash<T>>) {
                return std::hash<T>()(*static_cast<const T*>(value));
            } else {
                return typeid(T).hash_code();
            }
        },
        [](const void* value) { return FormatArgument::Of(*static_cast<const T*>(value)); },
        []([[maybe_unused]] const void* value) -> JsonNode {
            if constexpr (JsonMappable<T>) {
                return Base::ToJson(*static_cast<const T*>(value));
            } else {
                FailJson(typeid(T));
            }
        }};

    template <class T>
    void Box(T value) {
        auto box = std::make_shared<T>(std::move(value));
        mAddress = box.get();
        mInfo = &typeid(T);
        mOperations = &OperationsOf<T>;
        mShared = std::move(box);
    }

    template <class T>
    void Point(const T* object) {
        if (!object) return;
        if constexpr (std::is_polymorphic_v<T>) {
            mAddress = const_cast<void*>(dynamic_cast<const void*>(object));
        } else {
            mAddress = const_cast<T*>(object);
        }
        mInfo = &typeid(*object);
    }

    template <class T>
    void Watch(const T* object) {
        static_assert(std::derived_from<T, Object>, "Only a Base::Object can be watched; pass a value or shared_ptr.");
        Point(object);
        if (object) mWatched = Lifetime(*object);
    }

    void Swap(Any& other) noexcept;
    [[noreturn]] void FailCast(const std::type_info& wanted) const;

    void* mAddress = nullptr;
    const std::type_info* mInfo = nullptr;
    const ValueOperations* mOperations = nullptr;  // Null for objects.
    std::shared_ptr<const void> mShared;
    Lifetime mWatched;
};

/// Composite formatting, for arguments whose number is known only at run time.
std::string Format(std::string_view format, const std::vector<Any>& arguments);

}  // namespace Base

template <>
struct std::hash<Base::Any> {
    std::size_t operator()(const Base::Any& value) const { return value.Hash(); }
};
