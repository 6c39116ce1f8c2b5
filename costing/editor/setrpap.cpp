#include "costing/editor/setrpap.h"

#include "costing/editor/rpaptorzs.h"
#include "costing/editor/setpapir.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include "ui_setrpap.h"

#include <QCheckBox>
#include <QLabel>

using TervixCommonTools::CrossTrans;

namespace SetRPap {

TAnyagValasztoLeiras Leiras()
{
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("srpapir left join pcsoport on pcsoport.kod=srpapir.pcsoport");
    l.Oszlopok = QStringLiteral("srpapir.*, pcsoport.nev as csoportnev");
    l.CsoportMezo = QStringLiteral("srpapir.pcsoport");
    l.SulyMezo = QStringLiteral("srpapir.suly");
    l.Rendezes = QStringLiteral("srpapir.nev");
    l.Vedelmek = {QStringLiteral("P")};
    l.NevVedelem = 0;
    auto nev = [](const TAnyagValaszto& v) -> QVariant {
        const QString n = v.ListaErtek(QStringLiteral("nev")).toString();
        const QString cs = v.ListaErtek(QStringLiteral("csoportnev")).toString();
        if (TNyomdaProfil::Aktualis().TekercsPapirCsoportNevvel() && !cs.isEmpty())
            return cs + QStringLiteral(" - ") + n;
        return n;
    };
    auto levelen = [](const TAnyagValaszto& v) -> QVariant {
        const QString l = v.ListaErtek(QStringLiteral("papirlevelen")).toString();
        if (TNyomdaProfil::Aktualis().TekercsPapirCsoportNevvel() && l.isEmpty())
            return v.ListaErtek(QStringLiteral("csoportnev"));
        return v.ListaErtek(QStringLiteral("papirlevelen"));
    };
    auto van = [](const TAnyagValaszto& v) { return v.ListaErtek(QStringLiteral("x")).toDouble() > 0; };
    const QList<int> p{0};
    l.Masolasok = {{QStringLiteral("papirnev"), {}, p, {}, nev},
                   {QStringLiteral("papirlevelen"), {}, p, {}, levelen},
                   {QStringLiteral("papirsuly"), QStringLiteral("suly"), p, {}, {}},
                   {QStringLiteral("papirar"), QStringLiteral("kgar"), p, {}, {}},
                   {QStringLiteral("prepresskat"), QStringLiteral("prepresskat"), p, {}, {}},
                   {QStringLiteral("minimumanyag"), QStringLiteral("minimumanyag"), p, {}, {}},
                   {QStringLiteral("papirx"), QStringLiteral("x"), p, van, {}},
                   {QStringLiteral("pnyomasmod"), QStringLiteral("nyomasmod"), p, {}, {}},
                   {QStringLiteral("phozmod"), QStringLiteral("hozmod"), p, {}, {}},
                   {QStringLiteral("pfestekmod"), QStringLiteral("festekmod"), p, {}, {}}};
    return l;
}

TSetRPapForm* GetSetRPapForm()
{
    static std::unique_ptr<TSetRPapForm, TFormDeleter> f;
    if (!f)
        f.reset(CreateForm<TSetRPapForm>(nullptr));
    return f.get();
}

}  // namespace SetRPap

TSetRPapForm::TSetRPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner), FUi(std::make_unique<Ui::TSetRPapForm>())
{
    ValasztoBeallitas(SetRPap::Leiras());
    qSulyok = CreateTervixQuery(this, QStringLiteral("select distinct suly from srpapir order by suly"));
    dsSulyok = new TDataSource(this);
    dsSulyok->SetDataSet(qSulyok);
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from pcsoport order by nev"));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    Init();
}

TSetRPapForm::~TSetRPapForm() = default;

