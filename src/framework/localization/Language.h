/*
 * Lists the languages that texts can be loaded in, and turns an asset name and a language into the
 * name of that language's file. The localization manager passes asset names through
 * `LocalizedAssetName` before they reach its helper. The suffix is the enumerator's own name, so
 * renaming an enumerator also changes which files are looked for.
 */
#pragma once

#include <algorithm>
#include <string>

#include "base/Enum.h"

namespace Framework::Localization {

/// The values up to 41 are the device's language codes, and the names are part of file names.
enum class Language {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    // The localization manager starts with this value and takes it as no choice, which means the
    // device's language.
    Unknown = 42,
};
BOOST_DESCRIBE_ENUM(Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
                    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
                    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
                    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                    ChineseSimplified, ChineseTraditional, Unknown)

/// The file that holds an asset in one language: "Flag.png" in Japanese is "Flag_Japanese.png".
inline std::string LocalizedAssetName(std::string assetName, Language language) {
    // Without a dot `rfind` gives `npos`, which `min` turns into the end of the name: "Texts" in
    // Japanese is "Texts_Japanese". Of several dots the last one counts, so "a.b.png" becomes
    // "a.b_Japanese.png".
    assetName.insert(std::min(assetName.rfind('.'), assetName.size()), "_" + Base::EnumName(language));
    return assetName;
}

}  // namespace Framework::Localization
