/*
 * Builds a package query from the ticked filters, lists the result in a grid and hands the chosen
 * row back to the caller. CsomagKereses runs the dialog; KeresesClick composes and opens
 * qCsomagok, and Valasztas stores the current row's codes in the form's fields and closes with
 * mrOk, after which CsomagKereses copies them out. A search has to come before a choice, since
 * Valasztas does nothing on a closed or empty result.
 */
#include "stock/items/packages/cikkcsomagkereso.h"

#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixkeszletlekerdezesek.h"
#include "stock/items/valuation/tekercsallapotok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace CikkCsomagKereso {

bool CsomagKereses(int& vCsomag_Kod, int& vCikk_Kod, bool& vCsakCikk, bool aCsomagGomb, bool aAzonosito)
{
    std::unique_ptr<Tfrm_CikkCsomagKereso, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagKereso>(nullptr));
    f->b_csomag->setVisible(aCsomagGomb);
    f->c_azonosito->setChecked(aAzonosito);
    if (f->ShowModal() != mrOk)
        return false;
    // The caller's variables are written after OK alone; on cancel they keep what they held.
    vCsomag_Kod = f->FCsomag_Kod;
    vCikk_Kod = f->FCikk_Kod;
    vCsakCikk = f->FCsakCikk;
    return true;
}

}  // namespace CikkCsomagKereso

Tfrm_CikkCsomagKereso::Tfrm_CikkCsomagKereso(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Has no SQL yet; each search composes the text anew from the filters.
    qCsomagok = CreateTervixQuery(this, QString());
    cdsAllapotok = new TTervixClientDataSet(this);
    TekercsAllapotok::TekercsAllapotokTabla(cdsAllapotok);
    dsCsomagok = new TDataSource(this);
    dsCsomagok->setObjectName(L("dsCsomagok"));
    dsCsomagok->SetDataSet(qCsomagok);
    dsAllapotok = new TDataSource(this);
    dsAllapotok->setObjectName(L("dsAllapotok"));
    dsAllapotok->SetDataSet(cdsAllapotok);
    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    cb_allapot->SetListSource(dsAllapotok);
    cb_allapot->SetKeyFieldNames(L("kod"));
    cb_allapot->SetListFieldNames(L("nev"));
    // The grid starts without columns; the first search creates them.
    tv_csomagok = CreateGridView(g_csomagok, L("tv_csomagok"), dsCsomagok, {}, {.GroupByBox = true});
    kxdevextools::SetGridViewReadOnly(tv_csomagok);
    tv_csomagok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                         Qt::KeyboardModifiers, bool& AHandled) {
        Valasztas(false);
        AHandled = true;
    };
    e_azonosito->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            // Clearing the key marks Enter as used up, so it starts the search and does nothing
            // further.
            Key = 0;
            KeresesClick();
        }
    };
    connect(b_kereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(b_vonalkod, &QPushButton::clicked, this, [this] { VonalkodClick(); });
    connect(b_cikk, &QPushButton::clicked, this, [this] { Valasztas(true); });
    connect(b_csomag, &QPushButton::clicked, this, [this] { Valasztas(false); });
}

Tfrm_CikkCsomagKereso::~Tfrm_CikkCsomagKereso() = default;

