#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "account/backend/account_backend.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "support/account_driver.h"
#include "support/backend_spy.h"
#include "support/log_capture.h"

namespace dravelin {

/// Notes how one operation of the account ends.
struct Outcome {
    int successes = 0;
    int failures = 0;
    GameEnginePlayerAccountError error;

    auto OnSuccess() {
        return [this](const auto&...) { ++successes; };
    }
    auto OnError() {
        return [this](const GameEnginePlayerAccountError& reported) {
            ++failures;
            error = reported;
        };
    }
    /// "success", the one error's message, or a complaint.
    std::string Text() const {
        if (successes + failures != 1) return fmt::format("{} outcomes", successes + failures);
        return successes > 0 ? "success" : error.errorMessage;
    }
};

/// The real game with its embedded server, whose requests can be seen and answered.
class AccountTest : public testing::Test, protected Owner {
protected:
    explicit AccountTest(DriverOptions options = {}) : game(Spying(std::move(options))) {}

    static PlayerAccount& Account() { return *PlayerAccount::Instance(); }
    static PlayerAccountProfile& User() { return Account().userProfile; }
    static GameProfile& Profile() { return *GameProfile::Instance(); }
    static BackendSpy& Spy() { return BackendSpy::Current(); }
    static GameEnginePlayerAccountBackend& Adapter() {
        return *GameEnginePlayerAccountBackend::Instance();
    }
    static GameEngineItemDefinition& Item(std::string_view id) {
        return *Items::Instance()->GetItemDefinitionByID(id);
    }

    /// For the logins from here on. An empty text is a missing key.
    static void ServeTitleData(std::map<std::string, std::string> texts) {
        Spy().edits["GetPlayerInfo"] = [texts = std::move(texts)](Json& info) {
            for (const auto& [key, text] : texts) info["TitleData"][key] = text;
        };
    }

    /// And forgets the requests that it took.
    void LogInQuietly() {
        LogIn(game);
        Spy().sent.clear();
    }

    /// Starts an operation with its two callbacks, and lets it run to its end.
    Outcome Do(const auto& start) {
        Outcome outcome;
        start(outcome.OnSuccess(), outcome.OnError());
        game.RunFrames(3);
        AwaitBackend(game);
        return outcome;
    }

    GameDriver game;

private:
    static DriverOptions Spying(DriverOptions options) {
        options.prepare = [prepare = std::move(options.prepare)] {
            BackendSpy::Install();
            if (prepare) prepare();
        };
        return options;
    }
};

}  // namespace dravelin
