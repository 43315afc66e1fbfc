/* score.p - a tiny Pawn script */
#include <core>

const MAX_PLAYERS = 8

new scores[MAX_PLAYERS]

add_score(player, points)
{
    if (player < 0 || player >= MAX_PLAYERS)
        return 0
    scores[player] += points
    return scores[player]
}

main()
{
    for (new i = 0; i < MAX_PLAYERS; i++)
        add_score(i, i * 10)
    printf("best %d\n", scores[MAX_PLAYERS - 1])
}
