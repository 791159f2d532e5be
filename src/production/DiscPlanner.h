#pragma once
#include "core/DiscPlan.h"

class TProject;

// The disc plan of a project's DVD run: the frames of its titles as the
// album videos will have them (each album framed by its blank slides) and the
// menu's frames from the length of its music, in the current video format.
// Music lengths are remembered per file (path, size and modification time),
// so planning again after an edit decodes no music it has already measured.
// Any thread.
class DiscPlanner {
public:
    static DiscPlan::Input InputOf(const TProject& project);
    static DiscPlan Plan(const TProject& project) { return DiscPlan::Make(InputOf(project)); }
};
