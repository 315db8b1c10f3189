#include "base/JsonNode.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Text.h"

namespace Base {
namespace {

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

class JsonNode::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(std::string_view text) : mText(text) {}

    JsonNode Take() { return std::move(mRoot); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonNode(Members())); }
    bool start_array(std::size_t) override { return Open(JsonNode(Array())); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        std::get<Members>(mOpen.back().mValue).emplace_back(std::move(name), JsonNode());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        const auto read = mText.substr(0, position);
        throw FormatError(fmt::format("Invalid JSON at line {}, column {}.", 1 + std::ranges::count(read, '\n'),
                                      read.size() - (read.rfind('\n') + 1)));
    }

private:
    bool Add(JsonNode node) {
        if (mOpen.empty()) {
            mRoot = std::move(node);
        } else if (auto* items = std::get_if<Array>(&mOpen.back().mValue)) {
            items->push_back(std::move(node));
        } else {
            std::get<Members>(mOpen.back().mValue).back().second = std::move(node);
        }
        return true;
    }

    bool Open(JsonNode node) {
        if (mOpen.size() == MaxDepth) throw FormatError(fmt::format("JSON is nested deeper than {} levels.", MaxDepth));
        mOpen.push_back(std::move(node));
        return true;
    }

    bool Close() {
        auto node = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(std::move(node));
    }

    std::string_view mText;
    std::vector<JsonNode> mOpen;
    JsonNode mRoot;
};

// By way of its shortest text, so that 0.1f is written as 0.1.
JsonNode::JsonNode(float value) : mValue(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}

JsonNode JsonNode::Parse(std::string_view text) {
    Builder builder(text);
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

std::string JsonNode::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void JsonNode::AppendTo(std::string& text) const {
    const auto close = [&](char bracket) {
        if (text.back() == ',') text.pop_back();
        text += bracket;
    };
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::monostate>) {
                text += "null";
            } else if constexpr (std::same_as<T, std::string>) {
                text += Quoted(value);
            } else if constexpr (std::same_as<T, Array>) {
                text += '[';
                for (const auto& item : value) {
                    item.AppendTo(text);
                    text += ',';
                }
                close(']');
            } else if constexpr (std::same_as<T, Members>) {
                text += '{';
                for (const auto& [name, member] : value) {
                    text += Quoted(name) + ':';
                    member.AppendTo(text);
                    text += ',';
                }
                close('}');
            } else {
                text += std::isfinite(static_cast<double>(value)) ? fmt::format("{}", value) : "null";
            }
        },
        mValue);
}

template <class Kind>
const Kind& JsonNode::Expect(std::string_view expected) const {
    if (const auto* value = std::get_if<Kind>(&mValue)) return *value;
    constexpr std::array kinds{"null",     "a truth value", "a number", "a number",
                               "a number", "a text",        "a list",   "an object"};
    throw FormatError(fmt::format("expected {}, found {}", expected, kinds.at(mValue.index())));
}

template <class Integer>
Integer JsonNode::AsInteger() const {
    if (const auto* value = std::get_if<std::int64_t>(&mValue); value && std::in_range<Integer>(*value)) {
        return static_cast<Integer>(*value);
    }
    if (const auto* value = std::get_if<std::uint64_t>(&mValue); value && std::in_range<Integer>(*value)) {
        return static_cast<Integer>(*value);
    }
    const double value = AsDouble();
    using Limits = std::numeric_limits<Integer>;
    if (value != std::trunc(value) || value < Limits::min() || value >= std::ldexp(1.0, Limits::digits)) {
        throw FormatError("expected a whole number in range");
    }
    return static_cast<Integer>(value);
}

bool JsonNode::IsNumber() const {
    return !IsNull() && !IsBool() && !IsText() && !IsArray() && !IsObject();
}

bool JsonNode::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t JsonNode::AsInt64() const {
    return AsInteger<std::int64_t>();
}

std::uint64_t JsonNode::AsUInt64() const {
    return AsInteger<std::uint64_t>();
}

double JsonNode::AsDouble() const {
    if (const auto* value = std::get_if<std::int64_t>(&mValue)) return static_cast<double>(*value);
    if (const auto* value = std::get_if<std::uint64_t>(&mValue)) return static_cast<double>(*value);
    return Expect<double>("a number");
}

const std::string& JsonNode::AsText() const {
    return Expect<std::string>("a text");
}

const JsonNode::Array& JsonNode::AsArray() const {
    return Expect<Array>("a list");
}

const JsonNode::Members& JsonNode::AsObject() const {
    return Expect<Members>("an object");
}

const JsonNode& JsonNode::operator[](std::string_view name) const {
    static const JsonNode absent;
    const auto* members = std::get_if<Members>(&mValue);
    if (!members) return absent;
    const auto found =
        std::find_if(members->rbegin(), members->rend(), [&](auto& entry) { return entry.first == name; });
    return found == members->rend() ? absent : found->second;
}

}  // namespace Base
