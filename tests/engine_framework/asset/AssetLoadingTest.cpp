/*
 * Tests components that load an asset and show it on a target. The fixture registers the types and
 * fills a fake helper's map, and Make builds an object from JSON. Asynchronous loads stay open
 * until FinishLoads, so a test can look before and after, and Held names the assets that are still
 * owned, which exposes a missing release.
 */
#include "base/TypeRegistry.h"
#include "engine_framework/RegisterTypes.h"
#include "engine_framework/asset/Loaders.h"
#include "engine_framework/asset/LoadingImages.h"
#include "support/CanvasScope.h"
#include "support/FakeAssetHelper.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace EngineFramework;

class AssetLoadingTest : public testing::Test {
protected:
    // The body runs after the member initialisers, so the sprites already exist here. They are
    // built from texture, which therefore has to stay declared above them.
    AssetLoadingTest() {
        RegisterTypes();
        east->SetName("east");
        west->SetName("west");
        assets->assets = {{"Texture", texture},
                          {"east", east},
                          {"Atlas", std::make_shared<Engine::SpriteAtlas>(std::vector{east, west})},
                          {"Material", material}};
    }

    /// An object with the components, of which the last is a loader with these fields.
    Base::Ref<Engine::SceneObject> Make(const std::string& targets, const std::string& loader,
                                        const std::string& fields) {
        // Format turns doubled braces into single ones. The targets text brings its own trailing
        // comma, so an empty one still leaves a valid array.
        return canvas.Show(
            Base::Format(R"({{"components": [{0} {{"type": "EngineFramework.{1}", {2}}}]}})", targets, loader, fields));
    }

    CanvasScope canvas;
    FrameworkScope framework;
    std::shared_ptr<FakeAssetHelper> assets = FakeAssetHelper::Install();
    std::shared_ptr<Engine::Texture> texture = std::make_shared<Engine::Texture>(Engine::Bitmap(1, 1));
    std::shared_ptr<Engine::Sprite> east = std::make_shared<Engine::Sprite>(texture);
    std::shared_ptr<Engine::Sprite> west = std::make_shared<Engine::Sprite>(texture);
    std::shared_ptr<Engine::Material> material = Engine::Material::OfShader("Sprite/Default");
};

TEST_F(AssetLoadingTest, EachComponentFillsItsTargetReleasesWithItsObjectAndHasNoTwin) {
    using Object = Engine::SceneObject;
    const auto image = [&](Object& object) { return object.GetComponent<Engine::Image>()->Sprite() == east; };
    const auto raw = [&](Object& object) { return object.GetComponent<Engine::RawImage>()->Texture() == texture; };
    const auto sprite = [&](Object& object) { return object.GetComponent<Engine::SpriteRenderer>()->Sprite() == east; };
    const auto paint = [&](Object& object) { return object.GetComponent<Engine::Renderer>()->Material() == material; };
    const auto* ofSprite = R"("mAsynLoad": true, "mAssetName": "east", "mSpriteName": "east")";
    const auto* ofAtlas = R"("mAsyncLoad": true, "mAssetName": "Atlas", "mSpriteName": "east")";
    const auto* ofTexture = R"("mAsynLoad": true, "mAssetName": "Texture")";
    const auto* renderer = R"({"type": "Engine.SpriteRenderer"},)";
    // The fields are a std::string because the loop appends to them with +, which two character
    // pointers do not allow.
    const std::tuple<const char*, const char*, std::string, Base::Delegate<bool(Object&)>> cases[] = {
        {"", "TuImage", ofSprite, image},
        {"", "TuImageSpriteAtlas", ofAtlas, image},
        {"", "TuRawImage", ofTexture, raw},
        {renderer, "SpriteLoader", ofSprite, sprite},
        {R"({"type": "Engine.Image"},)", "SpriteAtlasLoader", ofAtlas, image},
        {R"({"type": "Engine.RawImage"},)", "RawImageLoader", ofTexture, raw},
        {renderer, "MaterialLoader", R"("mAsynLoad": true, "mAssetName": "Material")", paint},
    };
    for (const auto& [targets, loader, fields, isShown] : cases) {
        SCOPED_TRACE(loader);
        const auto object = Make(targets, loader, fields + R"(, "mAutoLoad": true)");
        // A twin goes away while its load is open. It must neither disturb the first object nor
        // leave a hold behind, which the empty Held at the end of the round confirms.
        Make(targets, loader, fields + R"(, "mAutoLoad": true)")->DestroyImmediate();
        EXPECT_FALSE(isShown(*object));
        assets->FinishLoads();
        EXPECT_TRUE(isShown(*object));
        const auto type = Base::TypeRegistry::Find(Base::Format("EngineFramework.{0}", loader));
        EXPECT_THAT(ErrorOf<std::invalid_argument>([&] { object->AddComponent(type); }), HasSubstr("only one"));
        object->DestroyImmediate();
        EXPECT_THAT(assets->Held(), IsEmpty());
    }
}

TEST_F(AssetLoadingTest, LoadsOnlyWhatItDoesNotHave) {
    const auto object = Engine::SceneObject::Create("Tile", canvas.Root().Transform());
    object->SetActive(false);
    const auto image = object->AddComponent<TuImageSpriteAtlas>();
    Trace shown;
    const Base::Action note = [&] { shown.push_back(image->Sprite() ? image->Sprite()->Name() : "none"); };
    // The object is inactive, so this starts no load and runs no note. The asset name is kept,
    // though: the calls below that pass just a sprite name rely on it.
    image->Load("Atlas", "west", note);
    object->SetActive(true);
    EXPECT_THAT(assets->loads, IsEmpty());

    // Four calls make one load and three notes. The first fetches the atlas, and west has to come
    // out of it, as the map has no asset of that name.
    image->Load("east", note);
    image->Load("west", note);
    image->Load("Main", "Atlas", "west", note);
    image->Load("", note);
    EXPECT_THAT(shown, ElementsAre("east", "west", "west"));
    EXPECT_EQ(assets->loads.size(), 1);

    shown.clear();
    image->SetAsyncLoad(true);
    // Neither name is in the map. The newer request replaces the older one, whose note does not
    // run. The failed one still runs its note, by then with no sprite, and its handle stays held.
    image->Load("Overtaken", "east", note);
    image->Load("Missing", "east", note);
    assets->FinishLoads();
    EXPECT_THAT(shown, ElementsAre("none"));
    EXPECT_THAT(assets->Held(), ElementsAre("Missing"));
}

}  // namespace
}  // namespace Tests
