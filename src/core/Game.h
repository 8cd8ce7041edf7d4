#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// What every game header starts from. Each top-level folder is one namespace; all of them speak the vocabulary of the
// engine and of the core without a prefix, and name each other in full.

// clang-format off
namespace core { using namespace engine; }
namespace level { using namespace core; }
namespace animals { using namespace core; }
namespace economy { using namespace core; }
namespace units { using namespace core; }
namespace progression { using namespace core; }
namespace meta { using namespace core; }
namespace ads { using namespace core; }
namespace rewarded { using namespace core; }
namespace cloudsync { using namespace core; }
namespace scenes { using namespace core; }
// clang-format on
