#include "stock/items/variant/frmhelykodszerintilista.h"

#include "stock/documents/dmvirel.h"
#include "stock/items/variant/frmcsomagsorsa.h"
#include "stock/items/variant/frmlokaciovalasztas.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include "platform/core/utf8.h"

namespace {

const char* const Sorrendek[] = {"cikkszam, cikk_nev, raktar_nev, lokacio_nev",
                                 "cikk_nev, cikkszam, raktar_nev, lokacio_nev",
                                 "raktar_nev, lokacio_nev, cikkszam, cikk_nev"};

}  // namespace

namespace frmHelykodSzerintiLista {

void Helykod_Szerinti_Lista(const QString& aSzoveg, int aRaktarTipus)
{
    std::unique_ptr<Tfrm_HelykodSzerintiLista, TFormDeleter> f(CreateForm<Tfrm_HelykodSzerintiLista>(nullptr));
    f->Beallitas(aRaktarTipus);
    if (!aSzoveg.isEmpty())
        f->btnFrissitClick();
    f->ShowModal();
}

}  // namespace frmHelykodSzerintiLista

Tfrm_HelykodSzerintiLista::Tfrm_HelykodSzerintiLista(QObject* AOwner)
    : TLokacioListaForm(AOwner, L("select 1 where false"))
    
