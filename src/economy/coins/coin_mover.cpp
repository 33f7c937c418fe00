/*
 * Streams coin pictures along a wave between two nodes, reusing a fixed pool of images. The first
 * frame fills `inactive_`; after `Spawn`, each frame may launch one coin into `active_`, moves
 * those in flight and puts the arrived ones back. `Stop` ends the launches alone, while `Reset`
 * also calls back the coins in the air.
 */
#include "economy/coins/coin_mover.h"

#include <numbers>

#include "framework/audio/audio.h"
#include "platform/canvas/canvas.h"
#include "platform/math/random.h"
#include "ui/theme/box.h"

namespace dravelin {
namespace {

constexpr int kPoolSize = 100;
constexpr float kCoinSize = 36;
/// The share of its flight in which a coin fades in, and again out.
constexpr float kFadeShare = 0.2f;
constexpr float kHalfTurn = std::numbers::pi_v<float>;

Node& CoinLayer() {
    constexpr const char* kName = "FlyingCoins";
    constexpr int kOverMenus = 1;
    Node* layer = FindNode(kName);
    return layer ? *layer : Canvas::Create(kName, kOverMenus).GetNode();
}

}  // namespace

// The pool waits for the first frame so that a `target` set after the component was added, as in
// `AddCoinMover`, is the one used.
void CoinMover::OnFirstFrame() {
    const theme::Box parent(target ? *target : GetNode());
    for (int i = 0; i < kPoolSize; ++i) {
        const auto image = parent.Art(theme::picture::kCoin).Named("Coin");
        ReturnToPool({.image = image.Pin(Align::Center, Vec2(kCoinSize))});
    }
    nextSpawn_ = Random().Range(rateMin, rateMax);
}

void CoinMover::Spawn(Node* start, Node* end) {
    if (start) from = start;
    if (end) to = end;
    spawning_ = true;
}

void CoinMover::Reset() {
    spawning_ = false;
    for (const Coin& coin : std::exchange(active_, {})) ReturnToPool(coin);
}

void CoinMover::OnFrame() {
    // `Fly` reads both positions every frame, so losing either end recalls all coins and also
    // cancels the spawning.
    if (!from || !to) return Reset();

    nextAudio_ -= Time::Delta();
    if (spawning_ && (nextSpawn_ -= Time::Delta()) < 0) {
        if (!inactive_.empty()) LaunchCoin();
        nextSpawn_ = Random().Range(rateMin, rateMax);
    }

    const auto hasArrived = [](const Coin& coin) { return coin.time >= 1; };
    for (Coin& coin : active_) {
        Fly(coin);
        // `ReturnToPool` resets the time on its own copy. The entry here keeps its time of 1 or
        // more, by which the erase below finds it; passed by reference, the coin would stay in
        // both lists.
        if (hasArrived(coin)) ReturnToPool(coin);
    }
    std::erase_if(active_, hasArrived);
}

void CoinMover::OnDisable() { Reset(); }

void CoinMover::OnDestroy() {
    // Goes through the pool alone; flying coins get there by the `Reset` in `OnDisable`.
    for (const Coin& coin : inactive_) {
        if (coin.image) coin.image->GetNode().Destroy();
    }
}

void CoinMover::ReturnToPool(Coin coin) {
    if (!coin.image) return;
    coin.time = 0;
    coin.speed = Random().Range(speedMin, speedMax);
    coin.amplitude = Random().Range(amplitudeMin, amplitudeMax);
    coin.sinBase = Random().Range(0.0f, kHalfTurn);
    coin.image->SetColor({1, 1, 1, 0});
    coin.image->GetNode().SetActive(false);
    inactive_.push_back(coin);
}

// Needs a coin in the pool, which `OnFrame` checks.
void CoinMover::LaunchCoin() {
    active_.push_back(inactive_.front());
    inactive_.pop_front();
    active_.back().image->GetNode().SetActive(true);

    // Tested before the decrement: a count of 2 launches three coins, the last one at 0. A
    // negative count is never lowered and so has no end.
    if (count == 0) spawning_ = false;
    if (count > 0) --count;
    if (audioClip && nextAudio_ <= 0) {
        GameEngineAudio::Instance()->PlayOneShot(audioClip, true, 1);
        nextAudio_ = audioDelay;
    }
}

void CoinMover::Fly(Coin& coin) const {
    coin.time += Time::Delta() * coin.speed;
    const float progress = std::min(coin.time, 1.0f);
    Vec3 position = Lerp(from->Position(), to->Position(), progress);
    // One full wave per flight. The random phase also shifts the start and the landing, so coins
    // do not all follow one line.
    position.y += coin.amplitude * Canvas::PixelsPerUnit() *
                  std::sin(2 * kHalfTurn * (coin.time + coin.sinBase));
    coin.image->GetNode().SetPosition(position);
    // With a share of 0.2, progress 0.1 gives alpha 0.5, the middle 1, and 0.9 again 0.5.
    const float alpha = std::min({progress / kFadeShare, 1.0f, (1 - progress) / kFadeShare});
    coin.image->SetColor({1, 1, 1, alpha});
}

CoinMover& AddCoinMover(Node& node) {
    CoinMover& mover = node.Add<CoinMover>();
    mover.target = CoinLayer();
    mover.audioClip = LoadAudioClip("ui/Coin");
    mover.audioDelay = 0.14f;
    return mover;
}

}  // namespace dravelin
