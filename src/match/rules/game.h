#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "match/rules/match_types.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

class AudioSource;
class Ball;
class Camera;
class CameraMove;
class FPSDisplay;
class GameProfile;
class GameSynchronizer;
class Global;
class Goal;
class HUD;
class Joypad;
class NetworkManager;
class ParticleEmitter;
class Recorder;
class Stadium;
class Stick;
class TeamDefinition;
class Tutorial;
class WorldSprite;
struct Material;

struct StadiumAtmosphere {
    AudioClipRef clip;
    /// Its weight in the random choice.
    int priority = 100;
};

/// One football match: its whole state, and the steps that advance it. The bodies are spread over
/// the folders of match/ by topic, as the headings below say.
///
/// x runs along the pitch, z across it and y up. Figures are named by index: 0 to 10 are team 1 and
/// 11 to 21 team 2, each beginning with its keeper. Pointers lead to objects of the same scene or
/// to managers, so they last as long as the match.
class Game : public Component {
public:
    using Team = dravelin::Team;
    using Out = dravelin::Out;
    using Role = dravelin::Role;
    using Whistle = dravelin::Whistle;

    /// After the joypad has read the input, and before the figures and the ball.
    static constexpr int kOrder = -10;

    static constexpr float HALFX = 54;
    static constexpr float HALFZ = 30;
    /// The unit of formations and of the computer players' distances.
    static constexpr float BLOCKX = 6, BLOCKZ = 6;
    /// How far a figure may go: within the goal's width, and elsewhere.
    static constexpr float MAXXGOAL = 56, MAXX = 64.4f, MAXZ = 37.8f;
    static constexpr float BALL_R = 0.335f;
    /// The goal's depth, its height and half its width.
    static constexpr float GOALX = 2.6f, GOALY = 3.6f, GOALZ = 4.65f;
    static constexpr float HEADY = 2, CHESTY = 1.25f, HEAD_R = 0.5f;
    static constexpr int distanceTableSize = 450;
    /// What a carrier decides; 0 keeps the ball.
    static constexpr int PASS_ = 1, SHOT_ = 2;

    static constexpr int kTeamSize = 11;
    static constexpr int sticks = 2 * kTeamSize;
    /// Four for human players, and a neutral one through which the computer acts.
    static constexpr int kInputSlots = 5;
    /// Of `time`.
    static constexpr float kUnitsPerMinute = 3600;
    /// A human taker's buttons count once he has stood in his place for this long; if he has not
    /// played the ball `kLongestHumanPause` seconds after he got there, Pass is released for him.
    static constexpr float kTakerSettleSeconds = 0.5f, kLongestHumanPause = 10;

    // The engine's steps (rules/frame.cpp, rules/setup.cpp)

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Queries and geometry (rules/geometry.cpp)

    /// A restart, foul or penalty is under way.
    bool isSpecial() const;
    bool isGameRunning() const;
    bool hideControls() const;
    bool ignoreControls() const;
    static bool IsPause();
    static float deltaTime();
    /// The length of the frame or physics step in sixtieths of a second.
    static float deltaTimeFactor();

    Stick* HasBall() const { return hasBall == kNobody ? nullptr : stick[hasBall]; }
    static Team TeamOf(int who) { return who < kTeamSize ? Team::Team1 : Team::Team2; }
    /// The index of a team's figure; slot 0 is its keeper.
    static int FigureOf(Team team, int slot) {
        return team == Team::Team1 ? slot : kTeamSize + slot;
    }
    static int KeeperOf(Team team) { return FigureOf(team, 0); }
    /// A team's figures from one slot to another, both included.
    std::span<Stick* const> Slots(Team team, int first = 0, int last = kTeamSize - 1) const {
        return std::span(stick).subspan(FigureOf(team, first), last - first + 1);
    }
    std::span<Stick* const> Outfield(Team team) const { return Slots(team, 1); }
    /// The sign of x at the goal that the team attacks.
    float AttackSign(Team team) const {
        return static_cast<float>(team == Team::Team1 ? -side : side);
    }

    /// How far towards the goal that it attacks a figure stands; 0 is the halfway line.
    float Advance(const Stick& figure) const;

    TeamDefinition* DefinitionOf(Team team) const;
    int& Score(Team team) const;

    void NextStep(int& step);
    static float RandomValue();
    static float RandomRange(float min, float max);

