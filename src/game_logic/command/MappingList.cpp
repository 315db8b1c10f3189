#include "game_logic/command/MappingList.h"

#include <algorithm>

namespace GameLogic {

MappingList::MappingList(IMapping& mapping, Processor processor)
    : m_HandlerMapping(std::move(processor)), m_Mapping(mapping) {}

IMappingList& MappingList::AddMapping(Base::Any value) {
    if (std::ranges::find(m_ListObjects, value) == m_ListObjects.end()) m_ListObjects.push_back(std::move(value));
    return *this;
}

IMappingList& MappingList::AddMapping(Entries list) {
    for (auto& entry : list) AddMapping(std::move(entry));
    return *this;
}

IMappingList& MappingList::RemoveMapping(Base::Any value) {
    const auto found = std::ranges::find(m_ListObjects, value);
    if (found != m_ListObjects.end()) m_ListObjects.erase(found);
    return *this;
}

IMappingList& MappingList::RemoveMapping(Entries list) {
    for (auto& entry : list) RemoveMapping(std::move(entry));
    return *this;
}

void MappingList::ApplyProcessor() {
    if (m_HandlerMapping) m_HandlerMapping(m_Mapping);
}

std::string MappingList::ToString() const {
    std::string text;
    for (const auto& entry : m_ListObjects) text += entry.ToString() + '\n';
    return text;
}

}  // namespace GameLogic
