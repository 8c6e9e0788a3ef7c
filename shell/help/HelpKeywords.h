#pragma once
// The topics of the help file, and which of them a control of the main
// window carries.
#include <string>

// True for one of the help file's topic names (exact spelling).
bool IsHelpTopic(const std::string& keyword);

// The topic of a control by its name: the name in capitals ("Estimate"
// gives "ESTIMATE"), else without its leading tool name ("CSGTiny" gives
// "TINY"), else with the tool name behind ("CSGNoclip" gives
// "NOCLIP_CSG"); empty when none of these is a topic.
std::string HelpTopicOfControl(const std::string& name);

// Whether context help is given for a control of this class: check boxes,
// combo boxes, spin and numeric edits, masked edits, speed buttons, group
// boxes, panels, tab sheets and the status bar.
bool GivesContextHelp(const std::string& className);
