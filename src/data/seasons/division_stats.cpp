/*
 * Finds season records with the map's operator[], so even a read adds a missing one, and
 * references stay valid as others are added.
 */
#include "data/seasons/division_stats.h"

#include "data/definitions/division_definition.h"

namespace dravelin {

DivisionTeamStats& DivisionStats::Team(const TeamDefinition& team) { return Teams[team.uniqueID]; }

DivisionKOStats& DivisionStats::KO(int x, int y) {
    return Ko[std::to_string(x) + "." + std::to_string(y)];
}

DivisionStats& DivisionStorage::Division(const DivisionDefinition& division) {
    return Divisions[division.seasonID()];
}

}  // namespace dravelin
