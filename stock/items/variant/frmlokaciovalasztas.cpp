/*
 * Runs the modal picker of location codes over egyseg_lokacio and the edits made from it.
 * Lokacio_Valasztas takes the shared form, Megnyitas prepares the list, and after an accepted
 * close the chosen KOD is read from q_lista's current row. RefreshQ is the one place that builds
 * the list's SQL: the filters, the refresh button and the maintenance actions all end there, and
 * it puts the cursor back on the row that was current. New and changed codes go through
 * Szerkesztes to the frmUjHelyKod dialog, so the fields shown here stay read-only.
 */
#include "stock/items/variant/frmlokaciovalasztas.h"

#include "stock/documents/dmvirel.h"
#include "stock/items/variant/frmraktarak.h"
#include "stock/items/variant/frmujhelykod.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QSet>
#include "platform/core/utf8.h"

namespace {

constexpr int JogHelykodok = -432;

// The form has no QObject owner, so this pointer alone keeps it alive. Felszabaditas must release
// it while the application object still exists; otherwise the window would be destroyed during
// static destruction.
std::unique_ptr<Tfrm_LokacioValasztas> GPeldany;

}  // namespace

namespace frmLokacioValasztas {

Tfrm_LokacioValasztas* Peldany()
{
    if (!GPeldany)
        GPeldany.reset(CreateForm<Tfrm_LokacioValasztas>(nullptr));
    return GPeldany.get();
}

void Felszabaditas() { GPeldany.reset(); }

bool Lokacio_Valasztas(int& vKod, int aRaktarTipus)
{
    Tfrm_LokacioValasztas* f = Peldany();
    f->Megnyitas(vKod, aRaktarTipus);
    // An OK with an empty list counts as a cancel. In both cases vKod keeps the value the caller
    // passed in.
    if (f->ShowModal() != mrOk || f->q_lista->IsEmpty())
        return false;
    vKod = f->q_lista->FieldByName(L("KOD"))->AsInteger();
    return true;
}

}  // namespace frmLokacioValasztas

Tfrm_LokacioValasztas::Tfrm_LokacioValasztas(QObject* AOwner)
    : TLokacioListaForm(AOwner, L("select * from raktar order by nev"))
    
{
    setupUi(this);
    btnLetrehozas->setVisible(false);
    // Records are changed only through the separate dialog, so a field bound to the list must not
    // put q_lista into edit mode.
    for (TcxDBTextEdit* e : findChildren<TcxDBTextEdit*>())
        e->SetReadOnly(true);
    ListaBeallitas(cbTipus, chkRaktar, cbRaktar, gridLista, L("KOD"),
                   {{"nev", "Név"}, {"raktar_nev", "Raktár név"}});
    tvLista->OnCellDblClick = [this](auto&&...) { btnOKClick(); };
    // The right is read once, when the kept instance is built, and fixes the button states from
    // then on. Szerkesztes asks for it again at each call.
    const bool jog = GuiDatamodule::JogEllenorzes(JogHelykodok);
    for (TButton* b : {btnUj, btnModosit, btnTorol})
        b->setEnabled(jog);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnFrissites, &QPushButton::clicked, this, [this] { RefreshQ(); });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnRaktarak, &QPushButton::clicked, this, [this] { btnRaktarakClick(); });
    connect(btnLetrehozas, &QPushButton::clicked, this, [this] { btnLetrehozasClick(); });
    connect(cbTipus, &QComboBox::currentIndexChanged, this, [this] { RefreshQ(); });
    connect(chkRaktar, &QCheckBox::toggled, this, [this] { RefreshQ(); });
}

Tfrm_LokacioValasztas::~Tfrm_LokacioValasztas() = default;

