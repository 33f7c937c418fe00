/*
 * Keeps the record of which pop-ups have shown since the last match and uses it to admit or hold
 * back the next. Scene loads reset the record and mark the time after a match; callers ask for a
 * place before they show something.
 */
#include "ui/menu/menu_notifications_pacing.h"

#include "data/profile/game_profile.h"
#include "framework/storage/storage.h"
#include "match/stadium_scene.h"
#include "platform/formats/log.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {

PopupPacing::PopupPacing() : afterMatch_(StartsEarlyInTheFirstHour()) {
    Engine::Get<SceneLoader>().onSceneLoaded.Subscribe(
        *this, [this](const std::string& scene) { OnSceneLoaded(scene); });
}

bool PopupPacing::StartsEarlyInTheFirstHour() {
    return GameEngineStorage::Instance()->playedSeconds() > 0 && InTheFirstHour();
}

bool PopupPacing::InTheFirstHour() {
    return GameEngineStorage::Instance()->playedSeconds() < kFirstHour;
}

void PopupPacing::OnSceneLoaded(const std::string& scene) {
    if (scene == kStadiumScene) {
        afterMatch_ = inStadium_ = true;
        shown_.clear();
        return;
    }
    // The menus come back from a match, whose end may have had its advert already.
    if (GameProfile::Instance()->returnToMenuAfterGame.empty()) return;
    // Coming from the stadium, the list is kept, so an advert shown there still fills the one
    // place. Without a stadium before it, the list starts afresh.
    if (!std::exchange(inStadium_, false)) shown_.clear();
    afterMatch_ = true;
}

bool PopupPacing::MayShow() const {
    return !afterMatch_ || !InTheFirstHour() || static_cast<int>(shown_.size()) < kPerMatch;
}

bool PopupPacing::Claim(std::string_view kind) {
    if (!MayShow()) {
        // `front` is valid here: `MayShow` refuses only once at least `kPerMatch`, which is 1,
        // have been recorded.
        LogInfo("PopupPacing: {} waits, after {} since the match", kind, shown_.front());
        return false;
    }
    Count(kind);
    return true;
}

bool PopupPacing::ClaimInPlaceOfScreen(std::string_view kind) {
    if (afterMatch_ && InTheFirstHour()) {
        LogInfo("PopupPacing: {} waits for the player's own visit after a match", kind);
        return false;
    }
    return Claim(kind);
}

void PopupPacing::Count(std::string_view kind) {
    // Before that time nothing is recorded, so earlier pop-ups take no place from later ones.
    if (afterMatch_) shown_.emplace_back(kind);
}

}  // namespace dravelin
