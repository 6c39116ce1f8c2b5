/*
 * Lists the articles of one valuation type beside their recorded opening price and lets the user
 * type a new opening price for the focused row. Lista_Frissites builds and runs the query,
 * AktualisAr copies the focused row's price into the edit box, and btnMentesClick writes the box
 * to dodez_elszamar_kezdo and reloads. The filter buttons go through the same reload.
 * Elszamolo_Ar_Nyito sets the filter and the read-only state before the first load, then shows the
 * form modally.
 */
#include "stock/documents/frmelszamoloarnyitoelkeszitese.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {

// Valuation type of the articles valued by settlement price.
constexpr int ElszamoloAras = 10;

}  // namespace

Tfrm_ElszamoloArNyitoElkeszitese::Tfrm_ElszamoloArNyitoElkeszitese(QObject* AOwner)
    : TTervixDevExForm(AOwner)
    
{
    // The query starts without SQL; Lista_Frissites supplies the text, so nothing is listed until
    // it has run.
    q = CreateTervixQuery(this, QString());
    q->setObjectName(L("q"));
    dsQ = new TDataSource(this);
    dsQ->setObjectName(L("dsQ"));
    dsQ->SetDataSet(q);
    setupUi(this);
    const TGridColumns tvQOszlopok = {
        {"cikkszam", "Cikkszám"},
        {"nev", "Név"},
        {"nyito_ear", "Nyitó elsz. ár"},
        {"cikk_ear", "Cikk akt. elsz. ár"},
        {"c_elter", "Eltér"},
    };
    tvQ = CreateGridView(Grid, L("tvQ"), dsQ, tvQOszlopok,
        {.GroupByBox = true, .Editing = false, .KeyFieldNames = L("kod"), .ColumnPrefix = "col_"});
    // Moving to another row refills the price box, so a typed price that was not saved is
    // replaced.
    q->AfterScroll.AddListener([this](TDataSet*) { AktualisAr(); });
    // Shows an Exception raised by a handler as a message, because Qt does not support exceptions
    // leaving a slot.
    auto gomb = [this](TButton* b, void (Tfrm_ElszamoloArNyitoElkeszitese::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] {
            try {
                (this->*h)();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnModosit, &Tfrm_ElszamoloArNyitoElkeszitese::btnModositClick);
    gomb(btnMentes, &Tfrm_ElszamoloArNyitoElkeszitese::btnMentesClick);
    gomb(btnElvetes, &Tfrm_ElszamoloArNyitoElkeszitese::btnElvetesClick);
    gomb(btnSzures, &Tfrm_ElszamoloArNyitoElkeszitese::btnSzuresClick);
    gomb(btnSzuresTorol, &Tfrm_ElszamoloArNyitoElkeszitese::btnSzuresTorolClick);
    connect(e_cikkszam, &QLineEdit::returnPressed, this, [this] { btnSzuresClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_ElszamoloArNyitoElkeszitese::~Tfrm_ElszamoloArNyitoElkeszitese() = default;

void Tfrm_ElszamoloArNyitoElkeszitese::SetCsakOlvashato(bool aCsakOlvashato)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnModosit, btnMentes, btnElvetes, e_uj_ar, lbl_uj_ar})
        w->setVisible(!aCsakOlvashato);
}

void Tfrm_ElszamoloArNyitoElkeszitese::Lista_Frissites(int aCikk_Kod)
{
    // Read before Close, while the row is still there; -1 means no focused row and skips the first
    // Locate.
    const int akt = q->Active() && !q->IsEmpty() ? q->FieldByName(L("kod"))->AsInteger() : -1;
    // The left join keeps articles without an opening price; their nyito_ear is null.
    QString sql = L("select cikk.kod, cikk.cikkszam, cikk.elszamar cikk_ear, cikk.nev, k.nyito_ear  from cikk "
                    " left join dodez_elszamar_kezdo k on (k.cikk_kod = cikk.kod) "
                    " where (cikk.dodez_ertek_tipus = :l) ");
    const QString elotag = e_cikkszam->text();
    if (!elotag.isEmpty())
        sql += L("and (cikkszam like :c)");
    sql += L(" order by cikk.cikkszam ");
    q->Close();
    // The prefix travels as a parameter, so the text changes only when the filter appears or
    // disappears.
    if (q->SQL()->Text() != sql)
        q->SetSQLText(sql);
    // The fields are built on the first load only, with c_elter as the mark. Both forms of the SQL
    // select the same columns, so the fields fit either.
    if (!q->FindField(L("c_elter"))) {
        TervixQuery::CreateFieldsFromSQL(q, q, sql);
        kxdstools::AddCalculatedField(q, q, L("c_elter"), &TBooleanField::Create, 0);
        qobject_cast<TBooleanField*>(q->FieldByName(L("c_elter")))->SetDisplayValues(L("IGEN;"));
        // A missing price counts as a difference: 120 and 120 give false, while null and 120 give
        // true.
        q->OnCalcFields = [](TDataSet* d) {
            TField* nyito = d->FieldByName(L("nyito_ear"));
            TField* akt = d->FieldByName(L("cikk_ear"));
            d->FieldByName(L("c_elter"))
                ->SetAsBoolean(nyito->IsNull() || akt->IsNull() || nyito->AsFloat() != akt->AsFloat());
        };
    }
    q->ParamByName(L("l"))->SetAsInteger(ElszamoloAras);
    if (!elotag.isEmpty())
        q->ParamByName(L("c"))->SetAsString(TervixQuery::SQLLikeMinta(elotag, false, true));
    q->Open();
    if (akt > 0)
        q->Locate(L("kod"), akt);
    // Runs after the first Locate, so a requested article wins over the one focused before.
    if (aCikk_Kod > 0)
        q->Locate(L("kod"), aCikk_Kod);
    // Called directly so that the box is also cleared when the reload finds no article.
    AktualisAr();
}

void Tfrm_ElszamoloArNyitoElkeszitese::AktualisAr()
{
    // Clearing first leaves the box empty when there is no opening price, which keeps that case
    // apart from a price of 0.
    e_uj_ar->clear();
    if (q->Active() && !q->IsEmpty() && !q->FieldByName(L("nyito_ear"))->IsNull())
        e_uj_ar->setText(FloatToStr(q->FieldByName(L("nyito_ear"))->AsFloat()));
}

void Tfrm_ElszamoloArNyitoElkeszitese::btnModositClick()
{
    e_uj_ar->setFocus();
}
void Tfrm_ElszamoloArNyitoElkeszitese::btnElvetesClick()
{
    AktualisAr();
}
void Tfrm_ElszamoloArNyitoElkeszitese::btnSzuresClick()
{
    Lista_Frissites(-1);
}

void Tfrm_ElszamoloArNyitoElkeszitese::btnSzuresTorolClick()
{
    e_cikkszam->clear();
    Lista_Frissites(-1);
}

void Tfrm_ElszamoloArNyitoElkeszitese::btnMentesClick()
{
    if (!q->Active() || q->IsEmpty())
        return;
    double ar = 0;
    // Zero is accepted; a negative number or text that does not parse ends the save before the
    // database is touched.
    if (!TryStrToFloat(e_uj_ar->text().trimmed(), ar) || ar < 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Hibás egységár!"));
        return;
    }
    const int kod = q->FieldByName(L("kod"))->AsInteger();
    {
        // The article's one row is changed, or made when there is none.
        TPgTransaction tr(GlobalPgConnection.data());
        // The number of updated rows decides whether the insert is needed; both statements belong
        // to one transaction.
        const int n = TervixQuery::ExecSQLParams(
            L("update dodez_elszamar_kezdo set nyito_ear = :ar where cikk_kod = :k"), {L("ar"), L("k")}, {ar, kod});
        if (n == 0)
            TervixQuery::ExecSQLParams(L("insert into dodez_elszamar_kezdo (cikk_kod, nyito_ear) values (:k, :ar)"),
                                       {L("k"), L("ar")}, {kod, ar});
        tr.Commit();
    }
    Lista_Frissites(kod);
}

namespace frmElszamoloArNyitoElkeszitese {

void Elszamolo_Ar_Nyito(const QString& aCikkszam, bool aCsakOlvashato)
{
    std::unique_ptr<Tfrm_ElszamoloArNyitoElkeszitese> f(CreateForm<Tfrm_ElszamoloArNyitoElkeszitese>(nullptr));
    // Must precede Lista_Frissites, which reads the prefix from this box; an empty text lists all
    // articles of the valuation type.
    f->e_cikkszam->setText(aCikkszam);
    f->SetCsakOlvashato(aCsakOlvashato);
    f->Lista_Frissites(-1);
    f->ShowModal();
}

}  // namespace frmElszamoloArNyitoElkeszitese
