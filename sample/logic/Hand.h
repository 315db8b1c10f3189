#pragma once

#include <array>
#include <string>

namespace Sample {

/// A winning hand. Each letter of its tiles names a sprite of Tiles.atlas.
struct Hand {
    std::string NameKey() const { return id + ".name"; }
    std::string RuleKey() const { return id + ".rule"; }

    std::string id;
    std::string valueKey;
    std::string emblem;
    std::string tiles;
};

inline std::array<Hand, 4> FamousHands() {
    return {{{"SevenPairs", "value.twoHan", "7", "11335577SSWWFF"},
             {"ThreeDragons", "value.limit", "C", "234PPPFFFCCC88"},
             {"FourWinds", "value.limit", "E", "EEESSSWWWNNN55"},
             {"NineGates", "value.limit", "9", "11123455678999"}}};
}

}  // namespace Sample
