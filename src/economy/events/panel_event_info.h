#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace dravelin {

class GameEnginePlayerAccountCurrencyLabelRepresentation;
class GameEngineScrollView;
class Text;
struct EventCollection;
struct EventConfiguration;

/// A line of an event's prize table: a place, its coins and who holds it.
class EventPrizeMoney : public Component {
public:
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> labelPrize;
    Handle<Text> labelRank, labelName;
};

/// The coins that each place on an event's board wins, with the names that hold them now.
class PanelEventInfo : public Component {
public:
    Handle<Text> labelEventName;
    std::function<EventPrizeMoney&(Node& content)> rowTemplate;
    Handle<GameEngineScrollView> scrollViewTable;
    /// Where the rows go.
    Handle<Node> content;
    /// One past the last place that wins.
    int maxRank = 0;
    const EventConfiguration* eventConfiguration = nullptr;

    void SetEventConfiguration(const EventConfiguration& configuration);
    /// From the account's cached board; without one the names stay as they are.
    void UpdateLeaderboard();
    std::vector<EventPrizeMoney*> Rows() const;
};

/// A collection's name and what it is about.
class PanelEventCollectionInfo : public Component {
public:
    Handle<Text> labelCollectionName, labelCollectionInfo;
    const EventCollection* eventCollection = nullptr;

    void SetEventCollection(const EventCollection& collection);
};

}  // namespace dravelin

namespace dravelin {
namespace theme {
class Box;
template <class T>
class Element;
}  // namespace theme
/// Fills `parent`, a column: the event's name above its prize table.
theme::Element<PanelEventInfo> AddPanelEventInfo(theme::Box parent);
theme::Element<PanelEventCollectionInfo> AddPanelEventCollectionInfo(theme::Box parent);
}  // namespace dravelin
