#pragma once

#include <string>

#include "match/control/joypad.h"
#include "platform/scene/lifetime.h"

namespace dravelin {

class CanvasGroup;
class DialogTutor;
class Game;
class HUD;
class Text;

/// What the training says to a new player, one line at a time in the head-up display's stack of
/// hints, in the words of the device that he plays with: which button kicks off, at the first
/// kick-off; how to switch to another figure, each time that it matters until he has done it; and
/// that the training is over, at its whistle. Over the statistics that follow, a dialog tells him
/// what comes next, and takes him there.
class TutorialLessons : public Component {
public:
    enum class Lesson { None, Kickoff, Switching, Over };

    /// How long switching must have mattered before the line says so, and how long the line stays
    /// once it no longer does.
    static constexpr float kSwitchWaitSeconds = 0.5f;
    static constexpr float kSwitchLingerSeconds = 1;
    /// Pitch units by which a team-mate must be nearer to the ball than the player's figure for a
    /// switch to be worth it.
    static constexpr float kNearer = 4;

    static std::string TextFor(Lesson lesson, ControlDevice device);
    /// Once the line of the match's end may say which button goes on.
    static std::string TextForOver(ControlDevice device, bool pressGoesOn);
    /// What the training has taught, said at its end: how to switch, for a player who has not.
    static std::string ClosingText(bool switched, ControlDevice device);

    /// Joins the stack of the head-up display, on whose node it is.
    void OnFirstFrame() override;
    void OnFrame() override;

    Lesson Showing() const { return showing_; }
    /// The end of the training, over the statistics; empty until then.
    DialogTutor* EndDialog() const { return dialog_.Get(); }

    Game* game = nullptr;
    /// Active while a line shows.
    Node* bar = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;

private:
    Lesson Due();
    bool SwitchingMatters() const;
    void Show(Lesson lesson, std::string line);
    void Hide();
    void TellWhatComesNext(HUD& hud);

    Lesson showing_ = Lesson::None;
    Ticket fading_;
    Handle<DialogTutor> dialog_;
    float mattered_ = 0;
    float notMattered_ = 0;
    int steeredWhenShown_ = -1;
    bool kickedOff_ = false;
    bool switched_ = false;
    bool toldWhatComesNext_ = false;
};

/// Hidden, in the style of the other hints.
TutorialLessons& BuildTutorialLessons(Node& hud);

}  // namespace dravelin
