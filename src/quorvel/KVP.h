#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "quorvel/StringHelper.h"

namespace Quorvel {

/// The base of a key and value pair that is read from a scene file or other JSON, as the members "k" and "v".
template <class TKey, class TValue>
class KVP {
public:
    virtual ~KVP() = default;

    const TKey& Key() const { return k; }
    const TValue& Value() const { return v; }
    virtual std::string ToString() const { return StringHelper::ToString(*this); }

protected:
    KVP() = default;

private:
    TKey k{};
    TValue v{};

    BOOST_DESCRIBE_CLASS(KVP, (), (), (), (k, v))
};

}  // namespace Quorvel
