/*
 * Loads the match's clips into the game object, hangs its looping and one-shot sources under the
 * stadium node, and decides when the crowd reacts. The protest check times how long one team has
 * kept the ball, while the cheer draws a clip by weight from the atmospheres loaded here. Both
 * need the clip lists to be filled first.
 */
#include "match/stadium/crowd/crowd_sounds.h"

#include "match/figure/stick.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

/// Seconds of one team's possession that the crowd bears, and how much longer after each protest.
constexpr float kPatience = 20;
// The first protest needs more than 20 seconds, the second more than 23.5 and the third more than
// 27.
constexpr float kPatiencePerWhistle = 3.5f;

AudioSource& AddSource(Node& stadium, const char* clip, MixerGroup group, float volume) {
    auto& source = stadium.AddChild(clip).Add<AudioSource>(LoadAudioClip(clip));
    source.group = group;
    source.volume = volume;
    return source;
}

}  // namespace

// The end whistle and the excited crowd are loaded before the lists that use them again.
void BuildStadiumSounds(Game& game, Node& stadium) {
    game.audioClipWhistleEnd = LoadAudioClip("referee/WhistleEnd");
    game.audioClipWhistle = {LoadAudioClip("referee/WhistleKickOff"),
                             LoadAudioClip("referee/WhistleShort"),
                             LoadAudioClip("referee/WhistleDouble"), game.audioClipWhistleEnd};

    game.audioClipCrowdExcite = LoadAudioClip("crowd/Excite");
    game.audioClipCrowdGoal = LoadAudioClip("crowd/Goal");
    game.audioClipCrowdAuuu = LoadAudioClip("crowd/Groan");
    // No name holds the word at which an online referee would signal.
    game.audioClipCrowdWhistle = {LoadAudioClip("crowd/Jeer"), LoadAudioClip("crowd/Catcalls"),
                                  LoadAudioClip("crowd/Boos")};
    game.stadiumAtmospheres = {{LoadAudioClip("crowd/Chant")},
                               {LoadAudioClip("crowd/Drums")},
                               {game.audioClipCrowdExcite, 60}};

    game.audioSourceGoal = &AddSource(stadium, "music/GoalJingle", MixerGroup::Effects, 0.8f);
    game.audioSourceDance = &AddSource(stadium, "music/Dance", MixerGroup::Music, 0.7f);
    AudioSource& murmur = AddSource(stadium, "crowd/Loop", MixerGroup::Crowd, 0.8f);
    murmur.loop = murmur.playOnEnable = true;
}

void Game::CheckCrowdWhistle() {
    if (!isGameRunningCached) {
        crowdWhistleTimer = 0;
        return;
    }
    // Without a holder the clock stands still rather than starting over, and the lookups below
    // have a valid index.
    if (hadBall == kNobody) return;

    const Team team = TeamOf(hadBall);
    // Compared before teamWithBall is overwritten, so a change of team starts the count at zero.
    crowdWhistleTimer = team == teamWithBall ? crowdWhistleTimer + deltaTime() : 0;
    teamWithBall = team;
    if (crowdWhistleTimer <= kPatience + kPatiencePerWhistle * crowdWhistlesDone) return;

    const Role role = stick[hadBall]->role();
    // The clock is left as it is here, so an overdue protest comes as soon as the ball reaches the
    // keeper or a defender of the same team.
    if (role != Role::Goal && role != Role::Def) return;
    PlayCrowd(DrawFrom(audioClipCrowdWhistle));
    crowdWhistleTimer = 0;
    ++crowdWhistlesDone;
}

// Walks the list with a running sum of the priorities and plays the first clip whose sum reaches
// the draw. A draw above the total plays nothing and leaves the waiting time alone.
void Game::PlayRandomCrowdCheer(bool force) {
    if (!force && timeBeforeAllowAudioCheer > 0) return;
    const int draw = Random().Range(0, atmospheresMaxRandom);
    int sum = 0;
    for (const auto& [clip, priority] : stadiumAtmospheres) {
        sum += priority;
        if (sum < draw) continue;
        PlayCrowd(clip);
        // Holds back unforced cheers for the length of this clip; a forced one ignores the wait.
        timeBeforeAllowAudioCheer = clip->Length();
        return;
    }
}

}  // namespace dravelin
