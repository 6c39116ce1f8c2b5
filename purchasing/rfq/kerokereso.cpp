#include "purchasing/rfq/kerokereso.h"

#include "communication/attachments/fajlok.h"
#include "communication/letters/tervixlevel.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/rfq/kerolist.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;
using TervixRovid::VanSor;

// A partner list for a filter combo, started on its first partner.
void PartnerCombo(TcxLookupComboBox* Combo, TTervixQuery* Partnerek, TDataSource* Source)
{
    Partnerek->Open();
    Combo->SetListSource(Source);
    Combo->SetKeyFieldNames(L("code"));
    Combo->SetListFieldNames(L("company"));
    if (!Partnerek->IsEmpty())
        Combo->SetEditValue(Partnerek->FieldByName(L("code"))->AsInteger());
}

}  // namespace

namespace KeroKereso {

QString KeresesSQL(const TSzuro& Szuro, QStringList& Nevek, QVariantList& Ertekek)
{
    QStringList s{L("select ajanlatok.*, partner.company as partnernev, ajanlat.cim as ajanlatcim,"
                    " ajpartner.company as ajanlatpartner,"),
                  Kerolist::VanUzenetSQL(),
                  L("from ajanlatok"),
                  L("left join partner on partner.code=ajanlatok.partner"),
                  L("left join ajanlat on ajanlat.szam=ajanlatok.ajanlat"),
                  L("left join partner ajpartner on ajpartner.code=ajanlat.partner"),
                  L("where true")};
    const auto feltetel = [&](const char* Sql, const char* Nev, const QVariant& Ertek) {
        s << L(Sql);
        Nevek << L(Nev);
        Ertekek << Ertek;
    };
    if (Szuro.Alvallalkozo)
        feltetel("and ajanlatok.partner = :alvallalkozo", "alvallalkozo", Szuro.AlvallalkozoKod);
    if (Szuro.Megrendelo)
        feltetel("and ajanlat.partner = :megrendelo", "megrendelo", Szuro.MegrendeloKod);
    if (Szuro.Datum) {
        // kelt is a time stamp: the last day counts up to its end.
        feltetel("and ajanlatok.kelt >= :dtol", "dtol", QDateTime(Szuro.Tol, QTime(0, 0)));
        feltetel("and ajanlatok.kelt < :dig", "dig", QDateTime(Szuro.Ig.addDays(1), QTime(0, 0)));
    }
    s << L("order by ajanlatok.kod");
    return s.join(u'\n');
}

}  // namespace KeroKereso

