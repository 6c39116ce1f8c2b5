#include "costing/parts/ujszitatag.h"

#include "costing/editor/partszin.h"
#include "costing/editor/setpapir.h"
#include "costing/parts/infotag.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/cxtervixdevcombo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "ui_ujszitatag.h"

namespace UjSzitatag {

namespace {

QString L(const char* s)
{
    return QString::fromUtf8(s);
}

bool PartnerFestek(TSzitatagtipus t)
{
    return t == TSzitatagtipus::szttCsakSzin || t == TSzitatagtipus::szttDoboz;
}

void Szerkesztesbe(TDataSet* d)
{
    if (d->State() == dsBrowse)
        d->Edit();
}

}  // namespace

TLathatosag Lathatosag(TSzitatagtipus Tipus, const TNyomdaProfil& Profil)
{
    const int k = int(Tipus);
    TLathatosag l;
    l.SzinGep = k < 2 || k == 3;
    l.GepCombo = k == 0;
    l.Meret = k < 2 || k == 4;
    l.SzinSzita = l.Meret && k != 4;
    l.PartnerSzinek = PartnerFestek(Tipus);
    l.Beforgatva = Profil.SzitaBeforgatva();
    l.KulsoAr = Profil.Csalad488();
    return l;
}

QString FestekSQL(TSzitatagtipus Tipus)
{
    if (PartnerFestek(Tipus))
        return L("select partszin.szin as nev, gm2 as terulet, partszin.*, partszin.partner=-1 as kozos from partszin "
                 "where partszin.x_aktiv=true and (partszin.partner=-1 or partszin.partner=:partner)");
    return L("select SzFestek.*, SzFestek.kod as id  from SzFestek order by nev");
}

void FestekListaNyitas(TTervixQuery* Festekek, TSzitatagtipus Tipus, int Partner)
{
    Festekek->Close();
    Festekek->SetSQLText(FestekSQL(Tipus));
    if (TParam* p = Festekek->Params().FindParam(L("partner")))
        p->SetAsInteger(Partner);
    Festekek->Open();
}

void FestekAlkalmazas(TDataSet* Sor, TDataSet* Festekek)
{
    if (!Festekek->Active() || Festekek->IsEmpty())
        return;
    Szerkesztesbe(Sor);
    Sor->FieldByName(L("nev"))->SetAsString(Festekek->FieldByName(L("nev"))->AsString());
    Sor->FieldByName(L("festekar"))->SetAsFloat(Festekek->FieldByName(L("ar"))->AsFloat());
    Sor->FieldByName(L("minimum"))->SetAsFloat(Festekek->FieldByName(L("minimum"))->AsFloat());
    Sor->FieldByName(L("terulet"))->SetAsFloat(Festekek->FieldByName(L("terulet"))->AsFloat());
    if (TField* p = Sor->FindField(L("partszin_kod")))
        p->SetAsInteger(Festekek->FieldByName(L("id"))->AsInteger());
}

void UjSorErtekek(TDataSet* Sor, TDataSet* Festekek)
{
    if (Festekek->Active() && !Festekek->IsEmpty()) {
        Festekek->First();
        FestekAlkalmazas(Sor, Festekek);
    }
    Sor->FieldByName(L("prod"))->SetAsFloat(1);
    Sor->FieldByName(L("telitett"))->SetAsFloat(50);
}

QString ArFrissites(TDataSet* Sor, TDataSet* Festekek)
{
    TField* kod = Sor->FindField(L("partszin_kod"));
    if (!kod || kod->IsNull() || !Festekek->Active() || !Festekek->Locate(L("id"), kod->AsInteger()))
        return L("A cikkszám nem található!");
    TField* cikk = Festekek->FindField(L("vqnx_kzwcikkszam"));
    const QString cikkszam = cikk ? cikk->AsString().trimmed() : QString();
    if (cikkszam.isEmpty())
        return L("A festékhez nincs cikkszám!");
    double ar = 0;
    QString deviza, hiba;
    if (!SetPapir::KZWArLekerdezesProc)
        return L("A lekérdezés nem sikerült! Hiba: ") + L("nincs kapcsolat a külső rendszerrel");
    if (!SetPapir::KZWArLekerdezesProc(cikkszam, ar, deviza, hiba))
        return L("A lekérdezés nem sikerült! Hiba: ") + hiba;
    Szerkesztesbe(Sor);
    Sor->FieldByName(L("festekar"))->SetAsFloat(ar * cxTervixDevCombo::GetDevizaArfolyam(deviza));
    return {};
}

namespace {

bool Futtat(TDataSet* Festek, TSzitatagtipus Tipus, int Partner, bool Uj)
{
    QPointer<TUjSzitatagForm> f = new TUjSzitatagForm();
    bool ok = false;
    try {
        f->Elokeszites(Festek, Tipus, Partner);
        if (Uj) {
            Festek->Append();
            UjSorErtekek(Festek, f->Festekek());
        } else {
            Festek->Edit();
        }
        ok = f->ShowModal() == mrOk;
        if (ok)
            Festek->Post();
        else
            Festek->Cancel();
    } catch (...) {
        if (Festek->State() != dsBrowse)
            Festek->Cancel();
        delete f.data();
        throw;
    }
    delete f.data();
    return ok;
}

}  // namespace

bool UjFestekSor(TDataSet* Festek, TSzitatagtipus Tipus, int Partner)
{
    return Futtat(Festek, Tipus, Partner, true);
}

bool FestekSorModositas(TDataSet* Festek, TSzitatagtipus Tipus, int Partner)
{
    if (!Festek->Active() || Festek->IsEmpty())
        return false;
    return Futtat(Festek, Tipus, Partner, false);
}

}  // namespace UjSzitatag