// The order matters. The warehouse list is reopened to pick up changes since the last call, the
// kind is set before RefreshQ because the SQL depends on it, and Locate comes last because the
// query must be open. Its result is ignored: a code hidden by the kept filters is simply not
// selected.
void Tfrm_LokacioValasztas::Megnyitas(int aKod, int aRaktarTipus)
{
    q_raktar->Close();
    q_raktar->Open();
    TipusBeallitas(aRaktarTipus);
    RefreshQ();
    q_lista->Locate(L("KOD"), aKod);
}

void Tfrm_LokacioValasztas::RefreshQ()
{
    // Taken before the query is closed, as the position is lost with it. It stays invalid when
    // there is no current row, and then nothing is located afterwards.
    const QVariant akt = q_lista->Active() && !q_lista->IsEmpty() ? q_lista->FieldByName(L("KOD"))->AsVariant()
                                                                   : QVariant();
    // The left join keeps codes that have no warehouse in the list. The condition 1=1 lets each
    // filter below be appended as a plain "and", and its trailing blank is needed by the warehouse
    // filter, which starts without one.
    QString sql = L(" select el.*, raktar.nev as raktar_nev from egyseg_lokacio el "
                    " left join raktar on (raktar.kod = el.raktar_kod) where 1=1 ");
    // The box alone does not filter; a warehouse must be chosen too. This flag guards both the SQL
    // fragment and its parameter below, and the two must stay paired, as must the two tests of
    // nev.
    const bool raktarSzures = chkRaktar->isChecked() && !cbRaktar->EditValue().isNull();
    if (raktarSzures)
        sql += L("and el.raktar_kod = :rk");
    const QString nev = eNev->Text().trimmed();
    if (!nev.isEmpty())
        sql += L(" and (upper(el.nev) like upper(:n))");
    QString tipus;
    dmVirel::Raktartipus_Szures_SQL(RaktarTipus(), true, tipus, true);
    // Both tables have a nev column; PostgreSQL takes a bare name in "order by" as the output
    // column, here the code's own name, since the warehouse's is renamed to raktar_nev.
    sql += tipus + L(" order by nev ");
    q_lista->Close();
    q_lista->SetSQLText(sql);
    if (raktarSzures)
        q_lista->ParamByName(L("rk"))->SetAsInteger(cbRaktar->EditValue().toInt());
    if (!nev.isEmpty())
        q_lista->ParamByName(L("n"))->SetAsString(TervixQuery::SQLLikeMinta(nev, true, true));
    q_lista->Open();
    if (akt.isValid())
        q_lista->Locate(L("KOD"), akt);
}

// Edits the code aKod, or creates one when it is -1. After a save kod holds the key of the stored
// row, which is then looked up in the refreshed list. A miss there means that the filters hide the
// row, so the user is asked before they are cleared.
void Tfrm_LokacioValasztas::Szerkesztes(int aKod)
{
    if (!GuiDatamodule::JogEllenorzes(JogHelykodok)) {
        frmTervixMsgDialog::TervixShowMessage(L("Önnek nincs joga a módosításra vagy új tétel felvitelére!"));
        return;
    }
    int kod = aKod, raktar = 0;
    if (!frmUjHelyKod::HelyKod_Szerkesztes(kod, raktar))
        return;
    RefreshQ();
    if (q_lista->Locate(L("KOD"), kod))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(
            L("Az adott helykód nem található a nézetben. Törölhetem a szűrőket, hogy megmutassam?")))
        return;
    {
        // Without the blockers each of the two changes would run RefreshQ through its signal; this
        // way one query follows when both are set.
        const QSignalBlocker b1(cbTipus), b2(chkRaktar);
        cbTipus->setCurrentIndex(0);
        chkRaktar->setChecked(false);
    }
    RefreshQ();
    if (!q_lista->Locate(L("KOD"), kod))
        frmTervixMsgDialog::TervixShowMessage(L("Nem találom az új tételt!"));
}

void Tfrm_LokacioValasztas::btnUjClick()
{
    Szerkesztes(-1);
}

