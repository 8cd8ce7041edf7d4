#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

/// Every sound of the game, each made once and then shared. The effects are soft and woody, because they are heard by
/// the hundred, and those with a tune are in G major like the music.
namespace art::sounds {

/// An item lands on a pile, a plate or a zone.
engine::AudioClipRef Drop();
/// An item lands on a stack.
engine::AudioClipRef Take();
engine::AudioClipRef Buy();
/// Money paid out.
engine::AudioClipRef Money();
/// A rising run of bells, for gold.
engine::AudioClipRef Gold();
engine::AudioClipRef Birth();
engine::AudioClipRef TrainWhistle();
/// Loops.
engine::AudioClipRef TrainChuff();

/// A button's tap.
engine::AudioClipRef Click();
/// A window opens.
engine::AudioClipRef Popup();
engine::AudioClipRef LevelUp();
/// A quest's step is done.
engine::AudioClipRef Quest();
/// A customer pays.
engine::AudioClipRef Sale();
/// A rope or a sheet of paper rushes through the air.
engine::AudioClipRef Swish();
/// The lasso pulls tight.
engine::AudioClipRef Catch();
/// The jail's door slams and locks.
engine::AudioClipRef Jail();
/// A spadeful of earth.
engine::AudioClipRef Dig();
/// Bristles dragged over a board, again and again while the player paints.
engine::AudioClipRef Brush();
engine::AudioClipRef PickaxeHit();
/// A piece of a mine's wall breaks off and lands.
engine::AudioClipRef RockBreak();
/// Loops, while the ore cart rolls.
engine::AudioClipRef CartRolling();
/// A rail piece is laid where a wall has gone.
engine::AudioClipRef RailLaid();
/// A row of torches catches fire.
engine::AudioClipRef TorchLit();
/// A horse trots off.
engine::AudioClipRef Hooves();
engine::AudioClipRef TrolleyBell();
/// The trader's hello.
engine::AudioClipRef Trader();
/// Bandits ride in: a low, sly twang.
engine::AudioClipRef Raid();
/// A bandit slips away: a whistle sliding down.
engine::AudioClipRef Escape();
/// An egg cracks and a chick peeps.
engine::AudioClipRef Hatch();

/// Animals as they are roped: a cow or buffalo, a sheep, a pig, a horse, a donkey and a bear.
engine::AudioClipRef Moo();
engine::AudioClipRef Baa();
engine::AudioClipRef Oink();
engine::AudioClipRef Neigh();
engine::AudioClipRef Bray();
engine::AudioClipRef Growl();
/// A turkey as it is caught.
engine::AudioClipRef Gobble();
/// A rattlesnake as it is caught.
engine::AudioClipRef Hiss();
/// A snake's egg cracks.
engine::AudioClipRef HatchSnake();

/// Fishing: the rod thrown and the line run out, the hook landing, a fish biting, and a fish reeled in.
engine::AudioClipRef Cast();
engine::AudioClipRef Splash();
engine::AudioClipRef Bite();
engine::AudioClipRef Reel();

/// Three tunes in turn, led by guitar, whistle or fiddle over a band, four and a half minutes long; it loops without a
/// seam, and is made a part at a time as it plays.
engine::AudioClipRef RanchMusic();

/// All of the above, for tests and tools.
std::vector<engine::AudioClipRef> AllClips();

}  // namespace art::sounds
