/*
 * Registers the component types under "Engine.Render" and ties each file ending to the function
 * that decodes it.
 */
#include "platform/render/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "platform/render/AssetDecoders.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectStack.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes() {
    // `SubMeshRenderer` is absent because it is abstract; only its concrete subclasses can be
    // made.
    Base::TypeRegistry::Add<Camera, SpriteRenderer, MeshHolder, MeshRenderer, SkinnedRenderer, EffectStack, Bloom,
                            DepthOfField>("Engine.Render");

    // Both picture formats share one decoder and also pass `PrepareImage`, which the other kinds
    // do without.
    AssetKinds::Add(".png", DecodeImage, PrepareImage);
    AssetKinds::Add(".jpg", DecodeImage, PrepareImage);
    AssetKinds::Add(".sprite", DecodeSprite);
    AssetKinds::Add(".atlas", DecodeAtlas);
    AssetKinds::Add(".mesh", DecodeMesh);
    AssetKinds::Add(".shader", DecodeShader);
    AssetKinds::Add(".shadervariants", DecodeShaderVariants);
    AssetKinds::Add(".material", DecodeMaterial);
    AssetKinds::Add(".profile", DecodeProfile);
}

}  // namespace Engine
