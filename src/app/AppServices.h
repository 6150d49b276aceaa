#pragma once

#include <functional>

class SoundOutput;
class UserPrompts;

// The services the windows' handlers are given. The program hands in the real
// message boxes and sound output; tests hand in fakes and look at them after.
struct AppServices {
    UserPrompts& prompts;
    SoundOutput& sound;
    // Whether assistive technology (a screen reader) is listening now; the
    // voice prompts keep quiet then, so as not to talk over it.
    std::function<bool()> assistiveTechnologyActive = [] { return false; };
};
