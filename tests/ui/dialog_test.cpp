/*
 * Drives dialogs and two widgets through the real menu stack with simulated touch, keys, pads and
 * time. The dialog tests share a fixture: Ask pushes a dialog over a page, and its buttons write
 * into `answer` which of them was pressed and which menu was current at that moment. That one
 * string shows both the choice and whether the dialog had already closed. The widget tests use the
 * plain UiTest and look at the picture or text that results.
 */
#include "ui/dialog/dialog.h"

#include "account/player_account.h"
#include "data/definitions/team_definition.h"
#include "framework/developer/autoplay.h"
#include "menus/hub/tutorial_text.h"
#include "ui/dialog/dialog_tutor.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/currency_label.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

class Dialogs : public UiTest {
protected:
    Dialogs() { ShowAndSettle(page); }

    // Returns a handle because the dialog is gone after it closes; the handle then turns false,
    // where a reference would dangle.
    Handle<Dialog> Ask() {
        Dialog& dialog = Dialog::Create();
        dialog.labelButtonLeft->SetText("CANCEL");
        dialog.labelButtonRight->SetText("RESET");
        dialog.onLeftButton = [this](Dialog&) { Note("left"); };
        dialog.onRightButton = [this](Dialog&) { Note("right"); };
        // The focus starts on the left, so one step to the right reaches RESET and an answer by
        // the focus button means "left".
        dialog.initialSelectedObject = dialog.panelButtonLeft;
        menus().PushMenu(&dialog);
        Settle();
        return dialog;
    }
    // Called from within the button's callback. "over Page" therefore means that the dialog left
    // the stack before the callback ran, and "over Dialog" that it was still open.
    void Note(const std::string& button) {
        answer = button + " over " + menus().CurrentMenu->GetNode().name;
    }

    Menu& page = NewMenu("Page");
    std::string answer;
};

TEST_F(Dialogs, AreAnsweredByTouchKeyboardOrGamepadAndThenGo) {
    int pad = 0;
    // The pad is plugged in by the last way, so touch and keyboard are tried without one.
    const std::vector<std::function<void()>> ways{
        [&] { game.Tap("RESET"); }, [&] { game.Press(Key::Right), game.Press(Key::Enter); },
        [&] {
            pad = game.PlugGamepad();
            game.Press(pad, GamepadButton::Right), game.Press(pad, GamepadButton::South);
        }};
    for (const auto& way : ways) {
        const Handle<Dialog> dialog = Ask();
        EXPECT_FALSE(dialog->panelButtonMiddle->IsActive());
        way();
        // Emptying the answer makes sure that the next way has to give its own.
        EXPECT_EQ(std::exchange(answer, ""), "right over Page");
        Settle();
        EXPECT_FALSE(dialog);
    }
}

TEST_F(Dialogs, FlagsDecideWhatClosesThem) {
    const Handle<Dialog> dialog = Ask();
    dialog->dontCloseOnRightClick = true;
    // The dialog answers but stays. The Escape after it must change nothing, as onCloseIsLeft is
    // not set yet; that the second Escape still gets an answer shows that the dialog was open all
    // along.
    game.Tap("RESET");
    game.Press(Key::Escape);
    EXPECT_EQ(answer, "right over Dialog");
    dialog->onCloseIsLeft = true;
    game.Press(Key::Escape);
    EXPECT_EQ(answer, "left over Page");

    // The dialog has left the stack but has had no time to settle, so this stands for a late
    // second click. If it popped once more, the page would go as well.
    dialog->OnLeftButtonClicked();
    EXPECT_EQ(menus().CurrentMenu, &page) << "a second click pops nothing else";
}

TEST_F(Dialogs, InTheAutomaticTestModeAnswerThemselvesWithTheFocusButton) {
    // Set before the dialog is pushed, so that the mode is on when the dialog opens. The answer
    // must then come between 1.5 and 4 seconds after Ask returns.
    Autoplay::Instance()->isAutoplayActive = true;
    const Handle<Dialog> dialog = Ask();
    game.RunSeconds(1.5f);
    EXPECT_EQ(answer, "") << "as someone who reads it first";
    game.RunSeconds(2.5f);
    EXPECT_EQ(answer, "left over Page");
}

// Builds the smallest tutor that can run: three separate button panels, one caption shared by the
// three labels, and four lines with the parts that a line fades or fills.
void BuildTutor(Node& node) {
    auto& tutor = MakeMenu<DialogTutor>(node, MenuMotion::Popup);
    // The list holds the addresses of the tutor's fields, so that assigning through them fills the
    // tutor itself and not copies.
    for (auto* panel :
         {&tutor.panelButtonLeft, &tutor.panelButtonMiddle, &tutor.panelButtonRight}) {
        *panel = node.AddChild("Button");
    }
    tutor.labelButtonLeft = tutor.labelButtonMiddle = tutor.labelButtonRight =
        AddWidget<Text>(node, "Caption");
    tutor.contentRect = AddRect(node, "Lines");
    // One line more than the test has texts. The test then finds three, so the spare one must be
    // out of the way.
    for (int i = 0; i < 4; ++i) {
        auto& group = AddWidget<CanvasGroup>(tutor.contentRect->GetNode(), "Line");
        auto& line = group.GetNode().Add<TutorialText>();
        line.canvasGroup = group;
        line.labelText = AddWidget<Text>(group.GetNode(), "Text");
        line.backgroundImage = AddWidget<Graphic>(group.GetNode(), "Background");
    }
}

