#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Base {

/// A JSON value. Members keep their order. Reading one as another kind throws `FormatError`.
class JsonNode {
public:
    using Array = std::vector<JsonNode>;
    using Members = std::vector<std::pair<std::string, JsonNode>>;

    static constexpr std::size_t MaxDepth = 128;

    JsonNode() = default;
    JsonNode(std::same_as<bool> auto value) : mValue(value) {}
    JsonNode(std::signed_integral auto value) : mValue(std::int64_t{value}) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    JsonNode(T value) : mValue(std::uint64_t{value}) {}
    JsonNode(float value);
    JsonNode(double value) : mValue(value) {}
    JsonNode(const char* value) : mValue(std::string(value)) {}
    JsonNode(std::string value) : mValue(std::move(value)) {}
    explicit JsonNode(Array items) : mValue(std::move(items)) {}
    explicit JsonNode(Members members) : mValue(std::move(members)) {}

    /// Throws `FormatError` for invalid text and for nesting beyond `MaxDepth`. The error gives the place but never
    /// quotes the text, which may hold secrets.
    static JsonNode Parse(std::string_view text);
    /// The compact text.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
    bool IsBool() const { return std::holds_alternative<bool>(mValue); }
    bool IsNumber() const;
    bool IsText() const { return std::holds_alternative<std::string>(mValue); }
    bool IsArray() const { return std::holds_alternative<Array>(mValue); }
    bool IsObject() const { return std::holds_alternative<Members>(mValue); }

    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The last member of that name. A null node when there is none, or when this is no object.
    const JsonNode& operator[](std::string_view name) const;

private:
    class Builder;

    template <class Kind>
    const Kind& Expect(std::string_view expected) const;
    template <class Integer>
    Integer AsInteger() const;
    void AppendTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Members> mValue;
};

}  // namespace Base
