#pragma once

#include <concepts>
#include <memory>

#include "base/Any.h"
#include "base/JsonNode.h"
#include "framework/base/FrameworkException.h"
#include "framework/config/TableBuffer.h"

namespace Framework::Config {

/// A table class at run time. The class has a constructor that takes a `TableBuffer&`, one that takes a
/// `const Base::JsonNode&`, or both; the installed helper decides which is used.
class TableType {
public:
    template <class T>
    static TableType Of() {
        static_assert(std::constructible_from<T, TableBuffer&> || std::constructible_from<T, const Base::JsonNode&>,
                      "A table needs a constructor that takes a TableBuffer& or a const Base::JsonNode&.");
        return {&Make<T, TableBuffer>, &Make<T, const Base::JsonNode>};
    }

    /// A new shared table. Throws `FrameworkException` when the class lacks that constructor.
    Base::Any Create(TableBuffer& buffer) const { return mFromBuffer(buffer); }
    Base::Any Create(const Base::JsonNode& node) const { return mFromJson(node); }

private:
    template <class Source>
    using Factory = Base::Any (*)(Source&);

    TableType(Factory<TableBuffer> fromBuffer, Factory<const Base::JsonNode> fromJson)
        : mFromBuffer(fromBuffer), mFromJson(fromJson) {}

    template <class T, class Source>
    static Base::Any Make([[maybe_unused]] Source& source) {
        if constexpr (std::constructible_from<T, Source&>) {
            return std::make_shared<T>(source);
        } else {
            throw FrameworkException(Base::Format("Table '{0}' has no constructor that takes a '{1}'.",
                                                  Base::Type::From(typeid(T)), Base::Type::From(typeid(Source))));
        }
    }

    Factory<TableBuffer> mFromBuffer;
    Factory<const Base::JsonNode> mFromJson;
};

}  // namespace Framework::Config
