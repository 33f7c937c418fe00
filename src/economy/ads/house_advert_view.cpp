#include "economy/ads/house_advert.h"
#include "platform/canvas/canvas_group.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr std::string_view kBottle = "adverts/volleyade";
constexpr int kBubbleCount = 14;

/// A line of the film, which fades in as a whole: its group is on the laid-out holder, and the
/// advert moves the child inside it.
Box FilmLine(Box column, float height) {
    const auto holder = column.Stack().Height(height);
    holder.node().Add<CanvasGroup>().blocksPointer = false;
    return holder.Stack().Stretch();
}

}  // namespace

void BuildHouseAdvert(HouseAdvert& advert) {
    const Box screen = advert.GetNode();
    auto& group = screen.node().Add<CanvasGroup>();
    group.confinesNavigation = true;
    advert.group = &group;
    AddVeil(screen);
    screen.Shape(SurfaceStyle(Tone::Night, 0)).Stretch().Named("Film");

    // The bottle on its turning rays, in the left half.
    const auto stage = screen.Stack().Span({0, 0}, {0.45f, 1}).Named("Stage");
    advert.rays = stage.Art(picture::kRays).Pin(Align::Center, Vec2(620)).Tinted(kLime).node();
    for (int i = 0; i < kBubbleCount; ++i) {
        const float size = 10.0f + static_cast<float>(i % 4) * 6;
        const float x = -220.0f + static_cast<float>(i) * 34;
        advert.bubbles.push_back(stage.Shape(SurfaceStyle(Tone::Sky, kRound))
                                     .Pin(Align::Bottom, Vec2(size), {x, 96})
                                     .node());
    }
    const auto holder = stage.Stack().Pin(Align::Center, {180, 360});
    advert.bottle = holder.Art(kBottle).Pin(Align::Center, {180, 360}).node();

    // The words, which slide in one after another.
    const auto words =
        screen.Column(kSmallGap).Span({0.45f, 0.2f}, {1, 0.8f}, {0, 0, kMargin, 0}).Named("Words");
    const Box brand = FilmLine(words, 96);
    brand.Label("VOLLEYADE", Type::Hero).Stretch().Tinted(kLime);
    advert.brand = brand.node();
    const Box slogan = FilmLine(words, 56);
    slogan.Label("NOW WITH MORE KICK", Type::Title).Stretch();
    advert.slogan = slogan.node();
    const Box line = FilmLine(words, 72);
    line.Label("The sports drink that never misses a pass. Ice cold at every ground.", Type::Lead)
        .Stretch();
    advert.line = line.node();
    const Box tag = FilmLine(words, 40);
    tag.Row().Stretch().Tag("NEW LIME FLAVOUR", Tone::Gold);
    advert.tag = tag.node();

    // The frame of the film: who it is from, how long it runs and the way out.
    const auto top = screen.Row().Dock(Align::Top, kTouchSize, {kMargin, kGap, kMargin, 0});
    top.Tag("ADVERT", Tone::Sky);
    top.Spacer();
    const auto skip = top.Secondary(
        advert.rewarded ? "CLOSE" : "SKIP", [&advert] { advert.OnSkipClicked(); }, icon::kClose);
    advert.buttonSkip = skip;

    const auto bottom =
        screen.Column(kSmallGap).Dock(Align::Bottom, 64, {kMargin, 0, kMargin, kGap});
    advert.labelCountdown = bottom.Label({}, Type::Caption).node().Get<Text>();
    advert.progress = bottom.ProgressBar(0, Tone::Lime).node().Get<Meter>();
}

}  // namespace dravelin