TEST_F(Dialogs, TheTutorFadesItsLinesInBeforeItsButtons) {
    // Create returns a Dialog&, and the cast holds because BuildTutor puts a DialogTutor on the
    // node.
    auto& tutor = static_cast<DialogTutor&>(Dialog::Create(BuildTutor));
    // The empty text keeps its place among the lines but must hide its background.
    tutor.texts = {"Run", "", "Shoot"};
    menus().PushMenu(&tutor);
    // The checks fall at 0.4, 0.9 and 1.1 seconds after the push. At first the third line is still
    // clear, then it is fading in with no button yet, and at last the right button is there.
    game.RunSeconds(0.4f);
    const auto lines = tutor.GetNode().GetAllInChildren<TutorialText>();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_GT(lines[0]->canvasGroup->alpha, 0);
    EXPECT_FALSE(lines[1]->backgroundImage->GetNode().IsActive());
    EXPECT_EQ(lines[2]->canvasGroup->alpha, 0);
    game.RunSeconds(0.5f);
    EXPECT_GT(lines[2]->canvasGroup->alpha, 0);
    EXPECT_FALSE(tutor.panelButtonRight->IsActive());
    game.RunSeconds(0.2f);
    EXPECT_TRUE(tutor.panelButtonRight->IsActive());
    EXPECT_FALSE(tutor.panelButtonLeft->IsActive());
}

using Widgets = UiTest;

TEST_F(Widgets, ASpriteResourceShowsTheLatestRequest) {
    // Borrowed from the two tutorial teams, as the test needs two pictures that exist.
    const std::string a = menus().teamTutorialHome->logoDefaultPath;
    const std::string b = menus().teamTutorialAway->logoDefaultPath;
    const Image& image = AddWidget<Image>(canvas(), "Logo");
    auto& resource = image.GetNode().Add<GameEngineSpriteResource>();
    int loads = 0;
    resource.onCompleted = [&] { ++loads; };
    // Sets the paths one after another with no frame between, so that a later request overtakes an
    // earlier one, then runs two frames for the loading. An empty list just lets the frames pass.
    const auto request = [&](std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) resource.SetSpritePath(path);
        game.RunFrames(2);
        EXPECT_EQ(image.GetNode().LocalRotation(), kNoRotation);
        return image.GetTexture();
    };
    EXPECT_EQ(request({b, a}), LoadTexture(a));
    EXPECT_EQ(request({b, a}), LoadTexture(a));
    // Two requests for b and a, made twice, complete once: b is overtaken both times, and the
    // second time a is already shown.
    EXPECT_EQ(loads, 1);

    resource.SetSpritePath(b);
    // Clearing the sprite must also drop the pending b, or that picture would turn up in the next
    // frames.
    resource.SetSprite(nullptr);
    EXPECT_EQ(request({}), nullptr);
    EXPECT_EQ(request({a}), LoadTexture(a));
    // A path that fails has to take away the old picture instead of leaving a on show.
    EXPECT_EQ(request({"no/such/picture"}), nullptr);
}

TEST_F(Widgets, ACurrencyLabelGroupsItsAmountAndHidesAnUnknownIcon) {
    // Makes a new texture at each call, so that comparing pointers tells the pictures apart.
    const auto picture = [] { return std::make_shared<Texture>(Picture()); };
    const TextureRef pile = picture(), note = picture();
    // Coins have a single picture and a pile, Cash just a single one. With showStack on, coins
    // must show the pile and cash fall back to what it has.
    PlayerAccount::Instance()->currencyConfiguration = {{"Coins", "CN", picture(), pile},
                                                        {"Cash", "CA", note}};
    auto& label =
        canvas().AddChild("Price").Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    label.labelValue = AddWidget<Text>(label.GetNode(), "Value");
    label.imageCurrency = AddWidget<Image>(label.GetNode(), "Icon");
    label.showStack = true;

    // "XX" is not configured: the amount is still written, sign and all, but there is no icon to
    // show.
    label.SetVirtualCurrency("XX", -123456);
    EXPECT_EQ(label.labelValue->GetText(), "-123,456");
    EXPECT_FALSE(label.imageCurrency->GetNode().IsActive());
    label.SetVirtualCurrency("CN", 1234567);
    EXPECT_EQ(label.labelValue->GetText(), "1,234,567");
    EXPECT_EQ(label.imageCurrency->GetTexture(), pile);
    // Given two amounts, the label shows one of them, CA with its 5, and does not add them up.
    label.SetVirtualCurrency(CurrencyAmounts{{"CA", 5}, {"CN", 9}});
    EXPECT_EQ(label.labelValue->GetText(), "5");
    EXPECT_EQ(label.imageCurrency->GetTexture(), note);
}

}  // namespace
}  // namespace dravelin
