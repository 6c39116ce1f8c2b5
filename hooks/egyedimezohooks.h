#pragma once

// The services of the custom fields (subsystem 6) that the lower subsystems call.
// EgyediMezoInit::Initialization() assigns them; an unassigned hook does nothing.

#include <functional>

class TForm;
class TcxTervixEgyeniMezoButton;

struct TEgyediMezoHooks {
    // Makes the collector window of a button; empty until the module registers one.
    std::function<TForm*(TcxTervixEgyeniMezoButton* aButton)> EgyeniMezoGyujtoGyarto;
};

extern TEgyediMezoHooks EgyediMezoHooks;
