#pragma once

#include "art/animals/Animals.h"
#include "engine/animation/Clip.h"

namespace art {

/// How the four-legged move, fitted to one build of body.
class AnimalClips {
public:
    AnimalClips(Species species, Age age);

    Clip Idle() const;
    Clip Walk() const;    ///< "OnStep" twice a round.
    Clip Gallop() const;  ///< "OnStep" once a round.
    Clip Eat() const;
    Clip Lie() const;
    Clip GiveBirth() const;  ///< "Play" at each low.
    Clip BeMilked() const;
    Clip BeSheared() const;

private:
    float _size;
    float _bellyHeight;
    float _grazingPitch;
};

namespace birds {

Clip Idle();
Clip Run();
Clip Peck();
Clip Sit();
/// Sitting, with a squeeze every so often.
Clip Lay();
/// Tucked up in someone's load.
Clip Carried();

}  // namespace birds
}  // namespace art
