/*
 * Lists the e-invoices of szamfo in state 10, 20 or 30 and hands their keys to
 * qw_eszamla::IsmeteltFeladas for another send. Megnyitas collects the caller's keys into FKodok,
 * then Frissites runs the query with those keys and the state of the radio buttons. EgyetFelad and
 * MindetFelad take the same path: gather keys, Ellenorzes resets the log, Kuldes sends and writes
 * the log, Befejezes offers a reload. The form is opened modally, and Megnyitas must run before
 * ShowModal, because the constructor leaves the query closed.
 */
#include "portal/frmeszamlaismeteltfeladas.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "base/kxdstools.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "portal/qw_eszamla.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>
#include "platform/core/utf8.h"

namespace {

// Every bound: the caller's keys as an array, the two switches as booleans.
const char* const SzamlakSQL =
    "select f.*, p.company from szamfo f left join partner p on p.code = f.partner"
    " where f.eszamla and coalesce(f.allapot, 0) in (10, 20, 30)"
    " and (not cast(:lista as boolean) or f.kod = any(cast(:kodok as integer[])))"
    " and (not cast(:csakvaro as boolean) or f.allapot = 10)"
    " order by f.kelt, f.kod";

// Builds a PostgreSQL array literal: the keys 3 and 7 give {3,7}. An empty list gives {}, a valid
// array that matches no row.
QString KodTomb(const QList<int>& Kodok)
{
    QStringList s;
    for (int k : Kodok)
        s << QString::number(k);
    return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

Tfrm_ESzamlaIsmeteltFeladas::Tfrm_ESzamlaIsmeteltFeladas(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The query and its data source come before the grid view, which is bound to dsSzamlak, and
    // setupUi must run before CreateGridView because it creates gSzamlak.
    Szamlak = CreateTervixQuery(this, L(SzamlakSQL), false, QStringLiteral("kod"));
    Szamlak->setObjectName(QStringLiteral("Szamlak"));
    dsSzamlak = new TDataSource(this);
    dsSzamlak->SetDataSet(Szamlak);
    setupUi(this);
    tvSzamlak = CreateGridView(gSzamlak, QStringLiteral("tvSzamlak"), dsSzamlak,
                               {{"kelt", L("Kelt")},
                                {"szamlaszam", L("Számlaszám")},
                                {"company", L("Megrendelő")},
                                {"dnetto", L("Nettó"), {}, 0, true, false, L(",0.00")}},
                               {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    connect(btnFrissites, &QPushButton::clicked, this, [this] { Frissites(); });
    connect(btnEgyetFelad, &QPushButton::clicked, this, [this] { EgyetFelad(); });
    connect(btnMindetFelad, &QPushButton::clicked, this, [this] { MindetFelad(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });
}

Tfrm_ESzamlaIsmeteltFeladas::~Tfrm_ESzamlaIsmeteltFeladas() = default;

void Tfrm_ESzamlaIsmeteltFeladas::Megnyitas(TDataSet* DataSet, const QString& KulcsMezo)
{
    memoNaplo->clear();
    FKodok.clear();
    if (DataSet != nullptr) {
        rbLista->setChecked(true);
        // A closed or empty dataset leaves FKodok empty while rbLista stays checked, so the list
        // comes up empty instead of showing every invoice.
        if (DataSet->Active() && !DataSet->IsEmpty()) {
            // The walk moves the caller's own cursor, so its row is remembered and restored. The
            // controls stay disabled until the block ends, after GotoBookmark, so the caller's
            // screen does not scroll along.
            const TBookmark b = DataSet->GetBookmark();
            const TDisableControls tiltas(DataSet);
            for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
                FKodok << DataSet->FieldByName(KulcsMezo)->AsInteger();
            DataSet->GotoBookmark(b);
        }
    } else {
        rbMinden->setChecked(true);
    }
    Frissites();
}

void Tfrm_ESzamlaIsmeteltFeladas::Frissites()
{
    QStringList kulcsok;
    // The keys around the current row must be read before Close, which drops the rows. They let
    // the cursor return to the same invoice, or to a neighbour when that one has left the list.
    if (Szamlak->Active())
        kxdstools::SaveNeighbourKeys(Szamlak, QStringLiteral("kod"), 10, -1, kulcsok);
    Szamlak->Close();
    // All three parameters are set on each run. The keys are passed even when lista is false, in
    // which case the SQL ignores them.
    Szamlak->ParamByName(QStringLiteral("lista"))->SetAsBoolean(rbLista->isChecked());
    Szamlak->ParamByName(QStringLiteral("kodok"))->SetAsString(KodTomb(FKodok));
    Szamlak->ParamByName(QStringLiteral("csakvaro"))->SetAsBoolean(rbFeltoltetlenek->isChecked());
    Szamlak->Open();
    if (!kulcsok.isEmpty())
        kxdstools::RelocateByKeys(Szamlak, QStringLiteral("kod"), kulcsok, false);
}

QList<int> Tfrm_ESzamlaIsmeteltFeladas::MindenKod() const
{
    // The keys are copied out before anything is sent, so the send works from a fixed list and
    // does not depend on the cursor. The user's row is restored at the end.
    QList<int> kodok;
    const TBookmark b = Szamlak->GetBookmark();
    const TDisableControls tiltas(Szamlak);
    for (Szamlak->First(); !Szamlak->Eof(); Szamlak->Next())
        kodok << Szamlak->FieldByName(QStringLiteral("kod"))->AsInteger();
    Szamlak->GotoBookmark(b);
    return kodok;
}

bool Tfrm_ESzamlaIsmeteltFeladas::Ellenorzes(const QList<int>& Kodok)
{
    // Clears the log and the error flag of the previous run, then answers whether there is
    // anything to send.
    memoNaplo->clear();
    FVoltHiba = false;
    return Szamlak->Active() && !Kodok.isEmpty();
}

bool Tfrm_ESzamlaIsmeteltFeladas::Kuldes(const QList<int>& Kodok)
{
    const QList<QWidget*> vezerlok = {btnFrissites, btnEgyetFelad, btnMindetFelad, btnBezaras, rgForras, rgAllapot,
                                      gSzamlak};
    // With the buttons, filters and grid disabled, no click can start a second send, reload the
    // list or close the form by its button while the call below is running.
    for (QWidget* w : vezerlok)
        w->setEnabled(false);
    QStringList naplo;
    // The state question, each row's send and the error box.
    FVoltHiba = qw_eszamla::IsmeteltFeladas(Kodok, naplo);
    for (const QString& s : naplo)
        memoNaplo->appendPlainText(s);
    for (QWidget* w : vezerlok)
        w->setEnabled(true);
    // Every row sent writes a line: none means "Nem" to the state question.
    return !naplo.isEmpty();
}

void Tfrm_ESzamlaIsmeteltFeladas::Befejezes()
{
    if (frmTervixMsgDialog::TervixQuestion(L("Frissítsük a nézetet?")))
        Frissites();
}

void Tfrm_ESzamlaIsmeteltFeladas::EgyetFelad()
{
    if (!Szamlak->Active() || Szamlak->IsEmpty())
        return;
    const QList<int> kodok = {Szamlak->FieldByName(QStringLiteral("kod"))->AsInteger()};
    if (!Ellenorzes(kodok))
        return;
    if (!Kuldes(kodok))
        return;
    // The reload brings in the state the send has left on the row; Frissites finds the place again
    // by the neighbouring keys.
    Frissites();
    Befejezes();
}

void Tfrm_ESzamlaIsmeteltFeladas::MindetFelad()
{
    if (!Szamlak->Active() || Szamlak->IsEmpty())
        return;
    const QList<int> kodok = MindenKod();
    if (!Ellenorzes(kodok))
        return;
    if (!Kuldes(kodok))
        return;
    // After a full run the cursor goes to the top, and the rows are read again only if the user
    // agrees in Befejezes.
    Szamlak->First();
    Befejezes();
}

namespace ESzamlaIsmeteltFeladasAblak {

void ESzamlaIsmeteltFeladasMegnyitas(TDataSet* DataSet, const QString& KulcsMezo)
{
    const std::unique_ptr<Tfrm_ESzamlaIsmeteltFeladas> f(CreateForm<Tfrm_ESzamlaIsmeteltFeladas>(nullptr));
    f->Megnyitas(DataSet, KulcsMezo);
    f->ShowModal();
}

}  // namespace ESzamlaIsmeteltFeladasAblak
