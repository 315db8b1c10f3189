/*
 * Reads a node's record in a fixed order: id, class name, child ids, then the fields that a
 * derived class takes in `OnParse`. Each read goes on where the last one ended, so the order of
 * the calls is the format.
 */
#include "framework/behaviour_tree/NodeConfig.h"

#include "base/Errors.h"
#include "base/Text.h"

namespace Framework::BehaviourTree {

std::string NodeConfig::ReadText(Base::ByteReader& binaryReader) {
    const auto length = binaryReader.Read<std::int32_t>();
    // Refused before the cast, which would turn -1 into 18446744073709551615.
    if (length < 0) throw Base::FormatError("A text in the tree config has a negative length.");
    return Base::RepairUtf8(Base::AsText(binaryReader.ReadBytes(static_cast<std::uint64_t>(length))));
}

bool NodeConfig::Parse(Base::ByteReader& binaryReader) {
    mId = binaryReader.Read<std::int32_t>();
    mTypeName = ReadText(binaryReader);
    mChilds.clear();
    // A count of zero or less reads no child.
    for (auto count = binaryReader.Read<std::int32_t>(); count > 0; --count) {
        mChilds.push_back(binaryReader.Read<std::int32_t>());
    }
    return OnParse(binaryReader);
}

void NodeConfig::Clear() {
    mId = -1;
    mTypeName.clear();
    mChilds.clear();
}

bool LogActionConfig::OnParse(Base::ByteReader& binaryReader) {
    mInfo = ReadText(binaryReader);
    return true;
}

bool WaitConfig::OnParse(Base::ByteReader& binaryReader) {
    mWaitTime = binaryReader.Read<float>();
    // Written as a negation because a NaN fails every comparison, and `mWaitTime < 0` would let it
    // pass.
    if (!(mWaitTime >= 0)) throw Base::FormatError("A wait in the tree config is negative, or not a number.");
    return true;
}

}  // namespace Framework::BehaviourTree
