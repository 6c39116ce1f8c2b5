#include "invoicing/nav/navinit.h"

#include "hooks/invoiceoutputhooks.h"
#include "invoicing/nav/nav2018.h"

namespace NavInit {

void Initialization()
{
    // The schema version the editor, the save and the partner register ask for.
    InvoiceOutputHooks.NAVVerzioProc = [] { return NAV_2018::NAVVerzio(); };
}

}  // namespace NavInit
