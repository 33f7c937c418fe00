/*
 * Fills the stands with people drawn as flat cards, and adds flags, camera flashes and drifting
 * paper. BuildCrowd creates the parent nodes and one CrowdBuilder, then goes round the sides of
 * the stadium; staff, flashes and paper follow after the loop. The builder makes its animated
 * sheets first, because each block of fans or flags added later is given their materials.
 * Positions, shirts, sizes and poses are drawn from DecorRandom as the cards are made, so a draw
 * added or moved also changes the ones after it.
 */
#include "match/stadium/crowd/crowd.h"

#include <array>

#include "data/definitions/team_definition.h"
#include "match/stadium/crowd/crowd_block.h"
#include "match/stadium/crowd/sheets.h"
#include "match/stadium/crowd/spectators.h"
#include "match/stadium/decoration.h"
#include "match/stadium/effects/confetti.h"
#include "match/stadium/effects/motions.h"
#include "match/stadium/structure/bowl.h"
#include "match/stadium/structure/sight_lines.h"
#include "platform/particles/particle_drawable.h"
#include "platform/render/drawables/world_sprite.h"

namespace dravelin {
namespace {

using namespace bowl;
using Cards = std::vector<CrowdBlock::Card>;

// Decides how many fans fit in a row, and half of it widens the gap kept free around the tunnel.
constexpr float kSeatWidth = 1.15f;
constexpr float kFanHeight = 2.6f;
constexpr float kFlagSize = 5.4f;
/// The corner where the visitors sit.
constexpr int kAwaySide = 1;
/// Of each sheet, each at a pace of its own.
constexpr std::array kFanRates{17.0f, 21.0f, 25.0f};
constexpr std::array kFlagRates{27.0f, 33.0f};

// With no team set, the sky colour stands in, so callers need no check of their own.
Color ColorOf(const TeamDefinition* team) { return team ? team->teamColor : palette::kSky; }

// Pixels with an alpha below 0.42 are dropped and not blended, so overlapping cards need no
// sorting from back to front. Both sides are drawn, so a card does not vanish when seen from
// behind.
MaterialRef MakeCutOut(std::string_view sheet) {
    return MakeMaterial({.name = std::string(sheet),
                         .shader = Shader::Unlit,
                         .texture = LoadTexture(sheet),
                         .alphaCutoff = 0.42f,
                         .twoSided = true,
                         .fog = false,
                         .order = 1});
}

CrowdBlock::Card MakeFan(Vec3 foot, Color shirt, int poses = sheets::kFans) {
    // Heights run from 2.34 to about 2.76, and the width follows in the proportions of the
    // picture, so nobody looks stretched.
    const float height = kFanHeight * DecorRandom().Range(0.9f, 1.06f);
    // A smaller number of poses limits the choice to the first columns of the sheet. The edges are
    // still divided by the full kFans: if that were 8, column 2 would span 0.25 to 0.375.
    const float column = static_cast<float>(DecorRandom().Range(0, poses));
    CrowdBlock::Card card{foot,
                          {height * sheets::kFanWidth / sheets::kFanHeight, height},
                          column / sheets::kFans,
                          (column + 1) / sheets::kFans,
                          shirt};
    // Swapping the edges mirrors the picture for about half of the fans, which gives more variety
    // from the same sheet.
    if (DecorRandom().Value() < 0.5f) std::swap(card.left, card.right);
    return card;
}

// Holds the sheet materials and the two team colours that its filling methods share. The colours
// are read when the builder is made, so the teams must be known by then.
class CrowdBuilder {
public:
    explicit CrowdBuilder(Node& crowd) {
        for (const float rate : kFanRates) {
            auto& sheet = AddSheet<Spectators>(crowd, fanMaterials_, "stadium/fans", rate);
            // As many rows as frames means one frame to a row. A card keeps the column chosen in
            // MakeFan, so a fan moves through the frames without changing into someone else.
            sheet.rowCount = sheet.totalCells = sheets::kFanFrames;
        }
        for (const float rate : kFlagRates) {
            auto& sheet = AddSheet<SpectatorsFlag>(crowd, flagMaterials_, "stadium/flag", rate);
            sheet.colCount = sheets::kFlagColumns;
            sheet.rowCount = sheets::kFlagRows;
            sheet.totalCells = sheets::kFlagColumns * sheets::kFlagRows;
        }
    }