    void InitDistanceTable();
    /// On the ground, to a tenth of a unit. It saturates near 45 along each axis, and the computer
    /// players' habits depend on that.
    float distance(float x1, float z1, float x2, float z2) const;
    float distToBall(int who) const;
    float distToBall(const Stick& figure) const;
    float dist2Sticks(int a, int b) const;
    float dist2Sticks(const Stick& a, const Stick& b) const;
    float distToPos(const Stick& figure, Vec3 position) const;
    float distToRunTo(const Stick& figure) const;
    float distToRunTo(int who) const;
    static float angle(const Stick& figure, float x, float z);
    static float angleDiff(const Stick& figure, float p1x, float p1z, float p2x, float p2z);
    /// Inside either penalty area.
    static bool In16er(Vec3 position);
    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    // Set-up (rules/)

    void CreateDravelen();
    void PreparePeriod();
    void CalcDravelenAttributes();
    void RunToBase(int who, bool forceSet);
    void UpdateVideoState();
    void OnShowInterstitial();
    void OnHideInterstitial();
    void RemoveDelegates();

    // Clock, goals and outs (rules/)

    void UpdateTime();
    void EndPeriodAndGame();
    /// Offline, between periods: the start button now begins the next period. The break waits
    /// for it.
    bool IsBreakWaitingForStart() const;
    void CheckBall();
    /// The user leaves before the final whistle. In a season the tie then counts as lost at the
    /// score it stood at, as the account records it; a second call changes nothing.
    void GiveUp();

    // Restarts, referee and penalties (rules/)

    void GameStarters();
    void PrepareKickoff();
    void PrepareGoalkick();
    void PrepareCorner();
    void PrepareThrowin();
    void PrepareFreekick();
    void PreparePenalty();
    void UpdateReferee();
    void HandlePenalty();
    /// With the referee's pose.
    void PlayWhistle(Whistle whistle, float volume);
    void PlayWhistle(Whistle whistle, Vec3 position, float volume);
    void SendOff(Stick& figure);
    /// `who`, or its replacement when it was sent off.
    int CheckSticksAndRedCards(int who) const;

    // Online turns (rules/)

    /// The turn step of every frame of an online battle. False while this device only watches.
    bool GameOnline();
    /// At the start of the battle (`NotSet`) and at every turn change, with the reason that ended
    /// the last turn. The side with the turn restarts for team 1; the other watches.
    void ResetForChangeTurn(Out reason);
    void PrepareKickoffOnline();
    void PrepareGoalkickOnline();
    /// These three restart where the ball is, kept away from the ends.
    void PrepareCornerOnline();
    void PrepareThrowInOnline();
    void PrepareFreekickOnline();
    /// Puts every figure on its run target at once.
    void Teleport();
    /// The same for the carrier alone.
    void TeleportHasball();

    // Ball and figures (ball/, figure/)

    void ResetGoals();
    /// For developers: knocks the carrier down.
    void TestPhysic();

    // Human control (control/)

    /// With `setCurrentJoypad` it also selects that player's input slot, or the neutral one, for
    /// every joypad query that follows. The order of calls therefore matters.
    bool HasCtrl(int check, bool setCurrentJoypad);
    bool HasPlayers(Team team) const;
    bool CtrlUsed(int who) const;
    void SetCtrl(int who, int player, bool resetJoy);
    void SetCtrl(int who, bool resetJoy);
    void SetCtrls(const std::vector<int>& preferred);
    void ChangeControl();
    int StickOnUserPassline(int who) const;
    void ShowTutor();
    void OnControllerConnected();
    void OnControllerDisconnected();

    // The figures' behaviour (ai/)

    void UpdateSticks();
    void GameAI(int who);
    int RunWithBall(int who);
    void DoShotPass(int who, int doPass);
    void DoHeaderShot(int who);
    void DribbleBall();
    void DoSprint(int who);
    void GoForBall();
    void Defend();
    void RunNoBall(int who);
    void RunReceive(int who);
    void CheckGoalLine(int who);
    void SetDancePosition(Stick& figure, float sign);
    void Intercept(int who);
    void SpecialAI(int who);

    // Camera and intro (camera/)

    void MoveCamera();
    void ActivateCameraSetting(int setting);
    void DoIntro();
    void PrepareStartup();
    void OnTeamLogoLoaded();
    void EndIntro();

    // Replays (replay/)

    /// The running match's recorder; null outside a match.
    static Recorder* recorder();
    /// Recorded frames are shown, and live play is frozen.
    static bool playbackModeActive();
    /// The one way in which a match sound is played, so that replays and online opponents hear it.
    static void PlayRecordableAudioClip(const AudioClipRef& clip, Vec3 pos, float volume);
    void Recording();
    void OnPlayback(bool playbackMode);
    void PrepareReplay();
    void RestartReplay();
    void EndReplay();

