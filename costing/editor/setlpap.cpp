#include "costing/editor/setlpap.h"

#include "costing/editor/rpaptorzs.h"
#include "costing/editor/setpapir.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include "ui_setlpap.h"

#include <QCheckBox>

TSetLPapForm::TSetLPapForm(QObject* AOwner) : TValasztoAblakAlap(AOwner), FUi(std::make_unique<Ui::TSetLPapForm>())
{
    TAnyagValasztoLeiras l;
    l.Tabla = QStringLiteral("srpapir");
    l.CsoportMezo = QStringLiteral("PCSOPORT");
    l.Rendezes = QStringLiteral("nev");
    l.Vedelmek = {QStringLiteral("P")};
    const QList<int> p{0};
    l.Masolasok = {{QStringLiteral("PapirNev"), QStringLiteral("Nev"), p, {}, {}},
                   {QStringLiteral("PapirSuly"), QStringLiteral("Suly"), p, {}, {}},
                   {QStringLiteral("PapirAr"), QStringLiteral("KgAR"), p, {}, {}},
                   {QStringLiteral("minimumanyag"), QStringLiteral("minimumanyag"), p, {}, {}},
                   {QStringLiteral("Papirx"), QStringLiteral("X"), p, {}, {}}};
    // the part row takes the paper's modifiers when it has both columns
    l.MasolasUtan = [this](TAnyagValaszto& v) {
        TDataSet* resz = dsResz->DataSet();
        TField* ny = resz ? resz->FindField(QStringLiteral("nyomasmod")) : nullptr;
        TField* hoz = resz ? resz->FindField(QStringLiteral("hozmod")) : nullptr;
        if (v.Vedett(0) || !ny || !hoz)
            return;
        if (resz->State() == dsBrowse)
            resz->Edit();
        ny->SetAsFloat(v.ListaErtek(QStringLiteral("nyomasmod")).toDouble());
        hoz->SetAsFloat(v.ListaErtek(QStringLiteral("hozmod")).toDouble());
    };
    dsResz = new TDataSource(this);
    dsResz->setObjectName(QStringLiteral("dsResz"));
    ValasztoBeallitas(std::move(l));
    qSulyok = CreateTervixQuery(this, QStringLiteral("select distinct suly from srpapir order by suly"));
    dsSulyok = new TDataSource(this);
    dsSulyok->SetDataSet(qSulyok);
    qCsoportok = CreateTervixQuery(this, QStringLiteral("select kod, nev from pcsoport order by nev"));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);
    Init();
}

TSetLPapForm::~TSetLPapForm() = default;

void TSetLPapForm::Init()
{
    Ui::TSetLPapForm& ui = *FUi;
    ui.setupUi(this);
    chkCsoport = ui.chkCsoport;
    chkSuly = ui.chkSuly;
    cbCsoport = ui.cbCsoport;
    cbSuly = ui.cbSuly;
    btnValaszt = ui.btnValaszt;
    btnKeszlet = ui.btnKeszlet;
    btnTorzs = ui.btnTorzs;
    btnOK = ui.btnOK;
    btnMegsem = ui.btnMegsem;
    RacsBeallitas(ui.cxGrid1, {{QStringLiteral("nev"), QStringLiteral("Megnevezés")}, {QStringLiteral("suly"), QStringLiteral("g/m2")}});
    ui.edNyomasmod->DataBinding()->SetDataSource(dsResz);
    ui.edNyomasmod->DataBinding()->SetDataField(QStringLiteral("nyomasmod"));
    ui.edHozmod->DataBinding()->SetDataSource(dsResz);
    ui.edHozmod->DataBinding()->SetDataField(QStringLiteral("hozmod"));
    cbCsoport->SetListSource(dsCsoportok);
    cbCsoport->SetKeyFieldNames(QStringLiteral("kod"));
    cbCsoport->SetListFieldNames(QStringLiteral("nev"));
    cbSuly->SetListSource(dsSulyok);
    cbSuly->SetKeyFieldNames(QStringLiteral("suly"));
    cbSuly->SetListFieldNames(QStringLiteral("suly"));

    connect(chkCsoport, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    connect(chkSuly, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    cbCsoport->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    cbSuly->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    connect(btnValaszt, &QPushButton::clicked, this, [this] { Valaszto()->Valaszt(); });
    connect(btnTorzs, &QPushButton::clicked, this, [this] { TorzsClick(); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    qCsoportok->Open();
    if (!qCsoportok->IsEmpty())
        cbCsoport->SetEditValue(qCsoportok->FieldByName(QStringLiteral("kod"))->AsVariant());
    SulyokMegnyitasa();
}

void TSetLPapForm::SulyokMegnyitasa()
{
    qSulyok->Close();
    qSulyok->Open();
    cbSuly->SetEditValue(qSulyok->IsEmpty() ? QVariant() : qSulyok->FieldByName(QStringLiteral("suly"))->AsVariant());
}

bool TSetLPapForm::SetLepPapir(TDataSet* Lap, TDataSet* Tag, int Mod)
{
    FMod = Mod;
    dsResz->SetDataSet(Tag);
    return Valasztas(Lap) == mrOk;
}

void TSetLPapForm::Megjelenites()
{
    Valaszto()->SetModositas(FMod == 1 ? pmSemmi : pmMind);
    SzuresClick();
}

void TSetLPapForm::SzuresClick()
{
    TAnyagValaszto* v = Valaszto();
    v->SetCsoportSzures(chkCsoport->isChecked(), cbCsoport->EditValue());
    v->SetSulySzures(chkSuly->isChecked(), cbSuly->EditValue());
    v->Szures();
    v->Masolas();
}

void TSetLPapForm::KeszletClick()
{
    TAnyagValaszto* v = Valaszto();
    if (!Tag() || !SetPapir::KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    k.Nev = v->TagErtek(QStringLiteral("PapirNev")).toString();
    k.X = v->TagErtek(QStringLiteral("Papirx")).toDouble();
    k.Suly = v->TagErtek(QStringLiteral("PapirSuly")).toDouble();
    SetPapir::KeszletCikkValasztasProc(k, [v](const TDataSet& Cikk) {
        const auto c = [&Cikk](const char* Nev) {
            TField* f = Cikk.FindField(QString::fromLatin1(Nev));
            return f ? f->AsVariant() : QVariant();
        };
        v->TagIras(QStringLiteral("PapirNev"), c("nev"));
        v->TagIras(QStringLiteral("PapirX"), c("x"));
        v->TagIras(QStringLiteral("Papirsuly"), c("suly"));
        v->TagIras(QStringLiteral("Papirar"), c("ubear"));
    });
}

void TSetLPapForm::TorzsClick()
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

void TSetLPapForm::Bezaras()
{
    FMod = 1;
    dsResz->SetDataSet(nullptr);
}
