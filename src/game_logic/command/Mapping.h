#pragma once

#include <memory>
#include <string>

#include "base/TypeOf.h"
#include "game_logic/command/MappingList.h"

namespace GameLogic {

/// The keys that a mapping answers to and the values that it carries: `mapper.Map(a)->Map(b)->To(x)`. A type argument
/// stands for the type itself as the key or the value. Always owned by a shared_ptr.
class IMapping : public virtual Base::Object {
public:
    /// Adds a key, which the mapper learns of at the next `To`.
    virtual std::shared_ptr<IMapping> Map(const Base::Any& o) = 0;
    template <class T>
    std::shared_ptr<IMapping> Map() {
        return MapType(Base::TypeOf<T>());
    }

    /// Adds a value, and registers the mapping under each of its keys.
    virtual std::shared_ptr<IMapping> To(const Base::Any& o) = 0;
    template <class T>
    std::shared_ptr<IMapping> To() {
        return To(Base::TypeOf<T>());
    }

    /// Neither changes what the mapper has registered.
    virtual void RemoveKey(const Base::Any& o) = 0;
    virtual void RemoveValue(const Base::Any& o) = 0;

    virtual IMappingList::Entries& key() = 0;
    virtual IMappingList::Entries& value() = 0;

protected:
    /// Override this to change `Map<T>()`.
    virtual std::shared_ptr<IMapping> MapType(Base::Type type) { return Map(type); }
};

class Mapping : public virtual IMapping {
public:
    /// Without a processor the mapping is never registered.
    explicit Mapping(const MappingList::Processor& processor);

    using IMapping::Map;
    using IMapping::To;

    std::shared_ptr<IMapping> Map(const Base::Any& o) final;
    std::shared_ptr<IMapping> To(const Base::Any& o) final;
    void RemoveKey(const Base::Any& o) final { m_Key->RemoveMapping(o); }
    void RemoveValue(const Base::Any& o) final { m_Value->RemoveMapping(o); }
    IMappingList::Entries& key() final { return m_Key->value(); }
    IMappingList::Entries& value() final { return m_Value->value(); }
    std::string ToString() const override;

protected:
    std::unique_ptr<IMappingList> m_Key;
    std::unique_ptr<IMappingList> m_Value;
};

}  // namespace GameLogic
