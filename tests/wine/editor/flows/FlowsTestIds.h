#pragma once
// The flow dialog tests' own template (FlowsTest.rc): the label measure's
// fixture, a check box too narrow for its text and one with room.

#define kClippedFixtureTemplate 9001
#define kClippedCheckId 1
#define kRoomyCheckId 2
