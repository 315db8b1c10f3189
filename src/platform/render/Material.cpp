/*
 * Builds materials around a shader and keeps their list of keywords. The constructor throws on a
 * null shader, while `OfShader` answers an unknown name with an error line and null.
 */
#include "platform/render/Material.h"

#include "base/Format.h"
#include "platform/engine/Console.h"

namespace Engine {

Material::Material(std::shared_ptr<Engine::Shader> shader) : mShader(std::move(shader)) {
    if (!mShader) throw std::invalid_argument("A material needs a shader.");
}

std::shared_ptr<Material> Material::OfShader(std::string_view name) {
    if (auto shader = Engine::Shader::Find(name)) return std::make_shared<Material>(std::move(shader));
    Console::Error(Base::Format("There is no shader '{0}'.", name));
    return nullptr;
}

void Material::SetKeyword(std::string_view keyword, bool isOn) {
    std::string kept(keyword);
    // Erasing first keeps each keyword single: switching one on twice only moves it to the end.
    std::erase(mKeywords, kept);
    if (isOn) mKeywords.push_back(std::move(kept));
}

}  // namespace Engine
