#include "game_logic/command/Mapper.h"

#include <algorithm>
#include <stdexcept>

namespace GameLogic {
namespace {

// Not IsNull: a key whose watched object is gone must still be found, so that it can be unmapped.
const Base::Any& Required(const Base::Any& key) {
    if (key == Base::Any()) throw std::invalid_argument("The key is null.");
    return key;
}

// A copy, because an override may change the mapping while its keys are walked.
IMappingList::Entries KeysOf(IMapping& mapping) {
    return mapping.key();
}

}  // namespace

std::shared_ptr<IMapping> Mapper::Map(const Base::Any& key) {
    return GetRawMapping()->Map(key);
}

std::shared_ptr<IMapping> Mapper::GetMapping(const Base::Any& key) {
    return Find(Required(key));
}

std::shared_ptr<IMapping> Mapper::GetRawMapping() {
    return std::make_shared<Mapping>(MappingList::Processor(this, &Mapper::Resolver));
}

void Mapper::UnMap(const Base::Any& key) {
    Unregister(Required(key));
}

void Mapper::UnMap(const std::shared_ptr<IMapping>& mapping) {
    if (!mapping) return;
    for (const auto& key : KeysOf(*mapping)) UnMap(key);
}

void Mapper::RemoveValue(const std::shared_ptr<IMapping>& mapping, const Base::Any& value) {
    if (!mapping || value == Base::Any()) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const auto removed = value;  // It may be an entry of the list that it is taken from.
    for (const auto& key : KeysOf(*mapping)) {
        if (const auto registered = Find(key)) registered->RemoveValue(removed);
    }
}

void Mapper::RemoveKey(const Base::Any& key) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const auto removed = key;  // It may be the registry's own.
    if (const auto mapping = Unregister(removed)) mapping->RemoveKey(removed);
}

void Mapper::ResolveMapping(const std::shared_ptr<IMapping>& mapping, const Base::Any& key) {
    m_Mappings.insert_or_assign(Required(key), mapping);
}

std::string Mapper::ToString() const {
    std::string text;
    for (const auto& [key, mapping] : m_Mappings) text += Base::Format("{0}\n\n{1}", key, mapping);
    return text;
}

IMapper& Mapper::AddMappingProcessor(MappingList::Processor handler) {
    if (std::ranges::count(m_Processors, handler) == 0) m_Processors.push_back(std::move(handler));
    return *this;
}

void Mapper::Resolver(IMapping& mapping) {
    for (const auto& key : KeysOf(mapping)) ResolveMapping(Base::Share(mapping), key);
}

std::shared_ptr<IMapping> Mapper::Find(const Base::Any& key) const {
    const auto found = m_Mappings.find(key);
    return found == m_Mappings.end() ? nullptr : found->second;
}

std::shared_ptr<IMapping> Mapper::Unregister(const Base::Any& key) {
    const auto found = m_Mappings.find(key);
    if (found == m_Mappings.end()) return nullptr;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const auto entry = *found;  // Outlives the erasure, since a destructor may use this mapper.
    m_Mappings.unordered_erase(entry.first);
    return entry.second;
}

}  // namespace GameLogic
