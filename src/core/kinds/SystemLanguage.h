#pragma once

#include "engine/base/NamedEnum.h"

namespace core {

/// The languages that the game speaks, by the numbers that saves hold.
NAMED_ENUM(SystemLanguage, Afrikaans = 0, Basque = 2, Dutch = 9, English = 10, Finnish = 13, French = 14, German = 15,
           Indonesian = 20, Italian = 21, Polish = 27, Portuguese = 28, Spanish = 34, Unknown = 42);

}  // namespace core
