#pragma once
// The handlers of the mail windows run through Guarded: an abort ends the
// action silently, any other error is shown as the program shows errors.

#include "framework/tervixformdevexunit.h"
#include "platform/core/exceptions.h"

namespace MailHibakezeles {

template <class F>
void Guarded(F&& f)
{
    try {
        f();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TervixFormDevExUnit::TervixErrorMessage(ExceptionMessage(e));
    }
}

}  // namespace MailHibakezeles
