#pragma once

/// The layers that scene objects are on, for trigger masks, ray casts and what each camera sees.
namespace core::layer {
enum : int { kDefault, kGround, kPlayer, kWorker, kAnimal, kBandit, kCustomer, kItem, kUi, kMap, kPreview };
}  // namespace core::layer
