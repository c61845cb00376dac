#pragma once

// The seams of the game, each with the island game's answer: the list that installs the shipped
// services and tells, hook by hook, which class answers. A hook left at its seam's base answer
// means "not there"; docs/ARCHITECTURE.md keeps the ledger of those, with what each waits for.

#include <string>
#include <vector>

namespace Game {

struct SeamHook {
    std::string seam;
    // The seam's header, from the repository root.
    std::string header;
    std::string hook;
    // The class whose member answers the hook: the seam's own for its base answer.
    std::string answeredBy;
    // The class of the services installed now; the seam's own when none is.
    std::string installed;

    [[nodiscard]] bool AtBaseAnswer() const { return answeredBy == seam; }
};

// Every seam's island answer; a seam without one keeps its base answers.
void InstallShippedServices();

// Every seam back to its base answers, those the component types installed included: the
// answers are process-wide registrations, which a process reset keeps.
void UninstallShippedServices();

// Every hook of every seam, in the order of the seams' list and their declarations.
[[nodiscard]] std::vector<SeamHook> ShippedSeamHooks();

}  // namespace Game
