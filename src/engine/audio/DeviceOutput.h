#pragma once

#include <memory>

namespace engine {

class AudioOutput;

/// The machine's default sound device, or none when it has none.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace engine