TKeroKeresoForm::TKeroKeresoForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Lista = CreateTervixQuery(this, QString());
    Lista->setObjectName(L("Lista"));
    Egyebek = CreateTervixQuery(this, L("select * from keroarak where kra_ajanlatokkod=:kod order by kra_kod "));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    dsEgyebek = new TDataSource(this);
    dsEgyebek->SetDataSet(Egyebek);
    Alvallalkozok = CreateTervixQuery(this, L("select code, company from partner order by company"));
    Megrendelok = CreateTervixQuery(this, L("select code, company from partner order by company"));
    dsAlvallalkozok = new TDataSource(this);
    dsAlvallalkozok->SetDataSet(Alvallalkozok);
    dsMegrendelok = new TDataSource(this);
    dsMegrendelok->SetDataSet(Megrendelok);

    setupUi(this);

    PartnerCombo(AlvallalkozoCombo, Alvallalkozok, dsAlvallalkozok);
    PartnerCombo(MegrendeloCombo, Megrendelok, dsMegrendelok);
    dtol->SetDate(QDate::currentDate().addDays(-365));
    dig->SetDate(QDate::currentDate());

    const TGridColumns tvListaOszlopok = {
        {"ajanlat", "Ajánlat"},
        {"ajanlatpartner", "Megrendelő"},
        {"ajanlatcim", "Ajánlat címe"},
    };
    tvLista = CreateGridView(Grid, L("tvLista"), dsLista, tvListaOszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    Kerolist::AjanlatOszlopok(tvLista);
    for (const char* rejtett : {"ajanlatcim", "szam"})
        tvLista->GetColumnByFieldName(L(rejtett))->SetVisible(false);
    kxdevextools::SetGridViewReadOnly(tvLista);
    tvEgyebek = CreateGridView(GridEgyeb, L("tvEgyebek"), dsEgyebek, {},
        {.GroupByBox = true, .KeyFieldNames = L("kra_kod")});
    Kerolist::EgyebOszlopok(tvEgyebek);
    kxdevextools::SetGridViewReadOnly(tvEgyebek);

    Lista->AfterScroll.AddListener([this](TDataSet*) {
        TervixQuery::ReopenByParam(Egyebek, L("kod"), VanSor(Lista) ? F(Lista, "kod")->AsInteger() : -1, true);
        GombAllapot();
    });
    tvLista->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool&) { btnOKClick(); };
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { btnSzurokClick(); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                              {gbSzurok});
    });
    connect(btnSClevel, &QPushButton::clicked, this, [this] { btnSClevelClick(); });
    connect(btnScUzenet, &QPushButton::clicked, this, [this] { btnScUzenetClick(); });
    connect(btnfajlok, &QPushButton::clicked, this, [this] { btnfajlokClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    GombAllapot();
}

TKeroKeresoForm::~TKeroKeresoForm() = default;

KeroKereso::TSzuro TKeroKeresoForm::Szuro() const
{
    KeroKereso::TSzuro s;
    s.Alvallalkozo = chkAlvallalkozo->isChecked() && !AlvallalkozoCombo->EditValue().isNull();
    s.AlvallalkozoKod = AlvallalkozoCombo->EditValue().toInt();
    s.Megrendelo = chkMegrendelo->isChecked() && !MegrendeloCombo->EditValue().isNull();
    s.MegrendeloKod = MegrendeloCombo->EditValue().toInt();
    s.Datum = chkDatum->isChecked();
    s.Tol = dtol->Date();
    s.Ig = dig->Date();
    return s;
}

void TKeroKeresoForm::btnStartClick()
{
    QStringList nevek;
    QVariantList ertekek;
    const QString sql = KeroKereso::KeresesSQL(Szuro(), nevek, ertekek);
    const QVariant kod = VanSor(Lista) ? QVariant(F(Lista, "kod")->AsInteger()) : QVariant();
    Lista->Close();
    Lista->SetSQLText(sql);
    for (int i = 0; i < nevek.size(); ++i)
        Lista->ParamByName(nevek.at(i))->SetValue(ertekek.at(i));
    Lista->Open();
    if (kod.isValid())
        Lista->Locate(L("kod"), kod);
    TervixQuery::ReopenByParam(Egyebek, L("kod"), VanSor(Lista) ? F(Lista, "kod")->AsInteger() : -1, true);
    GombAllapot();
}

void TKeroKeresoForm::btnTorlesClick() { Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese(gbSzurok); }

void TKeroKeresoForm::btnSzurokClick() { gbSzurok->setVisible(!gbSzurok->isVisible()); }

void TKeroKeresoForm::btnSClevelClick()
{
    if (VanSor(Lista) && F(Lista, "qc_levelkod")->AsInteger() > 0)
        TervixLevel::HTMLLevelMegjelenites(L("qc_ajanlatkozlo"), F(Lista, "qc_levelkod")->AsInteger());
}

void TKeroKeresoForm::btnScUzenetClick()
{
    if (!VanSor(Lista) || F(Lista, "ajk_token")->AsString().isEmpty())
        return;
    const int ajanlat = F(Lista, "ajanlat")->AsInteger();
    TvxConUzenet::TvxConUzenetekMegnyitas(F(Lista, "ajk_token")->AsString(), L("AJ"), QString::number(ajanlat),
                                          ajanlat);
    // The thread may have marked messages read.
    TervixUtils::FrissitesKulcsPozicioval(Lista, L("kod"));
    TervixQuery::ReopenByParam(Egyebek, L("kod"), VanSor(Lista) ? F(Lista, "kod")->AsInteger() : -1, true);
    GombAllapot();
}

void TKeroKeresoForm::btnfajlokClick()
{
    if (VanSor(Lista))
        Fajlok::FajlokMegjelenitese(L("ARK"), F(Lista, "kod")->AsInteger(), F(Lista, "kod")->AsString(), false);
}

void TKeroKeresoForm::btnOKClick()
{
    if (VanSor(Lista))
        SetModalResult(mrOk);
}

void TKeroKeresoForm::GombAllapot() { Kerolist::AjanlatGombAllapot(Lista, btnSClevel, btnScUzenet); }

namespace KeroKereso {

bool AjanlatKeresesMegnyitas(int& vKod, QString& vSzoveg, QString& vDev, double& vAr)
{
    std::unique_ptr<TKeroKeresoForm> f(CreateForm<TKeroKeresoForm>(nullptr));
    if (f->ShowModal() != mrOk || !VanSor(f->Lista))
        return false;
    vKod = F(f->Lista, "kod")->AsInteger();
    vSzoveg = F(f->Lista, "partnernev")->AsString() + u' ' + F(f->Lista, "szam")->AsString();
    vDev = F(f->Lista, "dev")->AsString();
    vAr = F(f->Lista, "ar")->AsFloat();
    return true;
}

}  // namespace KeroKereso
