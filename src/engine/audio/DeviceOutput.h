#pragma once

#include <functional>
#include <memory>
#include <span>

namespace engine {

class AudioOutput;

/// The machine's default sound device, or none when it has none.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

/// Mixes as the device does, with the same library and settings, but into memory and in the engine's unscaled time:
/// `sink` is handed what a device would have been sent, a frame at a time. For measuring that mix; none where the
/// library cannot mix into memory.
std::unique_ptr<AudioOutput> OpenDeviceCapture(std::function<void(std::span<const float>)> sink);

}  // namespace engine
