#pragma once

#include <string>

#include "base/Object.h"

namespace Engine {

/// What scene objects, components and assets have in common.
class NamedObject : public virtual Base::Object {
public:
    NamedObject(const NamedObject&) = delete;
    NamedObject& operator=(const NamedObject&) = delete;

    /// A component goes by the name of its scene object.
    virtual const std::string& Name() const = 0;
    /// "Title (Engine.Text)"
    std::string ToString() const override;

protected:
    NamedObject() = default;
};

}  // namespace Engine
