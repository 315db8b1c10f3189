/*
 * Splits text into characters that carry their own style, taking bold, italic and colour tags out.
 * The first pass finds tags and pairs each end with the latest open start of its kind; the second
 * walks the text with that list and keeps a stack per kind. A tag that is malformed or has no
 * partner stays in the text as ordinary characters.
 */
#include "platform/canvas/Markup.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Text.h"

namespace Engine {
namespace {

constexpr std::size_t MaxTagLength = 24;

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"black", "#000"},     {"blue", "#00f"},    {"cyan", "#0ff"},    {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"}, {"magenta", "#f0f"}, {"orange", "#ffa500"},
    {"purple", "#800080"}, {"red", "#f00"},     {"white", "#fff"},   {"yellow", "#ff0"}};

struct Tag {
    enum Kind { Bold, Italic, Tint, KindCount };

    Kind kind = Bold;
    bool isEnd = false;
    Color color;
    std::size_t start = 0;
    std::size_t length = 0;
    bool isPaired = false;
};

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() > 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    for (const auto& [name, code] : ColorNames) {
        if (value == name) value = code;
    }
    return Color::Parse(value);
}

std::optional<Tag> ReadTag(std::u32string_view text, std::size_t start) {
    // The limit counts both brackets, and keeps a stray `<` from searching the whole text.
    const auto end = text.substr(start, MaxTagLength).find(U'>');
    if (end == std::u32string_view::npos) return std::nullopt;
    auto name = Base::ToLowerAscii(Base::EncodeUtf8(text.substr(start + 1, end - 1)));
    // For `<b>`, `end` is 2 and the length 3.
    Tag tag{.isEnd = name.starts_with('/'), .start = start, .length = end + 1};
    if (tag.isEnd) name.erase(0, 1);

    if (name == "b" || name == "i") {
        tag.kind = name == "b" ? Tag::Bold : Tag::Italic;
        return tag;
    }
    tag.kind = Tag::Tint;
    if (tag.isEnd) return name == "color" ? std::optional(tag) : std::nullopt;
    const auto color = name.starts_with("color=") ? ParseColor(std::string_view(name).substr(6)) : std::nullopt;
    // An unknown colour makes the whole tag plain text.
    if (!color) return std::nullopt;
    tag.color = *color;
    return tag;
}

std::vector<Tag> FindPairedTags(std::u32string_view text) {
    std::vector<Tag> tags;
    // Holds indices into `tags`, which may move as it grows. Separate stacks let kinds overlap, as
    // in `<b><i></b></i>`.
    std::array<std::vector<std::size_t>, Tag::KindCount> open;
    for (auto at = text.find(U'<'); at != std::u32string_view::npos; at = text.find(U'<', at + 1)) {
        auto tag = ReadTag(text, at);
        if (!tag) continue;
        auto& starts = open[tag->kind];
        if (!tag->isEnd) {
            starts.push_back(tags.size());
        } else if (!starts.empty()) {
            // In `<b>a<b>c</b>` the end pairs with the second start, so the first is shown as text
            // and just `c` is bold.
            tag->isPaired = tags[starts.back()].isPaired = true;
            starts.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.isPaired; });
    return tags;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::u32string_view text) {
    const auto tags = FindPairedTags(text);
    auto next = tags.begin();
    std::array<std::vector<Color>, Tag::KindCount> open;

    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (next != tags.end() && next->start == at) {
            // The stack cannot be empty at an end, because its start was kept too and came
            // earlier. For bold and italic the colour pushed is a mere placeholder.
            next->isEnd ? open[next->kind].pop_back() : open[next->kind].push_back(next->color);
            at += next++->length;
            continue;
        }
        // `at` is the place in the text with its tags, so a character can be traced back to its
        // source.
        characters.push_back({text[at], at, !open[Tag::Bold].empty(), !open[Tag::Italic].empty()});
        // The innermost colour wins, and the outer one returns when it ends.
        if (!open[Tag::Tint].empty()) characters.back().color = open[Tag::Tint].back();
        ++at;
    }
    return characters;
}

}  // namespace Engine
