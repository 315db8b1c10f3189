#pragma once

#include "framework/data_struct/GrowableList.h"
#include "framework/data_struct/HashSet.h"

namespace Framework::DataStruct {

/// All that a `Multimap` does to the collection `I` of values `V` that it keeps for each key.
template <class V, class I>
class CollectionOperator {
public:
    virtual ~CollectionOperator() = default;

    virtual I Create() = 0;
    virtual I Clone(const I& collection) = 0;
    /// Whether the collection took the value.
    virtual bool Add(const V& value, I& collection) = 0;
    virtual int Size(const I& collection) = 0;
    /// Removes one occurrence, and returns whether there was one.
    virtual bool Delete(const V& value, I& collection) = 0;
    virtual bool Has(const V& value, const I& collection) = 0;
};

namespace Detail {

template <class V, class I>
class MemberOperator : public CollectionOperator<V, I> {
public:
    I Create() override { return I(); }
    I Clone(const I& collection) override { return collection; }
    bool Add(const V& value, I& collection) override { return collection.Add(value); }
    int Size(const I& collection) override { return collection.Count(); }
    bool Delete(const V& value, I& collection) override { return collection.Remove(value); }
    bool Has(const V& value, const I& collection) override { return collection.Contains(value); }
};

}  // namespace Detail

template <class V>
using ArrayOperator = Detail::MemberOperator<V, GrowableList<V>>;

template <class V>
using SetOperator = Detail::MemberOperator<V, HashSet<V>>;

}  // namespace Framework::DataStruct
