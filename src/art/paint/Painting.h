#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/model/Model.h"

namespace art {

/// A big blank signboard on two posts under a little roof, for the player to paint. Its face looks along -z, where
/// the player stands.
engine::ModelRef PaintBoard();
/// How far up the board's face its middle is, and how large the face is, for the camera that frames it.
inline constexpr float kPaintBoardMiddle = 1.95f;
inline constexpr engine::Vec2 kPaintBoardFace{3.3f, 2.6f};

/// Buckets of paint with a rag, to stand at the board's foot.
engine::ModelRef PaintPots();

/// A fat brush with its bristles' tip at the origin and its handle leaning up and to the right. Its "Bristles" squash
/// while it paints.
engine::ModelRef PaintBrush();
/// The paint on its bristles.
inline constexpr engine::Color kBrushPaint = engine::Rgb(0xD8473A);
/// Idles with a bob; paints while "Action" is set.
engine::AnimatorGraphRef PaintBrushGraph();

}  // namespace art
