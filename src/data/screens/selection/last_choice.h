#pragma once

#include "data/definitions/division_definition.h"

/// What was chosen last in the selected game mode, as the local save keeps it.
namespace dravelin::last_choice {

/// Both are null when there was no choice, or what was chosen no longer exists.
DivisionDefinition* Division();
TeamDefinition* TeamOf(const DivisionDefinition& division);

void StoreDivision(const DivisionDefinition& division);
void StoreTeam(const DivisionDefinition& division, const TeamDefinition& team);

}  // namespace dravelin::last_choice
