#include "engine_framework/localization/LocalizationFile.h"

#include <algorithm>

#include "base/Text.h"
#include "framework/log/Log.h"

namespace EngineFramework {
namespace {

std::string ReadField(Base::ByteReader& reader, std::string_view assetName) {
    const auto position = reader.Position();
    const auto length = reader.Remaining() < sizeof(std::int32_t) ? -1 : reader.Read<std::int32_t>();
    if (length < 0) throw Base::FormatError(Base::Format("'{0}' has a bad length at byte {1}.", assetName, position));
    return Base::RepairUtf8(Base::AsText(reader.ReadBytes(std::min<std::size_t>(length, reader.Remaining()))));
}

}  // namespace

Framework::Localization::TextTable ReadLocalizationFile(Base::ByteSpan bytes, std::string_view assetName) {
    Framework::Localization::TextTable table;
    for (Base::ByteReader reader(bytes); !reader.AtEnd();) {
        const auto key = ReadField(reader, assetName);
        if (!table.try_emplace(key, ReadField(reader, assetName)).second) {
            Framework::Log::Error("key {0} has exist in file {1}.", key, assetName);
        }
    }
    return table;
}

}  // namespace EngineFramework
