#pragma once

#include "art/ui/Theme.h"
#include "engine/model/Icon.h"
#include "engine/ui/Sprite.h"

/// The UI's pictures. Each function returns the same sprite every time; white ones are meant to be tinted.
namespace art::sprites {

using engine::Sprite;

/// A model's portrait; neither built nor drawn until it is first shown. Every call makes a new picture, so keep the
/// result: `static const Sprite icon = ModelIcon(Churn);`.
Sprite ModelIcon(std::function<engine::ModelRef()> model, engine::IconView view = {}, int pixels = 128);

// Frames, which stretch to any size.
Sprite WoodPanel();
Sprite ParchmentPanel();
/// Parchment in a wooden frame.
Sprite FramedPanel();
/// A darker, unframed patch on parchment.
Sprite Card();
Sprite ButtonFace(theme::Hue hue);
Sprite BarTrack();
Sprite BarFill(theme::Hue hue);
Sprite Bubble();
/// White.
Sprite RoundedBox();
Sprite Pill();
/// White, solid along its bottom edge and clear along its top: to tint and stretch over an edge where things fade out.
Sprite Fade();

// Backings of a fixed shape.
Sprite RoundButton();
Sprite StarBadge();
/// Overlaps the bottom edge of a bubble, 28 x 24 units. Its tip is at the share `kBubbleTailTip` of its size, and its
/// outline runs `kBubbleTailOutline` units up from there, where the bubble's own takes over.
Sprite BubbleTail();
inline constexpr engine::Vec2 kBubbleTailTip{0.5f, 5.f / 24};
inline constexpr float kBubbleTailOutline = 13;
/// A round bubble without a tail, 64 x 80 units, with room below the circle for one. The circle's centre, from the
/// picture's centre, and its radius:
Sprite RoundBubble();
inline constexpr engine::Vec2 kRoundBubbleCenter{0, 8};
inline constexpr float kRoundBubbleRadius = 28;
Sprite PlateFace();
Sprite JoystickRing();
Sprite JoystickKnob();
/// White.
Sprite ZoneFrame();
Sprite Disc();
Sprite Ring();
Sprite Sunburst();

// Symbols.
Sprite Gear();
Sprite UpArrow();
/// A golden gear with a green arrow: everything made faster.
Sprite ProductivityBoost();
/// Crates stacked up, with an arrow up beside them.
Sprite EndlessStack();
Sprite Map();
Sprite Close();
Sprite Tick();
Sprite Plus();
Sprite Lock();
Sprite Alert();
Sprite Video();
Sprite Ticket();
Sprite Star();
/// The rating prompt's stars, lit and unlit.
Sprite RatingStar();
Sprite RatingStarEmpty();
Sprite Clock();
Sprite Speaker();
Sprite MusicNote();
Sprite Vibration();
Sprite Globe();
/// A shopping bag with a star on it: the shop.
Sprite ShopBag();
/// A page of a calendar, with a star for the day's reward.
Sprite Calendar();
/// A video struck through: no more adverts.
Sprite NoAds();
/// Its fingertip is at `kHandTip`, as a share of its size.
Sprite Hand();
inline constexpr engine::Vec2 kHandTip{0.39f, 0.94f};
/// Both point up; turn their object for other directions.
Sprite GuideArrow();
Sprite Chevron();

}  // namespace art::sprites
