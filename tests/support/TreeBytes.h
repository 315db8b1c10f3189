#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"

namespace Tests {

/// One node of a tree config. A `type` without a dot is one of the framework's own.
struct NodeRecord {
    int id = 0;
    std::string type;
    std::vector<int> childs;
    std::string info;    // Gives the record a LogActionConfig.
    float waitTime = 0;  // Gives it a WaitConfig.
};

/// The file of a tree config whose root has the id 0.
inline Base::Bytes TreeBytes(const std::vector<NodeRecord>& nodes) {
    const std::string space = "Framework.BehaviourTree.";
    Base::ByteWriter file;
    const auto number = [&](auto value) { file.Write<std::int32_t>(static_cast<std::int32_t>(value)); };
    const auto text = [&](const std::string& value) {
        number(value.size());
        file.WriteText(value);
    };
    number(0);
    number(nodes.size());
    for (const auto& node : nodes) {
        text(space + (!node.info.empty() ? "LogActionConfig" : node.waitTime != 0 ? "WaitConfig" : "NodeConfig"));
        number(node.id);
        text(node.type.find('.') == std::string::npos ? space + node.type : node.type);
        number(node.childs.size());
        for (const int child : node.childs) number(child);
        if (!node.info.empty()) text(node.info);
        if (node.waitTime != 0) file.Write<float>(node.waitTime);
    }
    return file.Take();
}

}  // namespace Tests
