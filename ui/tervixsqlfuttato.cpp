#include "ui/tervixsqlfuttato.h"

#include "platform/db/fields.h"
#include "ui/frmtervixsqlfuttatas.h"

TTervixSQLFuttato::TTervixSQLFuttato(QObject* AOwner) : TTervixQuery(AOwner) {}

TTervixSQLFuttato::~TTervixSQLFuttato() = default;

// The result window on the query: its title, captions, field lists and info
// buttons, and the date range's START when the query takes dates.
void TTervixSQLFuttato::Futtatas()
{
    if (!Active())
        Open();
    for (const QString& sor : FMezoCimek) {
        const qsizetype i = sor.indexOf(QLatin1Char('='));
        if (TField* f = i > 0 ? FindField(sor.left(i).trimmed()) : nullptr)
            f->SetDisplayLabel(sor.mid(i + 1));
    }
    for (TField* f : Fields()) {
        const auto benne = [f](const QStringList& Lista) { return Lista.contains(f->FieldName(), Qt::CaseInsensitive); };
        if ((!CsakEzenMezoketMutassa.isEmpty() && !benne(CsakEzenMezoketMutassa)) || benne(EzenMezoketNeMutassa))
            f->SetVisible(false);
    }
    const auto gomb = [this](bool Kell, const TNotifyEvent& Click) -> TNotifyEvent {
        if (!Kell || !Click)
            return {};
        return [this, Click](QObject*) { Click(this); };
    };
    frmTervixSQLFuttatas::AdathalmazMutatasa(
        ElemzoGridNev, Cim, this, nullptr, 0, 0, false, Infogomb1Caption, Infogomb2Caption,
        gomb(Infogomb1kell, Infogomb1Click), gomb(Infogomb2kell, Infogomb2Click), {}, {}, {}, {}, false, {},
        [this](QObject* w) {
            auto* f = static_cast<TTervixSQLFuttatasForm*>(w);
            f->FFuttatoParams = this;
            f->lcFejlec->setVisible(Dtolkell || Digkell);
            if (AblakBeallitas)
                AblakBeallitas(w);
        });
}