{
    q_lokacio = CreateTervixQuery(this, L("select 1 where false"));
    dsLokacio = new TDataSource(this);
    dsLokacio->SetDataSet(q_lokacio);
    setupUi(this);
    ListaBeallitas(cbTipus, chkRaktar, cbRaktar, gridLista, L("kod"),
                   {{"cikkszam", "Cikkszám"}, {"cikk_nev", "Cikk név"}, {"cikk_raktar", "Menny."},
                    {"cikk_me", "Me"}, {"raktar_nev", "Raktár név"}, {"lokacio_nev", "Hely kód"},
                    {"kod", "Kód"}, {"sorsz_tol", "Sorsz. (-tól)"}, {"sorsz_ig", "Sorsz. (-ig)"},
                    {"eredeti_mennyiseg", "Eredeti mennyiség"}, {"mennyiseg", "Akt. mennyiség"},
                    {"megjegyzes", "Megjegyzés"}, {"letrehozva", "Létrehozva"}});
    cbSorrend->addItems({L("Cikkszám, Cikk név, Raktár, Helykód"), L("Cikk név, Cikkszám, Raktár, Helykód"),
                         L("Raktár, Helykód, Cikkszám, Cikk név")});
    cbSorrend->setCurrentIndex(0);
    cbHelykod->SetKeyFieldNames(L("kod"));
    cbHelykod->SetListColumns({{L("nev"), L("Név"), 0}});
    cbHelykod->SetListSource(dsLokacio);
    btnBezaras->SetModalResult(mrCancel);
    connect(cbTipus, &QComboBox::currentIndexChanged, this, [this] { TipusValtozas(); });
    connect(chkRaktar, &QCheckBox::toggled, this, [this] { Lokaciok_Frissitese(); });
    cbRaktar->OnEditValueChanged = [this](QObject*) { Lokaciok_Frissitese(); };
    connect(btnHelykod, &QPushButton::clicked, this, [this] { btnHelykodClick(); });
    connect(btnFrissit, &QPushButton::clicked, this, [this] { btnFrissitClick(); });
    connect(btnEletut, &QPushButton::clicked, this, [this] { btnEletutClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

Tfrm_HelykodSzerintiLista::~Tfrm_HelykodSzerintiLista() = default;

void Tfrm_HelykodSzerintiLista::Beallitas(int aRaktarTipus)
{
    TipusBeallitas(aRaktarTipus);
    TipusValtozas();
}

void Tfrm_HelykodSzerintiLista::TipusValtozas()
{
    QString tipus;
    dmVirel::Raktartipus_Szures_SQL(RaktarTipus(), true, tipus, true);
    q_raktar->Close();
    q_raktar->SetSQLText(L("select * from raktar where 1=1 ") + tipus + L("order by raktar.nev"));
    q_raktar->Open();
    cbRaktar->SetEditValue(q_raktar->IsEmpty() ? QVariant() : q_raktar->FieldByName(L("kod"))->AsVariant());
    Lokaciok_Frissitese();
}

void Tfrm_HelykodSzerintiLista::Lokaciok_Frissitese()
{
    QString sql;
    dmVirel::Lokacio_Alap_SQL(sql);
    const bool raktar = chkRaktar->isChecked();
    if (raktar)
        sql += L("and (el.raktar_kod = :rk)");
    q_lokacio->Close();
    q_lokacio->SetSQLText(sql + L("order by el.nev"));
    if (raktar)
        q_lokacio->ParamByName(L("rk"))->SetValue(cbRaktar->EditValue());
    q_lokacio->Open();
    cbHelykod->SetEditValue(q_lokacio->IsEmpty() ? QVariant() : q_lokacio->FieldByName(L("kod"))->AsVariant());
}

void Tfrm_HelykodSzerintiLista::btnHelykodClick()
{
    int kod = cbHelykod->EditValue().isNull() ? -1 : cbHelykod->EditValue().toInt();
    if (!frmLokacioValasztas::Lokacio_Valasztas(kod, RaktarTipus()))
        return;
    chkRaktar->setChecked(false);
    chkHelykod->setChecked(true);
    cbHelykod->SetEditValue(kod);
}

void Tfrm_HelykodSzerintiLista::btnFrissitClick()
{
    try {
        Listazas();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void Tfrm_HelykodSzerintiLista::Listazas()
{
    const QVariant akt = q_lista->Active() && !q_lista->IsEmpty() ? q_lista->FieldByName(L("kod"))->AsVariant()
                                                                   : QVariant();
    const QString kodSzoveg = eCsomagKod->Text().trimmed();
    int csomag = 0;
    if (!kodSzoveg.isEmpty() && (!TryStrToInt(kodSzoveg, csomag) || csomag < 1))
        throw Exception(L("Érvénytelen csomagkód!"));
    const QString select = L("select ") + L(" ce.*, ") + L(" cikk.cikkszam, cikk.nev cikk_nev, ")
                           + L(" raktar.nev raktar_nev, el.nev lokacio_nev, ")
                           + L(" cikk.raktar cikk_raktar, cikk.me cikk_me, ") + L(" 0 ") + L(" from ")
                           + L("cikk_egyseg") + L(" ce ") + L(" left join cikk on (cikk.kod = ce.cikk_kod) ")
                           + L(" left join egyseg_lokacio el on (el.kod = ce.lokacio_kod) ")
                           + L(" left join raktar on (raktar.kod = el.raktar_kod) ") + L(" where 1=1 ");
    QString feltetel;
    QStringList nevek;
    QVariantList ertekek;
    const bool nincs = chkNincsHelykod->isChecked();
    if (nincs) {
        feltetel += L("and el.raktar_kod is null ");
    } else {
        if (chkRaktar->isChecked()) {
            feltetel += L("and el.raktar_kod = :rk ");
            nevek << L("rk");
            ertekek << cbRaktar->EditValue();
        }
        if (chkHelykod->isChecked()) {
            feltetel += L("and el.kod = :ek ");
            nevek << L("ek");
            ertekek << cbHelykod->EditValue();
        }
    }
    if (!kodSzoveg.isEmpty()) {
        feltetel += L("and (ce.kod = :ck) ");
        nevek << L("ck");
        ertekek << csomag;
    }
    feltetel += L("and (") + TervixQuery::SQLRoundDouble(L("coalesce(ce.mennyiseg, 0)"), 4) + L(" > 0) ");
    if (!nincs) {
        QString tipus;
        dmVirel::Raktartipus_Szures_SQL(RaktarTipus(), true, tipus, true);
        feltetel += tipus;
    }
    q_lista->Close();
    // The table is made empty and filled with the values bound.
    FTabla.clear();
    TervixQuery::UniqueTempTableName(FTabla);
    TervixQuery::ExecSQLText(L(" create temporary table ") + FTabla + L(" as ") + select + L(" and false with no data"));
    TervixQuery::ExecSQLParams(L("insert into ") + FTabla + L(" ") + select + feltetel, nevek, ertekek);
    std::unique_ptr<TTervixQuery> me(
        CreateTervixQuery(nullptr, L(" select cikk_me, sum(mennyiseg) mennyiseg from ") + FTabla + L(" group by cikk_me")));
    me->Open();
    QStringList mennyisegek;
    for (; !me->Eof(); me->Next())
        mennyisegek << FormatFloat(L(",##0.00##"), me->FieldByName(L("mennyiseg"))->AsFloat()) + L(" ")
                           + me->FieldByName(L("cikk_me"))->AsString();
    const int sorrend = qBound(0, cbSorrend->currentIndex(), 2);
    q_lista->SetSQLText(L(" select * from ") + FTabla + L(" order by ") + L(Sorrendek[sorrend])
                        + L(", sorsz_tol, sorsz_ig, kod "));
    q_lista->Open();
    kxdstools::SetNumericFieldsFormat(q_lista, {}, QString());
    for (const char* m : {"sorsz_tol", "sorsz_ig"})
        q_lista->FieldByName(L(m))->OnGetText = [](TField* f, QString& t, bool d) {
            dmVirel::dmVirel_Peldany()->OnSorszamGetText(f, t, d);
        };
    if (akt.isValid())
        q_lista->Locate(L("kod"), akt);
    lStatusz->setText(L("Összesen ") + FormatFloat(L(",##0."), q_lista->RecordCount()) + L(" db tétel | Mennyiségek: ")
                      + mennyisegek.join(L("; ")));
}

void Tfrm_HelykodSzerintiLista::btnEletutClick()
{
    if (q_lista->Active() && !q_lista->IsEmpty())
        frmCsomagSorsa::Csomag_Eletut(q_lista->FieldByName(L("kod"))->AsInteger());
}

void Tfrm_HelykodSzerintiLista::btnExportClick()
{
    QString fajl;
    GuiDatamodule::GridExportXLS(gridLista, fajl, true, true);
}