    // Head-up display (hud/)

    void ShowPlayerInfo();
    void SwipeOverScreenBottomToTop(float seconds, Node& image);

    // Crowd (stadium/)

    static void PlayCrowd(const AudioClipRef& clip) { PlayRecordableAudioClip(clip, Vec3(0), 1); }
    void CheckCrowdWhistle();
    void PlayRandomCrowdCheer(bool force);
    /// Shows it, waits, fades it away in half a second and switches it off.
    static Task FadeOut(float waitTime, Handle<WorldSprite> sprite);
    static Task FadeOut(float waitTime, Handle<Node> object, std::shared_ptr<Material> material);

    // State: who takes part

    Global* global = nullptr;
    GameProfile* pp = nullptr;
    HUD* hud = nullptr;
    std::array<Stick*, sticks> stick{};
    Stick* referee = nullptr;
    /// The pitch invader.
    Stick* flitzer = nullptr;
    Node* yellowCard = nullptr;
    Node* redCard = nullptr;
    Ball* ball = nullptr;
    std::vector<Goal*> goals;
    Joypad* joypad = nullptr;
    Stadium* stadium = nullptr;
    Tutorial* tutorial = nullptr;
    /// Empty in an offline match.
    Handle<GameSynchronizer> gameSynchronizer;
    NetworkManager* networkManager = nullptr;
    /// Empty but in a debug build.
    Handle<FPSDisplay> fpsDisplay;

    // State: the kind of match

    bool isTutor = false;
    bool isTutorFirstTime = false;
    bool isOnline = false;
    /// A quick game or an event.
    bool isFastGame = false;
    /// Nothing but a shoot-out.
    bool isShootout = false;
    bool isSeason = false;
    /// Two local players.
    bool isMultiplayer = false;
    /// Five a side, and the ball never goes out.
    bool isSpace = false;
    /// Extra time and a shoot-out follow a draw.
    bool overtime = false;
    std::array<bool, kTeamSize> useRandomSpecialCharacter{};

    // State: clock and periods

    /// The match minute at which each period ends.
    static constexpr std::array<float, 5> timeTable{0, 45, 90, 105, 120};
    /// 1 and 2 are the halves, 3 and 4 extra time; from 5 on, one for each kick of the shoot-out.
    int period = 0;
    float time = 0;
    /// Match time for each sixtieth of a second of running play.
    float timeStep = 0;
    /// Added minutes; 0 until they are drawn.
    int timeAdd = 0;
    /// -1 in odd periods, +1 in even ones.
    int side = 0;
    /// 1 from the period's kick-off whistle on.
    int start = 0;
    /// Frames since the period's last whistle; 0 while it runs.
    int end = 0;
    /// The step of the closing sequence, from 1 at the final whistle to 4.
    int endMatch = 0;
    Team won = Team::NotSet;
    int scoreWithoutShootout1 = 0;
    int scoreWithoutShootout2 = 0;
    /// The kicks scored in the shoot-out, by `Index` of the team. They decide it, but stay out of
    /// the match score, which the winner's one goal joins only at the final whistle.
    std::array<int, 3> shootoutGoals{};

    // State: stoppages and restarts

    /// Who has just scored.
    Team goal = Team::NotSet;
    Out out_ = Out::NotSet;
    Vec3 outPos;
    /// Who has just fouled.
    Team foul = Team::NotSet;
    int foulStick = kNobody;
    Vec3 foulPos;
    Team kickoff = Team::NotSet;
    Out goalkick = Out::NotSet;
    Out corner = Out::NotSet;
    Out throwin = Out::NotSet;
    Team freekick = Team::NotSet;
    Team penalty = Team::NotSet;
    /// 0 taking places, 1 run-up, 2 struck, and from there one more every frame.
    int penaltyStep = 0;
    /// The number of the shoot-out's kick, from 1; 0 outside one.
    int shootout = 0;
    /// By `Index` of the team.
    std::array<int, 3> teamSlides{};
    std::array<int, 3> teamRedCards{};
    float throwinPassX = 0;
    float throwinPassZ = 0;
    int throwinPassTo = kNobody;
    /// Celebrates a kick of the shoot-out while all others stand still.
    int chearer = kNobody;
    /// 0 jumps, 1 to 3 dance.
    int goalChearType = 0;
    std::string unlockAchievementAtNextKickoff;

    // State: possession

