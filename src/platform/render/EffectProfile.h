#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Asset.h"

namespace Engine {

class EffectRenderer;

/// A parameter of an effect, whose value counts only while it overrides the default. In JSON, a value, which then
/// overrides; or `{ "value": 1, "isOverridden": false }`.
template <class T>
class Overridable {
public:
    explicit Overridable(T initial) : value(initial), mDefault(initial) {}

    /// What the effect uses.
    T Get() const { return isOverridden ? value : mDefault; }
    void Override(T newValue) {
        value = newValue;
        isOverridden = true;
    }

    T value;
    bool isOverridden = false;

private:
    T mDefault;
};

/// The parameters of one post effect.
class EffectSettings : public virtual Base::Object {
public:
    /// Null for an effect that nothing draws.
    virtual std::unique_ptr<EffectRenderer> CreateRenderer() const;

    bool isActive = true;

    BOOST_DESCRIBE_CLASS(EffectSettings, (), (isActive), (), ())
};

/// Kept, and not drawn.
class Bloom final : public EffectSettings {
public:
    Overridable<float> intensity{0};

    BOOST_DESCRIBE_CLASS(Bloom, (EffectSettings), (intensity), (), ())
};

/// Kept, and not drawn.
class DepthOfField final : public EffectSettings {
public:
    Overridable<float> focusDistance{10};
    Overridable<float> aperture{4};
    Overridable<float> focalLength{50};

    BOOST_DESCRIBE_CLASS(DepthOfField, (EffectSettings), (focusDistance, aperture, focalLength), (), ())
};

/// Post effects in the order in which they are drawn. A ".profile" file:
///
///     { "effects": [{ "type": "Visual.Sharpen", "Sharpness": 0.8 }] }
class EffectProfile final : public Asset {
public:
    const std::vector<std::shared_ptr<EffectSettings>>& Effects() const { return mEffects; }
    /// Throws std::invalid_argument for null.
    void Add(std::shared_ptr<EffectSettings> effect);

    /// The first of that class, or null.
    template <class T>
    std::shared_ptr<T> Find() const {
        for (const auto& effect : mEffects) {
            if (auto found = std::dynamic_pointer_cast<T>(effect)) return found;
        }
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<EffectSettings>> mEffects;
};

}  // namespace Engine

template <class T>
struct Base::JsonMapping<Engine::Overridable<T>> {
    static void Read(const JsonNode& node, Engine::Overridable<T>& parameter, JsonContext& context) {
        ReadJson(node.IsObject() ? node["value"] : node, parameter.value, context);
        parameter.isOverridden = true;
        ReadJson(node["isOverridden"], parameter.isOverridden, context);
    }
    static JsonNode Write(const Engine::Overridable<T>& parameter, JsonContext&) {
        return JsonNode(
            JsonNode::Members{{"value", ToJson(parameter.value)}, {"isOverridden", parameter.isOverridden}});
    }
};
