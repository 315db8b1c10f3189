#include "engine_framework/config/ConfigHelpers.h"

namespace EngineFramework {

ConfigAssets::Parser BinConfigHelper::ParserOf(Framework::Config::TableType type) const {
    return [type](Base::ByteSpan bytes) {
        Framework::Config::TableBuffer buffer(bytes);
        return type.Create(buffer);
    };
}

ConfigAssets::Parser JsonConfigHelper::ParserOf(Framework::Config::TableType type) const {
    return [type](Base::ByteSpan bytes) { return type.Create(Base::JsonNode::Parse(Base::AsText(bytes))); };
}

}  // namespace EngineFramework
