#pragma once

#include "engine/animation/Clip.h"

/// How people move. The events that a clip raises are named beside it.
namespace art::people {

using engine::Clip;

// Getting about.

Clip Idle();
/// Fishing: the rod held out, the cast (raising "OnThrowComplete" as the line lands) and the tug of a bite.
Clip HoldRod();
Clip CastRod();
Clip TugRod();
Clip Walk();
Clip Run();
Clip SowingSteps();
Clip DriveCart();
Clip Sit();
Clip Hop();

// On horseback. `side` is 1 from the right and -1 from the left.

Clip Mount(float side);
Clip Ride();
Clip Gallop();
Clip Dismount();

// The arms alone, over whatever the legs do.

Clip Carry();
Clip Lead();
Clip ReachForBirds();
Clip SpinLasso();
Clip ThrowLasso();  ///< "Thrown" as the loop leaves the hand.
Clip Sow();         ///< "OnSowedAnimation" at each handful.
Clip Tied();
Clip Wave();
Clip Talk();

// The whole body.

Clip Dig();     ///< "OnDrippingEnded" at the end.
Clip Mine();    ///< "OnPickaxeHit" as the pick strikes, twice a run.
Clip Chop();    ///< "OnHit" at each blow.
Clip Hammer();  ///< "OnHit" at each blow.
Clip Milk();
Clip Shear();
Clip Cheer();
Clip Beckon();
Clip Startle();

}  // namespace art::people