void Tfrm_LokacioValasztas::btnModositClick()
{
    // With no row to modify, the button starts a new code instead.
    if (!q_lista->Active() || q_lista->IsEmpty()) {
        Szerkesztes(-1);
        return;
    }
    Szerkesztes(q_lista->FieldByName(L("KOD"))->AsInteger());
}

void Tfrm_LokacioValasztas::btnTorolClick()
{
    if (!q_lista->Active() || q_lista->IsEmpty())
        return;
    const int kod = q_lista->FieldByName(L("KOD"))->AsInteger();
    // A code that is referenced by a package or a voucher line must stay. The single value given
    // for k serves both halves of the union.
    if (TervixQuery::SQLHasRows(L("select 1 from cikk_egyseg where lokacio_kod = :k"
                                  " union all select 1 from bizal where lokacio_kod = :k"),
                                {L("k")}, {kod})) {
        frmTervixMsgDialog::TervixShowMessage(L("A tétel nem törölhető, mert már használatba van véve a rendszerben!"));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli az adott elemet?")))
        return;
    // The call yields the number of deleted rows. It is 0 when the row has already gone, and then
    // no success message appears, but the list is still refreshed.
    if (TervixQuery::ExecSQLParams(L("delete from egyseg_lokacio where kod = :k"), {L("k")}, {kod}) > 0)
        frmTervixMsgDialog::TervixShowMessage(L("Sikeres törlés!"));
    RefreshQ();
}

void Tfrm_LokacioValasztas::btnOKClick()
{
    // Also reached by a double click on a cell. Without a row that has a name, nothing happens and
    // the form stays open.
    if (q_lista->Active() && !q_lista->IsEmpty() && !q_lista->FieldByName(L("nev"))->AsString().isEmpty())
        SetModalResult(mrOk);
}

void Tfrm_LokacioValasztas::btnRaktarakClick()
{
    frmRaktarak::Raktarak_Karbantartasa();
    // The chosen warehouse is carried across the reopening of the list behind the combo box, and
    // then RefreshQ shows any renamed warehouse.
    const QVariant r = cbRaktar->EditValue();
    q_raktar->Close();
    q_raktar->Open();
    cbRaktar->SetEditValue(r);
    RefreshQ();
}

// Creates many codes from pasted text, one per line. Blanks inside a line are removed too, so "A
// 01" is stored as "A01".
void Tfrm_LokacioValasztas::btnLetrehozasClick()
{
    QString szoveg;
    if (!frmGetValue::GetMemoValue(L("Lista"), L("Adja meg a helykódok listáját"), szoveg))
        return;
    // A name taken by any code is skipped: names are unique regardless of case.
    QSet<QString> nevek;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select upper(nev) from egyseg_lokacio")));
    q->Open();
    for (; !q->Eof(); q->Next())
        nevek.insert(q->Fields()[0]->AsString());
    // The warehouse in the combo box is used whether or not its filter box is ticked; with none
    // chosen the codes are stored with a null raktar_kod.
    const QVariant raktar = cbRaktar->EditValue();
    // All inserts share one transaction, so the new codes become visible to others together, at
    // Commit.
    TPgTransaction tr(GlobalPgConnection);
    for (const QString& sor : szoveg.split(QRegularExpression(L("\r\n|\r|\n")))) {
        QString nev = sor.trimmed();
        nev.remove(QLatin1Char(' '));
        if (nev.isEmpty() || nevek.contains(nev.toUpper()))
            continue;
        // Adding the name at once also catches repeats within the list: of the lines "a1" and "A1"
        // only the first is inserted.
        nevek.insert(nev.toUpper());
        TervixQuery::ExecSQLParams(L("insert into egyseg_lokacio (nev, raktar_kod) values (:n, :r)"), {L("n"), L("r")},
                                   {nev, raktar.isNull() ? QVariant() : QVariant(raktar.toInt())});
    }
    tr.Commit();
    RefreshQ();
    frmTervixMsgDialog::TervixShowMessage(L("Kész!"));
}
