#pragma once
#include "burn/CommandChain.h"

// Runs one burner command while its caller waits. One object per command.
class TCMDpro {
public:
    explicit TCMDpro(CommandChain command) : command_(std::move(command)) {}

    // Runs the command on the calling thread and returns what it left.
    const CommandOutcome& Run();

private:
    CommandChain command_;
    ToolRunner runner_;
    CommandOutcome outcome_;
};
