/*
 * Connects the tutorial overlay, the story window and the quest window to the main object in a
 * single call. It stores pointers to the three windows, fills hook members with the guidance
 * functions, and binds guidance counters by name in the main object's field table. Code elsewhere
 * then reaches guidance through the main object: the quest offer, for instance, calls questMCOpen
 * through its hook and skips the call while the hook is unset.
 */
#include "guidance/guidance_wire.h"

#include "game/fields.h"
#include "game/mainclip.h"
#include "guidance/quest.h"
#include "guidance/quest_window.h"
#include "guidance/story.h"
#include "guidance/story_window.h"
#include "guidance/tutorial.h"

namespace guidance {

// Keeps the addresses of the three windows and takes no ownership, so they must outlive any use
// through the main object.
void guidanceWire(game::mainclip& game, TutorialOverlay& tutorial, StoryWindow& story, QuestWindow& quest) {
  game.tutoMC = &tutorial;
  game.tutoMCOpen = tutoMCOpen;
  game.tutoMCClose = tutoMCClose;
  game.tutorialNextProc = tutorialNextProc;
  // The field table must exist before this call, because the pointer is dereferenced without a
  // check.
  game::Fields& f = *game.fields;
  f.bind("tutorialEventReceiveNum", game.tutorialEventReceiveNum);
  f.bind("tutorialEventReceiveItemSelectNum", game.tutorialEventReceiveItemSelectNum);
  // The suffix in the name equals the array index: k = 2 binds "tutorialEventReceiveItemNo2" to
  // element 2. Element 0 gets no name.
  for (int k = 1; k <= 3; ++k)
    f.bind("tutorialEventReceiveItemNo" + std::to_string(k),
           game.tutorialEventReceiveItemNo[static_cast<std::size_t>(k)]);

  // The stories.
  game.storyMC = &story;
  game.storyEventTyp1Proc = storyEventTyp1Proc;
  game.storyEventTyp2Proc = storyEventTyp2Proc;
  game.storyEventTyp3Proc = storyEventTyp3Proc;
  game.storyEventTyp4Proc = storyEventTyp4Proc;
  game.storyEventDoneProc = storyEventDoneProc;
  game.storyMCMove = storyMCMove;
  // The preparation dialog tells of the day ahead, once the first day is behind the player.
  game.storyEventProc5 = [](game::mainclip& g) { storyEventTyp1Proc(g, 17); };
  f.bind("storyEventTyp", game.storyEventTyp);
  f.bind("storyEventScreenCheckCount", game.storyEventScreenCheckCount);
  f.bind("storyEventRewardNum", game.storyEventRewardNum);
  f.bind("storyEventScreenNum", game.storyEventScreenNum);
  f.bind("storyEventCharTyp", game.storyEventCharTyp);
  // Elements 2 to 4 are bound, again with the suffix equal to the index.
  for (int c = 2; c <= 4; ++c)
    f.bind("storyEventSaveNum" + std::to_string(c), game.storyEventSaveNum[static_cast<std::size_t>(c)]);
  f.bind("storyEventVisitUserNum", game.storyEventVisitUserNum);
  f.bind("storyEventStoreStaffTryNum", game.storyEventStoreStaffTryNum);
  f.bind("storyEventStoreStaffTrySubNum", game.storyEventStoreStaffTrySubNum);
  f.bind("storyEventAtelierStaffTryNum", game.storyEventAtelierStaffTryNum);
  f.bind("storyEventAtelierStaffTrySubNum", game.storyEventAtelierStaffTrySubNum);
  f.bind("storyEventStoreStaffEmployNum", game.storyEventStoreStaffEmployNum);
  f.bind("storyEventAtelierStaffEmployNum", game.storyEventAtelierStaffEmployNum);

  // The quests.
  game.questMC = &quest;
  game.questCheckProc = questCheckProc;
  game.questDoneCheckProc = questDoneCheckProc;
  game.questMCOpen = questMCOpen;
  game.questProgressNumPlus = questProgressNumPlus;
  game.questDataInfoSet = questDataInfoSet;
  game.questStoreDecoCheckProc = questStoreDecoCheckProc;
  f.bind("isQuestDoneNum", game.isQuestDoneNum);
  f.bind("questScreenCheckCount", game.questScreenCheckCount);
}

}  // namespace guidance
