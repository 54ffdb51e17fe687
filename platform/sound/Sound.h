#pragma once
// The sound room: the game's wave files found, decoded and played on the desktop's sound server.
//
// Wave-file playback by bare name, the one sound call of the game.

#include <functional>
#include <string_view>

namespace platform {

// Flag words of sndPlaySoundA.
inline constexpr unsigned SND_SYNC = 0;  // returns when the sound has finished playing
inline constexpr unsigned SND_ASYNC = 1; // returns at once; the sound plays on

// Plays the wave file `fileName` (a bare name such as "Chick.wav") with the given flag word;
// other bits than SND_ASYNC are ignored. The name is looked up in the working directory, then
// in the program's sound folder (<executable's folder>/../share/korvello/sounds); a name with a
// path in it is refused and plays nothing. One sound at a time: a new call cuts a sound that is
// still playing. A file that cannot be found or decoded plays the default tone. With no sound
// server a synchronous call still takes the sound's length. Runs no event handler. The result
// is true when the sound reached a server; the game ignores it. Call from one thread only.
bool sndPlaySoundA(std::string_view fileName, unsigned flags);

// Gets the sound server ready for `fileName` (a bare name, looked up as above) in the background:
// decodes the file, connects and opens a stream in its format, and returns at once. The first
// sound played after that is heard as soon as any later one. Plays nothing and says nothing;
// a program that never calls it or plays no sound never connects.
void prepareSound(std::string_view fileName);

// The same, from the event loop once the windows shown so far have had time to be drawn, so
// that it adds nothing to the time the program takes to show its first window.
void prepareSoundOnceShown(std::string_view fileName);

// Stops any sound still playing (used when the program ends at once).
void stopSound();

// Tests substitute a sink that sees every call instead of the real player; an empty function
// restores the real player.
using SoundSink = std::function<void(std::string_view fileName, unsigned flags)>;
void setSoundSink(SoundSink sink);

} // namespace platform