bool Tfrm_CikkCsomagKereso::KeresesClick()
{
    QString azo;
    // With the box unticked the text is ignored and the other filters alone decide.
    if (c_azonosito->isChecked()) {
        azo = e_azonosito->Text().trimmed();
        if (azo.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(L("Az azonosító nincs megadva!"));
            return false;
        }
        // azo is both the scanned text and the place for the result, so the search below runs with
        // whatever the conversion left in it.
        TervixBizonylatGenerator::Vonalkod_Csomagkodda(azo, false, false, azo);
    }
    // "where True" lets each filter append its own " and ..." without knowing whether it is the
    // first. The left joins keep packages that have no matching article or state row.
    QString sql = L(" select cs.kod, cs.csomag_azonosito, cs.kulso_azo, cs.mennyiseg,  cs.eredeti_mennyiseg, a.nev as "
                    "allapot_nev,  cikk.kod as cikk_kod, cikk.nev, cikk.cikkszam  from cikk_csomag cs  left join cikk on "
                    "(cs.cikk_kod = cikk.kod)  left join ")
                  + TervixCikkData::Csomag_Allapotok_Temp_Tabla() + L(" a on (a.kod = cs.allapot) \r where True ");
    // The scanned text is bound, and matches as text: its % and _ are no wildcards.
    if (c_azonosito->isChecked())
        sql += L("\r\n and (  (upper(cs.csomag_azonosito) ")
               + (c_barhol->isChecked() ? L(" like :s1 ") : L(" = :s1")) + L(") or ") + L(" (upper(cs.kulso_azo) ")
               + L(" like :s2") + L(")") + L(" ) ");
    // Drops a null quantity as well, because its comparison is not true.
    if (c_nem_nulla->isChecked())
        sql += L("\r\n and (cs.mennyiseg > 0) ");
    if (c_aktivak->isChecked())
        sql += L("\r\n and cs.allapot in (") + TekercsAllapotok::HasznalhatoTekercsAllapotok() + L(")");
    // Held in one flag, as the SQL condition and its parameter must be present or absent together;
    // a ticked box with no state picked does not filter.
    const bool allapot = c_allapot->isChecked() && !cb_allapot->EditValue().isNull();
    if (allapot)
        sql += L("\r\n and (cs.allapot = :allapot)");
    sql += L("\r\n order by cs.kod ");
    qCsomagok->Close();
    qCsomagok->SetSQLText(sql);
    // These parameters exist just when the identifier condition was added above, so the same test
    // guards them.
    if (c_azonosito->isChecked()) {
        if (c_barhol->isChecked()) {
            qCsomagok->ParamByName(L("s1"))->SetAsString(TervixQuery::SQLLikeMinta(azo, true, true));
            qCsomagok->ParamByName(L("s2"))->SetAsString(TervixQuery::SQLLikeMinta(azo, true, true));
        } else {
            // Without c_barhol the package's own identifier has to equal azo, while the outside
            // identifier still goes through a pattern.
            qCsomagok->ParamByName(L("s1"))->SetAsString(azo);
            qCsomagok->ParamByName(L("s2"))->SetAsString(TervixQuery::SQLLikeMinta(azo, false, true));
        }
    }
    if (allapot)
        qCsomagok->ParamByName(L("allapot"))->SetAsInteger(cb_allapot->EditValue().toInt());
    qCsomagok->Open();
    // Done at the first search alone; later ones keep the grid's existing columns.
    if (tv_csomagok->ColumnCount() == 0) {
        const QStringList feliratok = {L("csomag_azonosito=Azo"),      L("kulso_azo=Külső azo"),
                                       L("mennyiseg=Mennyiség"),       L("allapot_nev=Állapot név"),
                                       L("eredeti_mennyiseg=Eredeti menny."), L("cikkszam=Cikkszám"),
                                       L("nev=Cikk név")};
        QStringList lathato;
        // Takes the field name before the equals sign: "kulso_azo=Külső azo" gives kulso_azo. The
        // two code fields are left out of the list, yet stay in the result for Valasztas.
        for (const QString& f : feliratok)
            lathato << f.section(QLatin1Char('='), 0, 0);
        TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(tv_csomagok, feliratok, {}, lathato);
    }
    // Focus is moved on a shown window alone. Under this profile a single hit puts it on b_cikk
    // and no hit puts it back on the identifier; several hits leave it in the grid.
    if (isVisible()) {
        SetActiveControl(g_csomagok);
        if (TNyomdaProfil::Aktualis().Csalad1()) {
            if (qCsomagok->RecordCount() == 1)
                SetActiveControl(b_cikk);
            else if (qCsomagok->IsEmpty())
                SetActiveControl(e_azonosito);
        }
    }
    return true;
}

void Tfrm_CikkCsomagKereso::VonalkodClick()
{
    QString v;
    // An abandoned scan leaves the typed text and the filter as they were.
    if (!frmGetValue::GetBarCodeValue(L("Beolvasás"), L("Vonalkód"), v, 30, false))
        return;
    e_azonosito->SetText(v);
    // Makes the next search use the scanned text; the search itself is started separately.
    c_azonosito->setChecked(true);
}

void Tfrm_CikkCsomagKereso::Valasztas(bool aCsakCikk)
{
    if (!qCsomagok->Active() || qCsomagok->IsEmpty())
        return;
    // The codes are copied into the form's fields because the caller reads them after the window
    // has closed.
    FCsomag_Kod = qCsomagok->FieldByName(L("kod"))->AsInteger();
    FCikk_Kod = qCsomagok->FieldByName(L("cikk_kod"))->AsInteger();
    FCsakCikk = aCsakCikk;
    SetModalResult(mrOk);
}