    /// The light falls from the first row to the last.
    void FillTier(Node& parent, const Sector& sector, const Tier& tier, Vec2 light) const {
        Cards fans;
        for (int row = 0; row < tier.rows; ++row) {
            // The 1.0f forces a division in floats; in whole numbers every row would get 0 and the
            // same light. The last row stops just short of the end value: with 10 rows and light
            // from 1 to 0.9, it gets 0.91.
            FillRow(fans, sector, tier.Row(row), Lerp(light.x, light.y, 1.0f * row / tier.rows));
        }
        AddFans(parent, std::move(fans), Along(sector, tier.start));
    }

    void FillGallery(Node& parent, const std::vector<Sector>& sectors) const {
        Cards fans;
        for (const Sector& sector : sectors) FillRow(fans, sector, kUpperTier.End(), 0.65f);
        // All sectors share one block, so the direction of the first stands for the whole side.
        // The list must not be empty.
        AddFans(parent, std::move(fans), Along(sectors.front(), kUpperTier.End()));
    }

    void RaiseFlags(Node& parent, const std::vector<Sector>& sectors, const Tier& tier) const {
        constexpr int kPerSector = 2;
        Cards flags;
        for (const Sector& sector : sectors) {
            for (int i = 0; i < kPerSector; ++i) {
                // Each flag keeps to its own half of the sector: the first lands between 0.1 and
                // 0.4 of the length, the second between 0.6 and 0.9, so they cannot end up in the
                // same spot.
                const float along = (i + DecorRandom().Range(0.2f, 0.8f)) / kPerSector;
                // The front row and the rearmost one are left out, and the flag is held 1.2 above
                // its row.
                const Vec2 hand = tier.Row(DecorRandom().Range(1, tier.rows - 2)) + Vec2(0, 1.2f);
                flags.push_back(
                    {sector.At(along, hand), Vec2(kFlagSize * DecorRandom().Range(0.75f, 1.0f))});
            }
        }
        Node& node = parent.AddChild("Flags");
        node.Add<CrowdBlock>(std::move(flags));
        node.Add<SpectatorsFlagInstance>().originals = flagMaterials_;
    }

    /// Those who queue for a snack.
    void FillConcourse(Node& parent, const std::vector<Sector>& sectors) const {
        constexpr int kPerSector = 11;
        Cards fans;
        for (const Sector& sector : sectors) {
            for (int i = 0; i < kPerSector; ++i) {
                const float depth = DecorRandom().Range(kBoxesDepth + 1, kStallDepth - 2);
                // Spaced evenly along the sector, from about 0.05 to 0.95 of its length; only the
                // depth is random, which keeps the queue from looking like a straight line.
                const Vec3 foot = sector.At((i + 0.5f) / kPerSector, {depth, kLowerTier.End().y});
                fans.push_back(MakeFan(foot, ChooseShirt(sector), sheets::kCalmFans));
            }
        }
        AddFans(parent, std::move(fans), Along(sectors.front(), kLowerTier.End()));
    }

