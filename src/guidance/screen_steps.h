// The steps of the screens' tutorials (3 to 34): what each page lights, points at and does.
#pragma once

#include <span>

#include "guidance/tutorial_steps.h"

namespace guidance {

// Empty for a tutorial whose pages only talk.
std::span<const PageStep> screenSteps(int n);
// Tutorial 5, the staff screen's, and tutorial 6, the decoration screen's.
std::span<const PageStep> staffTutorialSteps();
std::span<const PageStep> decoTutorialSteps();
// Tutorial 7, the shop's; 8, research's; 11, the collection's; 12, the achievements'.
std::span<const PageStep> shopTutorialSteps();
std::span<const PageStep> researchTutorialSteps();
std::span<const PageStep> collectionTutorialSteps();
std::span<const PageStep> achieveTutorialSteps();
// Tutorials 9 and 10, the overseas board's, and 34, the express board's.
std::span<const PageStep> deliveryTutorialSteps(int n);
// Tutorial 14, the visit's; 15, the mailbox's; 19, the advert's.
std::span<const PageStep> visitTutorialSteps();
std::span<const PageStep> mailboxTutorialSteps();
std::span<const PageStep> advertTutorialSteps();
// Tutorials 26 and 27, the workshop's two games; 28, the magazine's; 31, the mystery house's.
std::span<const PageStep> workshopTutorialSteps(int n);
std::span<const PageStep> magazineTutorialSteps();
std::span<const PageStep> mysteryTutorialSteps();
// Tutorial 25, the warehouse's.
std::span<const PageStep> warehouseTutorialSteps();

}  // namespace guidance