using namespace UjSzitatag;

TUjSzitatagForm::TUjSzitatagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner), FUi(std::make_unique<Ui::TUjSzitatagForm>())
{
    FFestek = CreateTervixQuery(this, FestekSQL(TSzitatagtipus::szttVirel), false);
    FGep = CreateTervixQuery(this, QStringLiteral("select * from gep where techkod=30 order by kod"), false);
    dsSor = new TDataSource(this);
    dsSor->setObjectName(QStringLiteral("dsSor"));
    dsFestek = new TDataSource(this);
    dsFestek->setObjectName(QStringLiteral("dsFestek"));
    dsFestek->SetDataSet(FFestek);
    dsGep = new TDataSource(this);
    dsGep->setObjectName(QStringLiteral("dsGep"));
    dsGep->SetDataSet(FGep);
    FUi->setupUi(this);
    setWindowTitle(QStringLiteral("Festék"));
    btnSzinek = FUi->btnSzinek;
    btnArFrissites = FUi->btnArFrissites;
    btnOK = FUi->btnOK;
    btnMegsem = FUi->btnMegsem;
    FUi->cbGep->SetListSource(dsGep);
    FUi->cbGep->SetKeyFieldNames(QStringLiteral("kod"));
    FUi->cbGep->SetListFieldNames(QStringLiteral("nev"));
    FUi->cbFestek->SetListSource(dsFestek);
    FUi->cbFestek->SetKeyFieldNames(QStringLiteral("nev"));
    FUi->cbFestek->SetListFieldNames(QStringLiteral("nev"));
    FUi->cbFestek->OnEditValueChanged = [this](QObject*) {
        if (FFestek->Active() && FFestek->Locate(QStringLiteral("nev"), FUi->cbFestek->Text()))
            FestekValasztas();
    };
    FUi->edFestekNev->SetReadOnly(true);
    // The partner inks: a list searched by the text above it.
    auto* lista = new QVBoxLayout(FUi->pnlFestekLista);
    lista->setContentsMargins(0, 0, 0, 0);
    auto* kereso = new QLineEdit(FUi->pnlFestekLista);
    kereso->setObjectName(QStringLiteral("edKereses"));
    lista->addWidget(kereso);
    grdFestek = new TcxGrid(FUi->pnlFestekLista);
    TcxGridDBTableView* v = grdFestek->CreateView(QStringLiteral("tvFestek"));
    v->DataController()->SetDataSource(dsFestek);
    v->OptionsView().SetGroupByBox(false);
    const std::pair<const char*, const char*> oszlopok[] = {
        {"nev", "Festék"}, {"kozos", "Típus"}, {"vqnx_kzwcikkszam", "KZW cikkszám"}};
    for (const auto& [mezo, felirat] : oszlopok) {
        TcxGridDBColumn* c = v->CreateColumn();
        c->SetFieldName(QString::fromLatin1(mezo));
        c->SetCaption(QString::fromUtf8(felirat));
    }
    v->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                               Qt::KeyboardModifiers, bool& Kezelt) {
        FestekValasztas();
        Kezelt = true;
    };
    lista->addWidget(grdFestek);
    connect(kereso, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty() && FFestek->Active())
            FFestek->Locate(QStringLiteral("nev"), t, {loCaseInsensitive, loPartialKey});
    });
    connect(kereso, &QLineEdit::returnPressed, this, [this] { FestekValasztas(); });
    EgyszeruTagok::JeloloKotes(this, FUi->cbSf, dsSor, QStringLiteral("sf"), [](TDataSet* d) {
        if (d->State() == dsBrowse)
            d->Edit();
    });
    connect(FUi->btnSzinek, &QPushButton::clicked, this, [this] { SzinekClick(); });
    connect(FUi->btnArFrissites, &QPushButton::clicked, this, [this] { ArFrissitesClick(); });
    connect(FUi->btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    FUi->btnMegsem->SetModalResult(mrCancel);
}