    /// The substitutes in the dugouts, and the stewards behind the boards.
    void PlaceStaff(Node& parent) const {
        constexpr Color kStewards = Color::Hex(0xFF9A1F);
        Cards staff;
        for (const auto& [x, shirt] : {std::pair(-kBenchX, home_), std::pair(kBenchX, away_)}) {
            // Seven seats, 1.35 apart and centred on the bench, so the row of substitutes is 8.1
            // wide from the first to the last.
            for (int seat = -3; seat <= 3; ++seat) {
                staff.push_back(MakeFan({x + 1.35f * seat, 0, kBenchZ}, shirt, sheets::kCalmFans));
            }
        }
        // Steps over the odd sides, the corners, so stewards are posted only along the straight
        // stands.
        for (int side = 0; side < kSides; side += 2) {
            for (const Sector& sector : SectorsOf(side)) {
                const Vec3 post = sector.At(0.05f, {-1, 0});
                // On the near side, posts within twice the benches' distance from the middle are
                // left empty, so no steward stands in front of a dugout.
                if (sector.IsNear() && std::abs(post.x) < 2 * kBenchX) continue;
                staff.push_back(MakeFan(post, kStewards, sheets::kCalmFans));
            }
        }
        AddFans(parent, std::move(staff));
    }

private:
    template <class Animation>
    static Animation& AddSheet(Node& crowd, std::vector<MaterialRef>& materials,
                               std::string_view sheet, float rate) {
        Node& node = crowd.AddChild("Sheet");
        // The drawable has no mesh and is switched off, so the sheet node itself shows nothing.
        // Its material also goes into the list that the blocks receive, and each call makes a new
        // one, so each rate has its own.
        node.Add<Drawable>(nullptr, materials.emplace_back(MakeCutOut(sheet))).SetEnabled(false);
        auto& animation = node.Add<Animation>();
        animation.fps = rate;
        return animation;
    }

    Color ChooseShirt(const Sector& sector) const {
        // White is listed three times, so an even pick brings it up three times in seven.
        static constexpr std::array kOthers{kWhite,         kWhite,          kWhite,
                                            palette::kGold, palette::kCoral, palette::kSky,
                                            palette::kSteel};
        const bool behindGoal = sector.side % 4 == 2, visitors = sector.side == kAwaySide;
        // Behind the goals and among the visitors about 72 in 100 wear the team's colour,
        // elsewhere about 55.
        if (DecorRandom().Value() > (behindGoal || visitors ? 0.72f : 0.55f)) {
            return DecorChoice(kOthers);
        }
        // A little faded, so that the players stand out against the crowd.
        return Lerp(visitors ? away_ : home_, kWhite, DecorRandom().Range(0.04f, 0.26f));
    }

    void FillRow(Cards& fans, const Sector& sector, Vec2 front, float light) const {
        // An aisle is kept free at both ends, and only the rest is divided into seats: 24 of it
        // gives 20. A sector too short for one seat gives 0 or less, so the loop does not run and
        // nothing is divided by zero.
        const float length = sector.Length(front.x), seated = length - 2 * kAisleWidth;
        const int seats = static_cast<int>(seated / kSeatWidth);
        for (int seat = 0; seat < seats; ++seat) {
            // Each fan stays in the middle half of its own seat, so neighbours are at least half a
            // seat apart however the draws fall.
            const float place = (seat + DecorRandom().Range(0.25f, 0.75f)) / seats;
            const Vec2 stance = front + Vec2(DecorRandom().Range(0.3f, 0.7f), 0);
            // The place counts within the seated part, while At expects a share of the whole
            // length, so the first aisle is added before dividing.
            const Vec3 foot = sector.At((kAisleWidth + place * seated) / length, stance);
            // Nobody is seated over the tunnel on the near side. Half a seat is added to its width
            // so that a card centred beside it does not reach in.
            const bool inTunnel = sector.IsNear() && foot.z > kTunnelEndZ &&
                                  std::abs(foot.x) < kTunnelHalfWidth + kSeatWidth / 2;
            if (!inTunnel) fans.push_back(MakeFan(foot, Shaded(ChooseShirt(sector), light)));
        }
    }

    // The default direction suits groups such as the staff, who do not sit along a single sector.
    void AddFans(Node& parent, Cards fans, Vec3 along = {1, 0, 0}) const {
        Node& node = parent.AddChild("Fans");
        node.Add<CrowdBlock>(std::move(fans));
        auto& instance = node.Add<SpectatorsInstance>();
        instance.originals = fanMaterials_;
        instance.along = along;
    }

    static Vec3 Along(const Sector& sector, Vec2 place) {
        const Vec3 way = sector.At(1, place) - sector.At(0, place);
        // If both ends fall on the same point there is no direction, and normalising a zero vector
        // would give invalid numbers, so the x axis is used.
        return glm::length(way) > 0 ? glm::normalize(way) : Vec3(1, 0, 0);
    }

