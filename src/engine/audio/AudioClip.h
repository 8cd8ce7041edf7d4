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
/// synthesises nothing. A long piece comes in parts, which an output makes one after the other as they are due, so
/// that only the parts about to sound are held; one after the other they are the whole clip.
struct AudioClip {
    std::string name;
    float seconds = 0;                            ///< Of the whole clip.
    std::function<Samples(int part)> synthesise;  ///< May run on any thread.
    int parts = 1;

    /// All parts in one, for tools and tests.
    Samples SynthesiseWhole() const {
        Samples whole;
        for (int part = 0; part < parts; ++part) {
            const Samples samples = synthesise(part);
            whole.insert(whole.end(), samples.begin(), samples.end());
        }
        return whole;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
