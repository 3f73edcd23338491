#pragma once
// The customer's kind and the states of its machine. The values are stored and compared as ints by other code.

namespace gg {

enum class CustomerType : int { Normal = 0, Vip = 1, DaWeiWang = 2 };

enum class CustomerState : int {
    Waiting = 0,
    GoingToCashDesk = 1,
    WaitingFood = 2,
    CashDeskLineUp = 3,
    FindingChair = 4,
    WaitingChair = 5,
    GoingToChair = 6,
    SpecialWaitingFood = 7,
    Eating = 8,
    Moving = 9,
    GoingToDoor = 10,
    GoingToDestroy = 11,
    GoingToChangePoint = 12,
    GoingToToilet = 13,
    GoingToToiletDoor = 14,
    AfterUsedToiletGoingToToiletDoor = 15,
    AfterUsedToiletDoorGoingToChangePoint = 16,
    AfterUsedToiletGoingToGoingToDoor = 17,
    GoingToAfterUsedToiletDestroy = 18,
    GoingToWaitingToilet = 19,
    WaitingToilet = 20,
    WaitingToiletMoving = 21,
    UsingToilet = 22,
    TalkingPhone = 23,
    Sleeping = 24,
    GoingToCashDeskChangePoint = 25,
    GoingToTableChangePoint = 26,
};

}  // namespace gg
