#include "game_logic/ui/GameLogicText.h"

#include <algorithm>

#include <re2/re2.h>

#include "base/Text.h"

namespace GameLogic {
namespace {

constexpr std::string_view LinkPrefix = "<i><b><color=#6DB1FF>";
constexpr std::string_view LinkSuffix = "</color></b></i>";

struct StyledText {
    /// The characters of `text` from `begin` up to `end`.
    struct Link {
        std::string id;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void Append(std::string_view part) {
        text += part;
        length += Base::CountCharacters(part);
    }

    std::string text;
    std::size_t length = 0;
    std::vector<Link> links;
};

StyledText StyleLinks(std::string_view content) {
    static const RE2 hrefRegex(R"((?s)(.*?)<a i=([^>\s\pZ]+)>(.*?)</a>)");
    const auto raw = Base::RepairUtf8(content);
    re2::StringPiece rest(raw);
    StyledText styled;
    for (std::string before, id, shown; RE2::Consume(&rest, hrefRegex, &before, &id, &shown);) {
        styled.Append(before);
        styled.Append(LinkPrefix);
        styled.links.push_back({id, styled.length, styled.length + Base::CountCharacters(shown)});
        styled.Append(shown);
        styled.Append(LinkSuffix);
    }
    styled.Append({rest.data(), rest.size()});
    return styled;
}

Engine::Rect BoxAround(std::span<const Engine::Vertex> vertices) {
    Engine::Vector3 min = vertices.front().position;
    Engine::Vector3 max = min;
    for (const auto& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    return Engine::Rect::Between(min, max);
}

}  // namespace

void GameLogicText::Set_TextLinkFuncCB(LinkHandler linkFunc_Cb) {
    _linkFunc_Cb = std::move(linkFunc_Cb);
    ChangeContent(_isLink, true);
}

void GameLogicText::HandleClick(Engine::PointerEventData& event) {
    const auto point = RectTransform().ScreenToLocal(event.position);
    if (!point || !_linkFunc_Cb) return;
    for (const auto& link : _hrefInfos) {
        // The handler gets a copy, since it may have the links rebuilt.
        if (std::ranges::any_of(link.boxes, [&](const auto& box) { return box.Contains(*point); })) {
            return _linkFunc_Cb(std::string(link.name));
        }
    }
}

void GameLogicText::OnPopulateMesh(Engine::MeshBuilder& mesh) {
    Text::OnPopulateMesh(mesh);
    if (!_isLink) return;
    FindLinks(mesh.Vertices());
    if (Owner().IsActiveInHierarchy()) StartRoutine(RefreshLayout());
}

std::string GameLogicText::ShownText() const {
    return _isLink ? StyleLinks(Content()).text : Content();
}

// The layout knows which character and line each glyph is of. Counting characters would go wrong at a "<" that is
// drawn, and judging lines by position at italic glyphs, which overlap.
void GameLogicText::FindLinks(std::span<const Engine::Vertex> vertices) {
    const auto glyphs = std::span(Lines().Glyphs()).first(vertices.size() / PerCharVerCount);
    const auto glyphAt = [&](std::size_t source) {
        return std::ranges::lower_bound(glyphs, source, {}, [](const auto& glyph) { return glyph.character.source; });
    };
    const auto vertexOf = [&](auto glyph) { return static_cast<int>(glyph - glyphs.begin()) * PerCharVerCount; };

    _hrefInfos.clear();
    for (const auto& link : StyleLinks(Content()).links) {
        auto from = glyphAt(link.begin);
        const auto end = glyphAt(link.end);
        auto& info = _hrefInfos.emplace_back(vertexOf(from), vertexOf(end) - 1, link.id);
        while (from != end) {
            const auto to = std::find_if(from, end, [&](const auto& glyph) { return glyph.line != from->line; });
            info.boxes.push_back(BoxAround(vertices.subspan(vertexOf(from), vertexOf(to) - vertexOf(from))));
            from = to;
        }
    }
}

Base::Routine GameLogicText::RefreshLayout() {
    co_yield Base::EndOfFrame{};
    Engine::Layout::RebuildNow(Rect_Parent());
}

Engine::RectTransform& GameLogicText::Rect_Parent() const {
    const auto parent = RectTransform().Parent();
    return parent ? *parent : RectTransform();
}

}  // namespace GameLogic
