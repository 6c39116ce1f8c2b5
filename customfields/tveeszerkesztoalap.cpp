#include "tveeszerkesztoalap.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"

#include <memory>

void TVEE_KodNevekBetoltese(QStringList& aLista, QList<int>& aKulcsok, const QString& aSql, int aPropKod)
{
    aLista.clear();
    aKulcsok.clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSql));
    q->ParamByName(QStringLiteral("pk"))->SetAsInteger(aPropKod);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        aLista << q->FieldByName(QStringLiteral("nev"))->AsString();
        aKulcsok << q->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
}
