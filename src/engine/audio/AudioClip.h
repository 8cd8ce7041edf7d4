#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 32000;

/// One channel of sound at `kSampleRate`, each sample in -1..1.
using Samples = std::vector<float>;

/// A sound, kept as the recipe that makes it. Only an output ever follows the recipe, so a game that nobody hears
/// synthesises nothing.
struct AudioClip {
    std::string name;
    float seconds = 0;
    std::function<Samples()> synthesise;  ///< May run on any thread.
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
