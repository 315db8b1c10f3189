#pragma once

#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"

namespace GameLogic {

class IMapping;

/// The keys or the values of a mapping, in the order of adding and never two that are equal.
class IMappingList : public virtual Base::Object {
public:
    using Entries = std::vector<Base::Any>;

    virtual IMappingList& AddMapping(Base::Any value) = 0;
    virtual IMappingList& AddMapping(Entries list) = 0;
    virtual IMappingList& RemoveMapping(Base::Any value) = 0;
    virtual IMappingList& RemoveMapping(Entries list) = 0;
    /// Hands the owning mapping to the processor, when there is one.
    virtual void ApplyProcessor() = 0;
    virtual Entries& value() = 0;
};

class MappingList : public IMappingList {
public:
    using Processor = Base::Delegate<void(IMapping& mapping)>;

    /// `mapping` owns the list, and so outlives it.
    MappingList(IMapping& mapping, Processor processor);

    IMappingList& AddMapping(Base::Any value) final;
    IMappingList& AddMapping(Entries list) final;
    IMappingList& RemoveMapping(Base::Any value) final;
    IMappingList& RemoveMapping(Entries list) final;
    void ApplyProcessor() final;
    Entries& value() override { return m_ListObjects; }
    std::string ToString() const override;

protected:
    Entries m_ListObjects;
    Processor m_HandlerMapping;
    IMapping& m_Mapping;
};

}  // namespace GameLogic
