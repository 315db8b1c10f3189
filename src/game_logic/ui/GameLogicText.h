#pragma once

#include <string>
#include <vector>

#include "platform/canvas/PointerEvents.h"
#include "platform/canvas/Text.h"

namespace GameLogic {

/// A text with clickable links, written as `<a i=ID>shown text</a>`. Until it has been given a link handler it is a
/// plain text, which shows them as typed.
class GameLogicText : public Engine::Text, public Engine::IClickHandler {
public:
    using LinkHandler = Base::Delegate<void(const std::string& id)>;

    /// One link of the mesh that was last built.
    struct HrefInfo_ {
        /// Its first and its last vertex.
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        /// One for each line that it is on, in local coordinates.
        std::vector<Engine::Rect> boxes;
    };

    static constexpr int PerCharVerCount = 4;

    /// Switches link mode on for good, also with an empty handler. The mesh follows at the next rebuild.
    void Set_TextLinkFuncCB(LinkHandler linkFunc_Cb);
    const std::vector<HrefInfo_>& HrefInfos() const { return _hrefInfos; }

    void HandleClick(Engine::PointerEventData& event) override;

protected:
    void OnPopulateMesh(Engine::MeshBuilder& mesh) override;
    std::string ShownText() const override;

private:
    void FindLinks(std::span<const Engine::Vertex> vertices);
    Base::Routine RefreshLayout();
    Engine::RectTransform& Rect_Parent() const;

    std::vector<HrefInfo_> _hrefInfos;
    bool _isLink = false;
    LinkHandler _linkFunc_Cb;

    BOOST_DESCRIBE_CLASS(GameLogicText, (Engine::Text), (), (), ())
};

}  // namespace GameLogic
