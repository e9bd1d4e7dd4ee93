/*
 * Picks one of seven icon objects by counting the powers of ten that the balance reaches.
 */
#include "game_state/CoinIconPos.h"

#include "game_state/GameManager.h"
#include "game_state/MenuActions.h"

namespace ch {

int CoinIconPos::position(int balance) {
    int at = 0;
    // A balance of 1500 reaches 10, 100 and 1000, which gives 3; the long long limit is compared
    // without narrowing.
    for (long long limit = 10; at < 6 && balance >= limit; limit *= 10)
        ++at;
    return at;
}

void CoinIconPos::onFrame() {
    GameManager* gm = MenuActions::gameManager(world(), gameManagerSave);
    if (!gm) return;
    const int at = position(gm->VelkorCoins);
    // The order must match the result of `position`, which is used as the index.
    const Ref<SceneObject>* icons[] = {
        &Ones, &Tens, &Hundreds, &Thousands, &Ten_Thousands, &Hundred_Thousands, &Millions};
    for (int i = 0; i < 7; ++i)
        MenuActions::setActive(*icons[i], i == at);
}

}  // namespace ch
