#include "shots.h"

namespace dravelin {

Shots StartShots() {
    return {
        {"start",
         [](GameDriver& game) {
             game.RunSeconds(2);
             return game.Screenshot();
         }},
        {"start-sequence", [](GameDriver& game) { return ContactSheet(game.Film(9, 15), 3); }},
    };
}

}  // namespace dravelin
