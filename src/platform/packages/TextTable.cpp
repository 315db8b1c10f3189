/*
 * Flattens a JSON object of texts into length-prefixed bytes, refusing other values and repeated
 * keys as it goes.
 */
#include "platform/packages/TextTable.h"

#include <set>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/JsonNode.h"

namespace Platform::Packages {

Base::Bytes ConvertTextTable(Base::ByteSpan json) {
    const auto table = Base::JsonNode::Parse(Base::AsText(json));
    std::set<std::string_view> keys;
    Base::ByteWriter writer;
    for (const auto& [key, text] : table.AsObject()) {
        if (!text.IsText()) throw Base::FormatError(Base::Format("The value of '{0}' is no text.", key));
        if (!keys.insert(key).second) throw Base::FormatError(Base::Format("The key '{0}' is given twice.", key));
        // First the key, then the text, each as a 32-bit byte count and its bytes, with no end
        // mark: "ab" becomes a 2 and two bytes.
        for (const auto* field : {&key, &text.AsText()}) {
            writer.Write<std::int32_t>(static_cast<std::int32_t>(field->size()));
            writer.WriteText(*field);
        }
    }
    return writer.Take();
}

}  // namespace Platform::Packages