    Color home_ = ColorOf(HomeTeam());
    Color away_ = ColorOf(AwayTeam());
    std::vector<MaterialRef> fanMaterials_;
    std::vector<MaterialRef> flagMaterials_;
};

/// On a tier of the far stand.
void AddCameraFlashes(Node& parent, const Tier& tier, int count) {
    constexpr float kReach = kWallX - kCornerRadius;
    // Turns a row's depth and height into the world's y and z, a little above the row and slightly
    // in front of it.
    const auto held = [](Vec2 row) { return Vec2(row.y + 2.2f, kWallZ + row.x - 0.6f); };
    for (int i = 0; i < count; ++i) {
        Node& node = parent.AddChild("Flash");
        auto& flash = node.Add<WorldSprite>(LoadTexture("stadium/flash"), Vec2(2));
        flash.SharedMaterial()->blend = Blend::Additive;
        auto& jumps = node.Add<FlashLights>();
        node.SetLocalPosition({0, held(tier.start)});
        // Both corners are measured from the node, which sits at the first row. That row's
        // position is therefore subtracted here, and the other corner needs only its sideways
        // reach.
        jumps.leftTop = {-kReach, held(tier.Row(tier.rows - 1)) - held(tier.start)};
        jumps.bottomRight = {kReach, 0, 0};
    }
}

/// Scraps of paper that drift down in front of the far stand.
void AddTickerTape(Node& parent, std::string name, Vec3 center, float rate) {
    ParticleEffect tape = MakeConfetti({ColorOf(HomeTeam()), kWhite});
    // Runs on unscaled time, so the paper keeps falling while the game's time is slowed or
    // stopped. Prewarming has it already in the air when the stadium first appears.
    tape.timeBase = TimeBase::Unscaled;
    tape.prewarm = true;
    tape.rate = rate;
    tape.extent = {kWallX - kCornerRadius, 1, 4};
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(center);
    AddParticles(node, std::move(tape));
}

}  // namespace

void BuildCrowd(Node& stadium) {
    Node& crowd = stadium.AddChild("Crowd");
    Node& cutAway = crowd.AddChild("NearUpperTier");
    // Upper tiers in front of the main camera get a layer of their own, so that a camera can leave
    // them out while the rest of the crowd stays visible.
    cutAway.layer = kCutAwayLayer;
    Node& top = crowd.AddChild("SpectatorsTop");
    Node& bottom = crowd.AddChild("SpectatorsBottom");

    const CrowdBuilder builder(crowd);
    for (int side = 0; side < kSides; ++side) {
        const auto sectors = SectorsOf(side);
        Node& lower = sectors.front().IsFar() ? bottom : crowd;
        Node& upper = sectors.front().IsBeforeMainCamera() ? cutAway : crowd;
        for (const Sector& sector : sectors) {
            builder.FillTier(lower, sector, kLowerTier, {1, 0.9f});
            builder.FillTier(upper, sector, kUpperTier, {0.95f, 0.68f});
        }
        builder.FillGallery(top, sectors);
        if (sectors.front().IsBeforeMainCamera()) builder.FillConcourse(crowd, sectors);
        // The visitors' corner gets no flags. Anything added below this line would be skipped for
        // that side as well.
        if (side == kAwaySide) continue;
        builder.RaiseFlags(upper, sectors, kUpperTier);
        // Near stands have flags in the upper tier only.
        if (!sectors.front().IsNear()) builder.RaiseFlags(lower, sectors, kLowerTier);
    }
    builder.PlaceStaff(crowd);
    AddCameraFlashes(bottom, kLowerTier, 1);
    AddCameraFlashes(crowd, kUpperTier, 2);
    AddTickerTape(top, "FlagsParticlesTop", {0, 34, kWallZ + 12}, 60);
    AddTickerTape(crowd, "FlagsParticlesBottom", {0, 15, kWallZ + 7}, 5);
}

}  // namespace dravelin
