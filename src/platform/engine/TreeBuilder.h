#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Template.h"

namespace Engine {

/// Private to the engine: makes trees of objects that are in no scene yet, so that nothing wakes until all of it is
/// there, and a failure leaves nothing behind.
class TreeBuilder final : Base::StrictJsonContext {
public:
    static SceneObject::List Build(const SceneAsset& asset);
    static Base::Ref<SceneObject> Instantiate(const Template& source, const Placement& placement);
    static Base::Ref<SceneObject> Instantiate(const SceneObject& source, const Placement& placement);

private:
    class Copier;

    struct Unread {
        Component* component;
        const Base::JsonNode* node;
        std::string place;
    };

    explicit TreeBuilder(const StoredObjects& source) : mSource(source) {}

    static Base::Ref<SceneObject> Place(const std::shared_ptr<SceneObject>& object, const Placement& placement);
    std::shared_ptr<SceneObject> MakeObject(const Base::JsonNode& node, SceneObject* parent, const std::string& above);
    void ReadProperty(SceneObject& object, const std::string& name, const Base::JsonNode& value);
    void MakeComponent(SceneObject& object, const Base::JsonNode& node, const std::string& path);
    void ReadFields();
    SceneObject& FindObject(std::string_view label) const;
    std::shared_ptr<Base::Object> ReadReference(const Base::JsonNode& node, const std::type_info& wanted) override;
    template <class Read>
    void At(std::string_view place, Read read) const;

    const StoredObjects& mSource;
    std::map<std::string, SceneObject*, std::less<>> mIds;
    std::multimap<std::string, SceneObject*, std::less<>> mNames;
    std::vector<Unread> mUnread;  // Fields wait until every object that they may refer to exists.
};

}  // namespace Engine
