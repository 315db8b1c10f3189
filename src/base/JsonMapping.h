#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include "base/Enum.h"
#include "base/Errors.h"
#include "base/JsonNode.h"
#include "base/Ref.h"

// Reads and writes C++ values as JSON. A struct joins with one line beside it:
//
//     struct StopInfo { std::int64_t start = 0; std::string notice; };
//     BOOST_DESCRIBE_STRUCT(StopInfo, (), (start, notice))
//
// A missing or null member keeps its default. Another type joins by specialising `JsonMapping`.
namespace Base {

/// How one document treats what is not plain data. Scene files override it.
class JsonContext {
public:
    virtual ~JsonContext() = default;

    /// Whether a member that names no field is an error rather than ignored.
    virtual bool IsStrict() const { return false; }
    /// The object that `node` refers to, which the caller then casts to `wanted`.
    virtual std::shared_ptr<Object> ReadReference(const JsonNode& node, const std::type_info& wanted);
    virtual JsonNode WriteReference(const std::shared_ptr<Object>& target);
};

/// For files that people write, where a misspelt member should be pointed out.
class StrictJsonContext : public JsonContext {
public:
    bool IsStrict() const override { return true; }
};

/// A specialisation has `static void Read(const JsonNode&, T&, JsonContext&)`, which never gets a null node, and
/// `static JsonNode Write(const T&, JsonContext&)`.
template <class T>
struct JsonMapping;

template <class T>
concept JsonMappable = requires { sizeof(JsonMapping<T>); };

/// Reads over what `value` holds. Throws `FormatError` that names the member at fault.
template <JsonMappable T>
void ReadJson(const JsonNode& node, T& value, JsonContext& context) {
    if (!node.IsNull()) JsonMapping<T>::Read(node, value, context);
}

template <JsonMappable T>
T FromJson(const JsonNode& node, JsonContext&& context = {}) {
    T value{};
    ReadJson(node, value, context);
    return value;
}

template <JsonMappable T>
JsonNode ToJson(const T& value, JsonContext&& context = {}) {
    return JsonMapping<T>::Write(value, context);
}

namespace Detail {

template <class T>
inline constexpr bool IsShared = false;
template <class T>
inline constexpr bool IsShared<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

/// The standard containers claim an `==` whatever their elements have.
template <class T>
constexpr bool IsComparable() {
    if constexpr (requires { typename T::second_type; }) {
        return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
    } else if constexpr (std::ranges::range<T> && !std::same_as<T, std::filesystem::path>) {
        return std::equality_comparable<T> && IsComparable<std::ranges::range_value_t<T>>();
    } else {
        return std::equality_comparable<T>;
    }
}

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T, unsigned Modifiers, class Visit>
void ForEachMember(Visit visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_any_access | Modifiers>>(visit);
}

template <class T>
void ReadMember(std::string_view name, const JsonNode& node, T& value, JsonContext& context) {
    try {
        ReadJson(node, value, context);
    } catch (const FormatError& error) {
        throw FormatError("'" + std::string(name) + "': " + error.what());
    }
}

[[noreturn]] void FailReference(const Object& found, const std::type_info& wanted);

template <class T>
std::shared_ptr<T> ReadReference(const JsonNode& node, JsonContext& context) {
    const auto found = context.ReadReference(node, typeid(T));
    auto target = std::dynamic_pointer_cast<T>(found);
    if (found && !target) FailReference(*found, typeid(T));
    return target;
}

}  // namespace Detail

template <>
struct JsonMapping<JsonNode> {
    static void Read(const JsonNode& node, JsonNode& value, JsonContext&) { value = node; }
    static JsonNode Write(const JsonNode& value, JsonContext&) { return value; }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonMapping<T> {
    static void Read(const JsonNode& node, T& value, JsonContext&) {
        if constexpr (std::same_as<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(node.AsDouble());
        } else if constexpr (std::is_signed_v<T>) {
            value = Narrow(node.AsInt64());
        } else {
            value = Narrow(node.AsUInt64());
        }
    }
    static JsonNode Write(T value, JsonContext&) { return value; }

    template <class Wide>
    static T Narrow(Wide wide) {
        if (static_cast<Wide>(static_cast<T>(wide)) != wide) throw FormatError("the number is out of range");
        return static_cast<T>(wide);
    }
};

template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, std::filesystem::path>
struct JsonMapping<T> {
    static void Read(const JsonNode& node, T& value, JsonContext&) { value = node.AsText(); }
    static JsonNode Write(const T& value, JsonContext&) { return std::string(value); }
};

/// Written as its number. Read from a number, a member's name, or for flags a list of those.
template <class T>
    requires std::is_enum_v<T>
struct JsonMapping<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(const JsonNode& node, T& value, JsonContext&) {
        if (node.IsArray()) {
            Number flags = 0;
            for (const auto& item : node.AsArray()) flags |= static_cast<Number>(FromJson<T>(item));
            value = static_cast<T>(flags);
        } else if (!node.IsText()) {
            value = static_cast<T>(FromJson<Number>(node));
        } else if (const auto member = ParseEnum<T>(node.AsText())) {
            value = *member;
        } else {
            throw FormatError("'" + node.AsText() + "' is not one of its values");
        }
    }
    static JsonNode Write(T value, JsonContext&) { return static_cast<Number>(value); }
};

template <JsonMappable T>
struct JsonMapping<std::optional<T>> {
    static void Read(const JsonNode& node, std::optional<T>& value, JsonContext& context) {
        ReadJson(node, value ? *value : value.emplace(), context);
    }
    static JsonNode Write(const std::optional<T>& value, JsonContext& context) {
        return value ? JsonMapping<T>::Write(*value, context) : JsonNode();
    }
};

template <JsonMappable T>
struct JsonMapping<std::vector<T>> {
    static void Read(const JsonNode& node, std::vector<T>& value, JsonContext& context) {
        value.clear();
        for (const auto& item : node.AsArray()) {
            T element{};
            Detail::ReadMember(std::to_string(value.size()), item, element, context);
            value.push_back(std::move(element));
        }
    }
    static JsonNode Write(const std::vector<T>& value, JsonContext& context) {
        JsonNode::Array items;
        for (const auto& element : value) items.push_back(JsonMapping<T>::Write(element, context));
        return JsonNode(std::move(items));
    }
};

/// Any map with text keys.
template <class T>
    requires std::same_as<typename T::key_type, std::string> && JsonMappable<typename T::mapped_type>
struct JsonMapping<T> {
    static void Read(const JsonNode& node, T& value, JsonContext& context) {
        value.clear();
        for (const auto& [name, member] : node.AsObject()) Detail::ReadMember(name, member, value[name], context);
    }
    static JsonNode Write(const T& value, JsonContext& context) {
        JsonNode::Members members;
        for (const auto& [name, member] : value) {
            members.emplace_back(name, JsonMapping<typename T::mapped_type>::Write(member, context));
        }
        return JsonNode(std::move(members));
    }
};

template <Detail::Described T>
    requires(!std::derived_from<T, Object>)
struct JsonMapping<T> {
    static void Read(const JsonNode& node, T& value, JsonContext& context) {
        for (const auto& [name, member] : node.AsObject()) {
            bool isKnown = false;
            Detail::ForEachMember<T, boost::describe::mod_inherited>([&](auto field) {
                if (name != field.name) return;
                isKnown = true;
                Detail::ReadMember(name, member, value.*field.pointer, context);
            });
            if (!isKnown && context.IsStrict()) throw FormatError("there is no field '" + name + "'");
        }
    }
    static JsonNode Write(const T& value, JsonContext& context) {
        JsonNode::Members members;
        Detail::ForEachMember<T, boost::describe::mod_inherited>([&](auto field) {
            using Field = std::remove_cvref_t<decltype(value.*field.pointer)>;
            members.emplace_back(field.name, JsonMapping<Field>::Write(value.*field.pointer, context));
        });
        return JsonNode(std::move(members));
    }
};

/// A shared `Object` is a reference, which the context resolves. Anything else shared is a record that may be absent.
template <class T>
    requires std::derived_from<T, Object> || JsonMappable<T>
struct JsonMapping<std::shared_ptr<T>> {
    static void Read(const JsonNode& node, std::shared_ptr<T>& value, JsonContext& context) {
        if constexpr (std::derived_from<T, Object>) {
            value = Detail::ReadReference<T>(node, context);
        } else {
            value = std::make_shared<T>();
            ReadJson(node, *value, context);
        }
    }
    static JsonNode Write(const std::shared_ptr<T>& value, JsonContext& context) {
        if (!value) return {};
        if constexpr (std::derived_from<T, Object>) {
            return context.WriteReference(value);
        } else {
            return JsonMapping<T>::Write(*value, context);
        }
    }
};

template <class T>
struct JsonMapping<Ref<T>> {
    static void Read(const JsonNode& node, Ref<T>& value, JsonContext& context) {
        value = Detail::ReadReference<T>(node, context);
    }
    static JsonNode Write(const Ref<T>& value, JsonContext& context) {
        return value ? context.WriteReference(value.Lock()) : JsonNode();
    }
};

}  // namespace Base
