#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace dravelin {

class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineScrollView;
class Image;
class MenuOnlineChallenges;
class Text;
struct EventCollection;
namespace theme {
class ChoiceButton;
}

class PanelEventCollections;

/// The tab of one event collection: its name, the time to its reset, and whether it is locked,
/// new, updated or waiting for the server to send its next round.
class EventCollectionButton : public Component {
public:
    Handle<Text> labelEventName, labelEventDetail, labelEventTime;
    /// The tab's own face, which also marks it chosen.
    Handle<theme::ChoiceButton> button;
    Handle<Node> panelLocked, panelLockedShutImage;
    Handle<Text> labelLockedRank;
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelLockedCurrency;
    Handle<Image> imageSpinner;
    Handle<Node> panelNew, panelUpdated, panelUpdating, panelEventDetails;

    PanelEventCollections* panelEventCollections = nullptr;
    /// Points into the account's title data, which the column rebuilds its tabs for on every
    /// change, so it never outlives the tab.
    EventCollection* eventCollection = nullptr;

    void SetEventCollection(EventCollection& collection);
    void UpdateEventCollection();
    void OnClicked();
    void Select(bool selected);

    bool IsLocked() const;
    bool IsSelected() const;
    bool IsExpired() const;
    bool IsSelectable() const { return !IsLocked(); }

    void OnFrame() override;
};

/// Makes a tab under the column's content.
using EventCollectionButtonTemplate = std::function<EventCollectionButton&(Node& content)>;

/// The column of collection tabs, rebuilt whenever the account reports new collections and
/// refreshed twice a second while its screen is open.
class PanelEventCollections : public Component {
public:
    MenuOnlineChallenges* menuOnlineChallenges = nullptr;
    EventCollectionButtonTemplate tabTemplate;
    Handle<GameEngineScrollView> scrollView;
    /// Where the tabs go.
    Handle<Node> content;

    void OnCreate() override;
    void OnMenuOpened();
    void OnMenuClose();

    void BuildEventCollection();
    void UpdateEventCollections();
    void OnEventCollectionSelect(EventCollectionButton* button);
    void OnEventCollectionSelectFirstSelectable();
    EventCollectionButton* FindFirstSelectableEventCollection() const;
    std::vector<EventCollectionButton*> Tabs() const;

private:
    Ticket updating_;
};

EventCollectionButton& AddEventCollectionButton(Node& content);

}  // namespace dravelin
