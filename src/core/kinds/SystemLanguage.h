#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

/// The languages that the game speaks, by the numbers that saves hold.
NAMED_ENUM(SystemLanguage, Afrikaans = 0, Basque = 2, Dutch = 9, English = 10, Finnish = 13, French = 14, German = 15,
           Indonesian = 20, Italian = 21, Polish = 27, Portuguese = 28, Spanish = 34, Unknown = 42);

/// What speakers of the language call it, as the language list shows it whatever language is chosen.
constexpr std::string_view OwnName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Afrikaans: return "Afrikaans";
        case SystemLanguage::Basque: return "Euskara";
        case SystemLanguage::Dutch: return "Nederlands";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Finnish: return "Suomi";
        case SystemLanguage::French: return "Français";
        case SystemLanguage::German: return "Deutsch";
        case SystemLanguage::Indonesian: return "Bahasa Indonesia";
        case SystemLanguage::Italian: return "Italiano";
        case SystemLanguage::Polish: return "Polski";
        case SystemLanguage::Portuguese: return "Português";
        case SystemLanguage::Spanish: return "Español";
        case SystemLanguage::Unknown: break;
    }
    return "English";
}

}  // namespace core
