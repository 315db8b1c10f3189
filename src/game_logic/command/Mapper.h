#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "game_logic/command/Mapping.h"

namespace GameLogic {

/// A registry of one mapping for each key. A type argument stands for the type itself as the key. Looking up,
/// registering or unmapping a null key throws std::invalid_argument. Main thread only.
class IMapper : public virtual Base::Object {
public:
    /// A new mapping with this key. Its first `To` registers it, in the place of any earlier one.
    virtual std::shared_ptr<IMapping> Map(const Base::Any& key) = 0;
    template <class T>
    std::shared_ptr<IMapping> Map() {
        return MapType(Base::TypeOf<T>());
    }

    /// Null when the key is not registered.
    virtual std::shared_ptr<IMapping> GetMapping(const Base::Any& key) = 0;
    template <class T>
    std::shared_ptr<IMapping> GetMapping() {
        return GetTypeMapping(Base::TypeOf<T>());
    }

    /// A new mapping without keys.
    virtual std::shared_ptr<IMapping> GetRawMapping() = 0;

    /// The mapping still lists the key.
    virtual void UnMap(const Base::Any& key) = 0;
    template <class T>
    void UnMap() {
        UnMapType(Base::TypeOf<T>());
    }
    /// Unmaps each of its keys, also one under which another mapping has taken its place.
    virtual void UnMap(const std::shared_ptr<IMapping>& mapping) = 0;
    template <std::derived_from<IMapping> Kind>
    void UnMap(const std::shared_ptr<Kind>& mapping) {
        UnMap(std::shared_ptr<IMapping>(mapping));
    }

    /// Takes the value from whichever mappings are registered under the keys of `mapping`.
    virtual void RemoveValue(const std::shared_ptr<IMapping>& mapping, const Base::Any& value) = 0;
    /// Unregisters the key, and takes it from its mapping too.
    virtual void RemoveKey(const Base::Any& key) = 0;
    /// Lets go of whatever the mapper has attached to its keys.
    virtual void OnRemove() = 0;
    virtual void ResolveMapping(const std::shared_ptr<IMapping>& mapping, const Base::Any& key) = 0;

protected:
    // Override these to change the forms with a type argument.
    virtual std::shared_ptr<IMapping> MapType(Base::Type type) { return Map(type); }
    virtual std::shared_ptr<IMapping> GetTypeMapping(Base::Type type) { return GetMapping(type); }
    virtual void UnMapType(Base::Type type) { UnMap(type); }
};

class Mapper : public virtual IMapper {
public:
    /// In the order of registration, as long as nothing was unregistered.
    using Mappings = tsl::ordered_map<Base::Any, std::shared_ptr<IMapping>>;

    using IMapper::GetMapping;
    using IMapper::Map;
    using IMapper::UnMap;

    std::shared_ptr<IMapping> Map(const Base::Any& key) override;
    std::shared_ptr<IMapping> GetMapping(const Base::Any& key) override;
    std::shared_ptr<IMapping> GetRawMapping() override;
    void UnMap(const Base::Any& key) override;
    void UnMap(const std::shared_ptr<IMapping>& mapping) override;
    void RemoveValue(const std::shared_ptr<IMapping>& mapping, const Base::Any& value) override;
    void RemoveKey(const Base::Any& key) override;
    void OnRemove() override {}
    void ResolveMapping(const std::shared_ptr<IMapping>& mapping, const Base::Any& key) override;
    std::string ToString() const override;

    virtual Mappings& GetAllMapping() { return m_Mappings; }
    /// Records the processor, once, for a derived mapper to use.
    virtual IMapper& AddMappingProcessor(MappingList::Processor handler);

protected:
    /// Registers the mapping under each of its keys.
    virtual void Resolver(IMapping& mapping);

    Mappings m_Mappings;
    std::vector<MappingList::Processor> m_Processors;

private:
    std::shared_ptr<IMapping> Find(const Base::Any& key) const;
    std::shared_ptr<IMapping> Unregister(const Base::Any& key);
};

}  // namespace GameLogic
