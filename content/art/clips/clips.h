#pragma once

#include "engine/animation/clip.h"

// The clip library. Every clip fits men and women and carries a facial expression. Gestures use the right
// hand (see Mirrored) and are made standing (see Seated and Walking). To make a new one, see keys.h.
// The gallery program draws them all.
namespace art::clips {

using engine::Clip;

inline constexpr float kWalkSpeed = 1.2f;
inline constexpr float kRunSpeed = 3.5f;

// --- Waiting. These loop.
Clip Idle();
Clip HandOnHip();
Clip HandsOnHips();
Clip ArmsCrossed();
Clip HandsBehindBack();
Clip Impatient();
Clip Talk();
Clip Nod();
// One of ten different ways to stand about; any number will do.
Clip Stance(int number);

// --- Seats and floors. The seat is kSeatHeight high, over the origin.
Clip Sit();
Clip SitAtTable();
Clip SitLegsCrossed();
Clip SitDown();  // from standing just ahead of the seat; 0.9 s
Clip StandUp();  // ends standing 0.3 m ahead of the origin; 0.9 s
Clip SleepAtTable();
Clip Doze();  // nods off, standing or Seated
Clip SleepLying();
Clip Beg();
Clip Propose();

// --- Getting about. These loop on the spot; the feet do not slide when the person is moved forward at the
// given speed, in metres a second, by the scene or by root motion.
Clip Walk(float speed = kWalkSpeed);
Clip Strut(float speed = kWalkSpeed);
Clip SadWalk(float speed = 0.8f);
Clip AngryWalk(float speed = 1.5f);
Clip Sneak(float speed = 0.7f);
Clip Run(float speed = kRunSpeed);
Clip HappyRun(float speed = kRunSpeed);
Clip SadRun(float speed = kRunSpeed);
Clip PanicRun(float speed = kRunSpeed);
Clip StepAround();  // two steps on the spot, for while the scene turns someone; 0.8 s, once

// --- Leaps and tumbles. These play once and hold their last pose, unless they say otherwise.
Clip Jump();     // up and down again; 1.1 s
Clip TakeOff();  // then flails for ever, for when the scene does the lifting
Clip Land();
Clip ReachUp();   // in the air, slaps something overhead; event "hit"
Clip Dive();      // lands on the front 1.5 m ahead
Clip FallBack();  // lands on the back 0.6 m behind; event "land"
Clip FallForward();
Clip Faint();    // sways, then as FallBack
Clip Stagger();  // takes a hit and recovers

// --- Scuffles. Blows play once, raise the event "hit" and land about 0.6 m ahead.
Clip Guard();  // loops
Clip Push();
Clip Punch();
Clip Slap();

// --- Hands at work. These end in a loop, unless they say otherwise.
Clip PickUp();  // once; event "grab"
Clip Point();
Clip Give();
Clip Hold();  // something upright, such as a cup or a cone
Clip Wave();
Clip WaveForHelp();
Clip Drink();  // once; 2.4 s; event "sip"
Clip Read();
Clip Write();  // seated at a table
Clip PhoneCall();
Clip Text();
Clip DrawBow();       // once; the bow is in the left hand, and the string is pulled in the second half
Clip ReleaseArrow();  // once, from the end of DrawBow
Clip AimToy();
Clip ShootToy();  // raises it, and pops it after 1.2 s; event "pop"
Clip HandsUp();
Clip Carry();
Clip BeCarried();  // lies in the arms of someone who plays Carry at the same position and rotation

// --- Romance.
Clip BlowKiss();  // once; 1.8 s; event "kiss"
Clip Kiss();      // leans in and stays; a KissingRig makes the lips meet
Clip Flirt();
Clip Lovestruck();
Clip Shy();

// --- High spirits. These end in a loop.
Clip Clap();
Clip Cheer();
Clip Victory();
Clip Laugh();
Clip Dance();
Clip DiscoDance();
Clip TwistDance();

// --- Low spirits and puzzlement. These end in a loop, unless they say otherwise.
Clip Yell();
Clip Tantrum();
Clip Disapprove();
Clip Sulk();
Clip Cry();
Clip Scared();
Clip Surprised();  // once; 1.2 s
Clip Disbelief();
Clip Facepalm();
Clip Shrug();  // once
Clip Think();
Clip Search();
Clip Toot();  // once; an embarrassing noise, with the event "toot"
Clip WaftSmell();

// --- Variations on any clip.

// The upper body of a clip on a seat. Arms that would hang rest on the lap.
Clip Seated(const Clip& upperBody);
// The upper body of a clip on the legs of a walk or a run. Arms that would hang swing.
Clip Walking(const Clip& upperBody, const Clip& gait = Walk());
Clip Mirrored(Clip clip);
Clip WithFace(Clip clip, const engine::Expression& face);
// The same clip, quickened or slowed to the given length.
Clip Lasting(float seconds, Clip clip);
// The clip played for ever from its beginning.
Clip Looping(Clip clip);
// Only the beginning of a clip, played once. A clip that ends in a loop counts one round of it in its length,
// so cut it short when something waits for its end.
Clip FirstSeconds(float seconds, const Clip& clip);

}  // namespace art::clips
