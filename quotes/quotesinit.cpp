#include "quotes/quotesinit.h"

namespace QuotesInit {

void Initialization()
{
}

}  // namespace QuotesInit