TUjSzitatagForm::~TUjSzitatagForm()
{
    dsSor->SetDataSet(nullptr);
}

void TUjSzitatagForm::Elokeszites(TDataSet* Sor, TSzitatagtipus Tipus, int Partner)
{
    FTipus = Tipus;
    FPartner = Partner;
    dsSor->SetDataSet(Sor);
    FLathato = Lathatosag(Tipus, TNyomdaProfil::Aktualis());
    const TLathatosag& l = FLathato;
    FUi->grpSzinGep->setVisible(l.SzinGep);
    FUi->lblGep->setVisible(l.GepCombo);
    FUi->cbGep->setVisible(l.GepCombo);
    FUi->grpMeret->setVisible(l.Meret);
    FUi->lblProd->setVisible(l.SzinSzita);
    FUi->edProd->setVisible(l.SzinSzita);
    FUi->btnSzinek->setVisible(l.PartnerSzinek);
    FUi->pnlFestekLista->setVisible(l.PartnerSzinek);
    FUi->edFestekNev->setVisible(l.PartnerSzinek);
    FUi->cbFestek->setVisible(!l.PartnerSzinek);
    FUi->cbSf->setVisible(l.Beforgatva);
    FUi->btnArFrissites->setVisible(l.KulsoAr);
    FUi->lblGperiv->setVisible(l.KulsoAr);
    FUi->edGperiv->setVisible(l.KulsoAr);
    grdFestek->ActiveView()->GetColumnByFieldName(QStringLiteral("vqnx_kzwcikkszam"))->SetVisible(l.KulsoAr);
    grdFestek->ActiveView()->GetColumnByFieldName(QStringLiteral("kozos"))->SetVisible(l.PartnerSzinek);
    FestekListaNyitas(FFestek, Tipus, Partner);
}

void TUjSzitatagForm::DoShow()
{
    TTervixDevExForm::DoShow();
    if (!FLathato.GepCombo)
        return;
    FGep->Close();
    FGep->Open();
    TDataSet* sor = dsSor->DataSet();
    if (sor && sor->State() == dsInsert && sor->FieldByName(QStringLiteral("gep"))->IsNull() && !FGep->IsEmpty()) {
        FGep->First();
        sor->FieldByName(QStringLiteral("gep"))->SetAsInteger(FGep->FieldByName(QStringLiteral("kod"))->AsInteger());
    }
}

void TUjSzitatagForm::DoClose(TCloseAction& Action)
{
    FGep->Close();
    TTervixDevExForm::DoClose(Action);
}

void TUjSzitatagForm::FestekValasztas()
{
    TDataSet* sor = dsSor->DataSet();
    if (!sor || !FFestek->Active() || FFestek->IsEmpty())
        return;
    FestekAlkalmazas(sor, FFestek);
    // After a choice the price is asked only for an ink with an article number.
    TField* cikk = FFestek->FindField(QStringLiteral("vqnx_kzwcikkszam"));
    if (FLathato.KulsoAr && cikk && !cikk->AsString().trimmed().isEmpty())
        ArFrissitesClick();
}

void TUjSzitatagForm::SzinekClick()
{
    TDataSet* sor = dsSor->DataSet();
    if (!sor)
        return;
    QString szin = sor->FieldByName(QStringLiteral("nev"))->AsString();
    TField* pk = sor->FindField(QStringLiteral("partszin_kod"));
    const int id = pk && !pk->IsNull() ? pk->AsInteger() : -1;
    const bool valasztott = Partszin::PartszinValasztas(szin, FPartner, id);
    FestekListaNyitas(FFestek, FTipus, FPartner);
    if (!valasztott)
        return;
    if (sor->State() == dsBrowse)
        sor->Edit();
    sor->FieldByName(QStringLiteral("nev"))->SetAsString(szin);
    if (FFestek->Locate(QStringLiteral("nev"), szin))
        FestekValasztas();
}

void TUjSzitatagForm::ArFrissitesClick()
{
    TDataSet* sor = dsSor->DataSet();
    if (!sor)
        return;
    const QString hiba = ArFrissites(sor, FFestek);
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(kxsimpletranstools::GlobalTransTool()->CrossTransEx(hiba));
}