void TSetRPapForm::Init()
{
    Ui::TSetRPapForm& ui = *FUi;
    ui.setupUi(this);
    chkTipus = ui.chkTipus;
    chkSuly = ui.chkSuly;
    cbTipus = ui.cbTipus;
    cbSuly = ui.cbSuly;
    lblArEgyseg = ui.lblArEgyseg;
    btnValaszt = ui.btnValaszt;
    btnKeszlet = ui.btnKeszlet;
    btnHozott = ui.btnHozott;
    btnTorzs = ui.btnTorzs;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    RacsBeallitas(ui.cxGrid1, {{QStringLiteral("csoportnev"), QStringLiteral("Csoport")},
                               {QStringLiteral("nev"), QStringLiteral("Megnevezés")},
                               {QStringLiteral("suly"), QStringLiteral("g/m2")},
                               {QStringLiteral("x"), QStringLiteral("Szél.")}});
    cbTipus->SetListSource(dsCsoportok);
    cbTipus->SetKeyFieldNames(QStringLiteral("kod"));
    cbTipus->SetListFieldNames(QStringLiteral("nev"));
    cbSuly->SetListSource(dsSulyok);
    cbSuly->SetKeyFieldNames(QStringLiteral("suly"));
    cbSuly->SetListFieldNames(QStringLiteral("suly"));
    chkSuly->setChecked(true);
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    lblArEgyseg->setText(CrossTrans(p.Csalad1() || p.Csalad427() ? QStringLiteral("Ft/kg") : QStringLiteral("EUR/t")));

    connect(chkTipus, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    connect(chkSuly, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    cbTipus->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    cbSuly->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnHozott, &QPushButton::clicked, this, [this] { HozottAnyagClick(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsClick(); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    qCsoportok->Open();
    if (!qCsoportok->IsEmpty())
        cbTipus->SetEditValue(qCsoportok->FieldByName(QStringLiteral("kod"))->AsVariant());
    SulyokMegnyitasa();
}

void TSetRPapForm::SulyokMegnyitasa()
{
    const QVariant elozo = cbSuly->EditValue();
    qSulyok->Close();
    qSulyok->Open();
    if (!elozo.isNull() && qSulyok->Locate(QStringLiteral("suly"), elozo))
        return;
    cbSuly->SetEditValue(qSulyok->IsEmpty() ? QVariant() : qSulyok->FieldByName(QStringLiteral("suly"))->AsVariant());
}

bool TSetRPapForm::SetTekPapir(TDataSet* Tag, bool PapirModos)
{
    FPapirModos = PapirModos;
    return Valasztas(Tag) == mrOk;
}

void TSetRPapForm::Megjelenites()
{
    Valaszto()->SetModositas(FPapirModos ? pmSemmi : pmMind);
    for (const auto& [ed, lbl, mezo] : {std::tuple{FUi->edNyomasmod, FUi->lblNyomasmod, "pnyomasmod"},
                                        std::tuple{FUi->edHozmod, FUi->lblHozmod, "phozmod"},
                                        std::tuple{FUi->edFestekmod, FUi->lblFestekmod, "pfestekmod"}}) {
        const bool van = Tag()->FindField(QString::fromLatin1(mezo)) != nullptr;
        ed->setVisible(van);
        lbl->setVisible(van);
    }
    SzuresClick();
}

void TSetRPapForm::SzuresClick()
{
    TAnyagValaszto* v = Valaszto();
    v->SetCsoportSzures(chkTipus->isChecked(), cbTipus->EditValue());
    v->SetSulySzures(chkSuly->isChecked(), cbSuly->EditValue());
    v->Szures();
    // the reopened list's first row counts as a move
    v->Masolas();
}

void TSetRPapForm::HozottAnyagClick()
{
    Valaszto()->HozottAnyag(QStringLiteral("papirnev"), QStringLiteral("papirlevelen"), QStringLiteral("papirar"));
}

void TSetRPapForm::KeszletClick()
{
    TAnyagValaszto* v = Valaszto();
    if (!Tag() || !SetPapir::KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    k.Nev = v->TagErtek(QStringLiteral("papirnev")).toString();
    k.X = v->TagErtek(QStringLiteral("papirx")).toDouble();
    k.Suly = v->TagErtek(QStringLiteral("papirsuly")).toDouble();
    SetPapir::KeszletCikkValasztasProc(k, [v](const TDataSet& Cikk) {
        const auto c = [&Cikk](const char* Nev) {
            TField* f = Cikk.FindField(QString::fromLatin1(Nev));
            return f ? f->AsVariant() : QVariant();
        };
        v->TagIras(QStringLiteral("papirnev"), c("nev"));
        v->TagIras(QStringLiteral("papirx"), c("x"));
        v->TagIras(QStringLiteral("papirsuly"), c("suly"));
        v->TagIras(QStringLiteral("cikkkod"), c("kod"));
    });
}

void TSetRPapForm::TorzsClick()
{
    const bool lathato = isVisible();
    if (lathato)
        hide();
    RPapTorzs::RPapTorzsMutatas();
    if (lathato)
        show();
    SulyokMegnyitasa();
    SzuresClick();
}

void TSetRPapForm::Bezaras()
{
    FPapirModos = true;
}
