/*
 * Maintains the machine types stored with partner -1 through the shared master form. The
 * constructor hands the query, key, sequence, columns and question to TKliseTorzsForm, then
 * prepares the fields and builds the controls; Kotes comes last because it needs the grid and the
 * buttons. Showing the window also fills the name box with suggestions.
 */
#include "production/cliches/parflxgepek.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

namespace ParflxGepek {

void GeptipusokMegnyitas()
{
    std::unique_ptr<TParflxGepekForm, TFormDeleter> f(CreateForm<TParflxGepekForm>(nullptr));
    f->ShowModal();
}

}  // namespace ParflxGepek

TParflxGepekForm::TParflxGepekForm(QObject* AOwner)
    : TKliseTorzsForm(AOwner,
                      {QStringLiteral("select * from parflxgep where pfg_partner=-1 and pfg_x_aktiv= true order by pfg_kod"),
                       QStringLiteral("pfg_kod"), QStringLiteral("parflxgep_pfg_kod_seq"), QStringLiteral("pfg_nev"),
                       QStringLiteral("pfg_x_aktiv"), QStringLiteral("Valóban töröltnek állítja a kijelölt gépet?"),
                       [](TDataSet* d) {
                           d->FieldByName(QStringLiteral("pfg_nev"))->SetAsString(QStringLiteral("Új gép"));
                           // The list selects pfg_partner=-1, so without this value a new row
                           // would vanish at the next reopening.
                           d->FieldByName(QStringLiteral("pfg_partner"))->SetAsInteger(-1);
                       }})
{
    Torzs->SetDefaultValues(true);
    Torzs->SetUpdatingTable(QStringLiteral("parflxgep"));
    Torzs->AddAllFields();
    // If the field is missing or not numeric the cast gives null and the format is skipped.
    if (auto* m = qobject_cast<TNumericField*>(Torzs->FindField(QStringLiteral("pfg_maxszel"))))
        m->SetDisplayFormat(QStringLiteral("0.00"));
    setupUi(this);
    Kotes(cxGrid1, btnUjGep, btnTorles, btnBezaras, cbNev);
}

TParflxGepekForm::~TParflxGepekForm() = default;

void TParflxGepekForm::showEvent(QShowEvent* e)
{
    TKliseTorzsForm::showEvent(e);
    // The names already used.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select distinct pfg_nev from parflxgep where coalesce(pfg_nev, '') <> '' order by 1")));
    // The suggestions come from the whole table, inactive rows and other partners' machines
    // included.
    q->Open();
    QStringList nevek;
    for (q->First(); !q->Eof(); q->Next())
        nevek << q->FieldByName(QStringLiteral("pfg_nev"))->AsString();
    cbNev->SetItems(nevek);
}
