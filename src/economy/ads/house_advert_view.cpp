#include <array>

#include "economy/ads/house_advert.h"
#include "platform/canvas/canvas_group.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

/// The made-up brands of the boards round the pitch, each with a film of its own.
struct Film {
    std::string_view product;
    std::string_view brand, slogan, line, tag;
    Color rays;
    Tone bubbles, tagTone;
};

constexpr std::array kFilms{
    Film{"adverts/volleyade", "VOLLEYADE", "NOW WITH MORE KICK",
         "The sports drink that never misses a pass. Ice cold at every ground.", "NEW LIME FLAVOUR",
         kLime, Tone::Sky, Tone::Gold},
    Film{"adverts/lob_airways", "LOB AIRWAYS", "WE LAND SOMEWHERE",
         "Up in a lovely arc and down near the box. A window seat for every fan.",
         "FLY TO THE AWAY GAME", kSky, Tone::Sky, Tone::Coral},
    Film{"adverts/keeper_bank", "KEEPER BANK", "WE SAVE MOST OF IT",
         "Your coins kept safe like a clean sheet. Open an account at half time.",
         "NO FEES IN ADDED TIME", kGold, Tone::Gold, Tone::Sky},
    Film{"adverts/nutmeg_cafe", "NUTMEG CAFE", "GOES RIGHT THROUGH",
         "Strong coffee that slips between any defender's legs. Hot at every kick-off.",
         "SECOND CUP FREE", kCoral, Tone::Coral, Tone::Gold},
};

constexpr int kBubbleCount = 14;

/// A line of the film, which fades in as a whole: its group is on the laid-out holder, and the
/// advert moves the child inside it.
Box FilmLine(Box column, float height) {
    const auto holder = column.Stack().Height(height);
    holder.node().Add<CanvasGroup>().blocksPointer = false;
    return holder.Stack().Stretch();
}

}  // namespace

int HouseAdvert::FilmCount() { return static_cast<int>(kFilms.size()); }

void BuildHouseAdvert(HouseAdvert& advert) {
    const Film& film = kFilms.at(static_cast<std::size_t>(advert.film) % kFilms.size());
    const Box screen = advert.GetNode();
    auto& group = screen.node().Add<CanvasGroup>();
    group.confinesNavigation = true;
    advert.group = &group;
    AddVeil(screen);
    screen.Shape(SurfaceStyle(Tone::Night, 0)).Stretch().Named("Film");

    // The product on its turning rays, in the left half.
    const auto stage = screen.Stack().Span({0, 0}, {0.45f, 1}).Named("Stage");
    advert.rays = stage.Art(picture::kRays).Pin(Align::Center, Vec2(620)).Tinted(film.rays).node();
    for (int i = 0; i < kBubbleCount; ++i) {
        const float size = 10.0f + static_cast<float>(i % 4) * 6;
        const float x = -220.0f + static_cast<float>(i) * 34;
        advert.bubbles.push_back(stage.Shape(SurfaceStyle(film.bubbles, kRound))
                                     .Pin(Align::Bottom, Vec2(size), {x, 96})
                                     .node());
    }
    const auto holder = stage.Stack().Pin(Align::Center, {180, 360});
    advert.bottle = holder.Art(film.product).Pin(Align::Center, {180, 360}).node();

    // The words, which slide in one after another.
    const auto words =
        screen.Column(kSmallGap).Span({0.45f, 0.2f}, {1, 0.8f}, {0, 0, kMargin, 0}).Named("Words");
    const Box brand = FilmLine(words, 96);
    brand.Label(std::string(film.brand), Type::Hero).Stretch().Tinted(film.rays);
    advert.brand = brand.node();
    const Box slogan = FilmLine(words, 56);
    slogan.Label(std::string(film.slogan), Type::Title).Stretch();
    advert.slogan = slogan.node();
    const Box line = FilmLine(words, 72);
    line.Label(std::string(film.line), Type::Lead).Stretch();
    advert.line = line.node();
    const Box tag = FilmLine(words, 40);
    tag.Row().Stretch().Tag(std::string(film.tag), film.tagTone);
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
