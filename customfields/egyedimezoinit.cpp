#include "egyedimezoinit.h"

namespace EgyediMezoInit {

void Initialization()
{
    // The custom fields' windows call one another directly; the collector
    // window of a custom-field button (EgyediMezoHooks) has no maker.
}

}  // namespace EgyediMezoInit
