/*
 * Runs a TCMDpro's chain on the calling thread, logged as a waited-for command.
 */
#include "burn/TCMDpro.h"

const CommandOutcome& TCMDpro::Run() {
    outcome_ = RunCommandChain(runner_, command_, true);
    return outcome_;
}
