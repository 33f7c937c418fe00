#pragma once

#include <deque>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"

namespace dravelin {

class Image;

struct Coin {
    /// The progress of its flight from 0 to 1, and how much of that it makes in a second.
    float time = 0;
    float speed = 0;
    /// Of its wave, in canvas units and in turns.
    float amplitude = 0;
    float sinBase = 0;
    Handle<Image> image;
};

/// Lets coins fly from one node to another.
class CoinMover : public Component {
public:
    static constexpr int kUnlimited = -1;

    Handle<Node> from, to;
    /// Seconds between two coins.
    float rateMin = 0, rateMax = 0.1f;
    float speedMin = 1, speedMax = 1.2f;
    float amplitudeMin = 20, amplitudeMax = 40;
    /// The least seconds between two sounds.
    float audioDelay = 1;
    /// The coins to follow the next one.
    int count = kUnlimited;
    AudioClipRef audioClip;
    /// The parent of the coins; without one, the mover's own node.
    Handle<Node> target;

    /// A null end stays as it is.
    void Spawn(Node* start = nullptr, Node* end = nullptr);
    /// Coins on their way still arrive.
    void Stop() { spawning_ = false; }
    void Reset();
    bool IsActive() const { return spawning_ || !active_.empty(); }
    const std::vector<Coin>& active() const { return active_; }

    void OnFirstFrame() override;
    void OnFrame() override;
    /// Coins under another target would otherwise hang in the air.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReturnToPool(Coin coin);
    void LaunchCoin();
    void Fly(Coin& coin) const;

    std::vector<Coin> active_;
    std::deque<Coin> inactive_;
    bool spawning_ = false;
    float nextSpawn_ = 0;
    float nextAudio_ = 0;
};

/// A mover on `node` whose coins chink, and fly over all menus and the header.
CoinMover& AddCoinMover(Node& node);

}  // namespace dravelin
