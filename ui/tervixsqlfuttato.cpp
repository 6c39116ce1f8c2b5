#include "ui/tervixsqlfuttato.h"

namespace TervixSQLFuttato {

std::function<void(TTervixSQLFuttato* Query)> SQLFuttatoRunner;

}  // namespace TervixSQLFuttato

TTervixSQLFuttato::TTervixSQLFuttato(QObject* AOwner) : TTervixQuery(AOwner) {}

TTervixSQLFuttato::~TTervixSQLFuttato() = default;

void TTervixSQLFuttato::Futtatas()
{
    if (TervixSQLFuttato::SQLFuttatoRunner)
        TervixSQLFuttato::SQLFuttatoRunner(this);
}