    int hasBall = kNobody;
    int hadBall = kNobody;
    /// The expected receiver.
    int getBall = kNobody;
    int lastTouch = kNobody;
    int lastPass = kNobody;
    int lastShot = kNobody;
    /// Whom a human carrier would pass to now.
    int passTarget = kNobody;
    /// The ball in flight is a cross, to be headed or met with an overhead kick.
    bool header = false;
    bool fallrueck = false;
    /// Seconds for which the carrier has held the ball.
    float timeBall = 0;

    // State: control and computer players

    std::array<int, kInputSlots> hasCtrl{kNobody, kNobody, kNobody, kNobody, kNobody};
    /// Where each slot's figure runs once the stick is let go: x and z, or zero for nowhere.
    std::array<Vec2, kInputSlots> joyRunTo{};
    /// The button that released a set piece (0 none yet, 1 pass, 2 shot), and how long it was held.
    int lastButtonPushed = 0;
    float lastButtonTime = 0;
    Vec2 playerDistanceHelper;
    int tutorShown = 0;
    float calculatedDifficultyLevel = 0;
    /// Seconds until a computer carrier decides again.
    float evalRun = 0;
    float evalCtrl = 0;
    /// The phase of the carrier's touch, from 0 to pi, and its reach.
    float dribble = 0;
    float dribbleDistance = 0;
    /// Seconds until the keeper reacts to a shot.
    float goalieDelay = 0;

    // State: timers, in seconds

    /// Since the present step of whichever sequence runs.
    float timer = 0;
    float timerSound = 0;
    /// Since the scene began.
    float life = 0;
    float timeSincePrepareKickoff = 0;
    /// `isGameRunning` as it was when this frame began.
    bool isGameRunningCached = false;

    // State: cameras and intro

    Camera* mainCamera = nullptr;
    CameraMove* cameraMove = nullptr;
    Camera* cameraCloseUp = nullptr;
    Camera* cameraGoalLeft = nullptr;
    Camera* cameraGoalRight = nullptr;
    Camera* cameraCenter = nullptr;
    Camera* cameraFoul = nullptr;
    Camera* cameraTopPlayers = nullptr;
    Camera* cameraIntro = nullptr;
    std::vector<Camera*> camerasReplay;
    std::vector<Camera*> extraCameras;
    int cameraSetting = 0;
    float cameraShiftX = 0;
    int closeUpStick = kNobody;
    float timerCloseUp = 0;
    /// The intro's step; 0 once it is over.
    int intro = 0;
    bool skipIntro = false;
    bool skipIntroStep1 = false;
    bool userQuit = false;
    std::vector<Stick*> topList1;
    std::vector<Stick*> topList2;
    std::array<Node*, 6> cards{};
    Node* cardsTitle = nullptr;
    Node* topPlayersTransform = nullptr;
    Node* teamFlagLeft = nullptr;
    Node* teamFlagRight = nullptr;

    // State: replays

    bool isRecording = false;
    /// Whose goal is being replayed.
    Team replay = Team::NotSet;
    int replayCam = 0;
    int replayCount = 0;
    float timerReplay = 0;

    // State: crowd and sound

    Node* spectatorsTop = nullptr;
    Node* spectatorsBottom = nullptr;
    Node* spectatorsStart = nullptr;
    ParticleEmitter* flagsParticlesTop = nullptr;
    ParticleEmitter* flagsParticlesBottom = nullptr;
    AudioClipRef audioClipCrowdExcite;
    AudioClipRef audioClipCrowdGoal;
    AudioClipRef audioClipCrowdAuuu;
    AudioClipRef audioClipWhistleEnd;
    /// The first is the kick-off's.
    std::vector<AudioClipRef> audioClipWhistle;
    std::vector<AudioClipRef> audioClipCrowdWhistle;
    std::vector<StadiumAtmosphere> stadiumAtmospheres;
    int atmospheresMaxRandom = 0;
    AudioSource* audioSourceGoal = nullptr;
    AudioSource* audioSourceDance = nullptr;
    float timeBeforeAllowAudioCheer = 0;
    Team teamWithBall = Team::NotSet;
    float crowdWhistleTimer = 0;
    int crowdWhistlesDone = 0;

    // State: online play and adverts

    /// This device is showing the opponent's turn.
    bool syncPlaybackModeActive = false;
    /// How long this side, its own time over, has waited for the other's final score, in 1/60 s.
    float opponentEndWait = 0;
    bool playerReadySent = false;
    bool showVideoHalftime = false;
    bool showVideoEndgame = false;
    bool showVideoHalftimeRewarded = false;
    bool showVideoEndgameRewarded = false;
    std::string videoTagHalftime;
    std::string videoTagEndgame;

private:
    std::vector<float> distanceTable;
};

}  // namespace dravelin
