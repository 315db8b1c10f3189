#pragma once

// Private to this library: the pieces that the bundle and manifest formats share.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/Bytes.h"
#include "base/Errors.h"
#include "base/Format.h"

namespace Platform::Packages {

inline void WriteCount(Base::ByteWriter& writer, std::size_t count) {
    if (!std::in_range<std::uint32_t>(count)) throw std::length_error("The list is too long for a package file.");
    writer.Write<std::uint32_t>(static_cast<std::uint32_t>(count));
}

inline void WriteText(Base::ByteWriter& writer, std::string_view text) {
    WriteCount(writer, text.size());
    writer.WriteText(text);
}

template <class Items, class WriteItem>
void WriteList(Base::ByteWriter& writer, const Items& items, WriteItem writeItem) {
    WriteCount(writer, items.size());
    for (const auto& item : items) writeItem(writer, item);
}

inline std::string ReadText(Base::ByteReader& reader) {
    return reader.ReadText(reader.Read<std::uint32_t>());
}

/// Reserves nothing, so a false count runs into the end of the bytes before it costs memory.
template <class ReadItem>
auto ReadList(Base::ByteReader& reader, ReadItem readItem) {
    std::vector<decltype(readItem(reader))> items;
    for (auto count = reader.Read<std::uint32_t>(); count > 0; --count) items.push_back(readItem(reader));
    return items;
}

/// Has `read` take everything after `magic`. Too few bytes and too many both throw Base::FormatError.
template <class Read>
void ReadWhole(Base::ByteSpan bytes, std::string_view magic, std::string_view kind, Read read) {
    if (!Base::AsText(bytes).starts_with(magic)) throw Base::FormatError(Base::Format("The data is not a {0}.", kind));
    Base::ByteReader reader(bytes.subspan(magic.size()));
    try {
        read(reader);
    } catch (const std::out_of_range&) {
        throw Base::FormatError(Base::Format("The {0} is cut short.", kind));
    }
    if (!reader.AtEnd()) throw Base::FormatError(Base::Format("The {0} has bytes after its end.", kind));
}

}  // namespace Platform::Packages
