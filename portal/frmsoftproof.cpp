#include "portal/frmsoftproof.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "portal/frmqorvantauploadsoftproof.h"
#include "portal/frmqwkomment.h"
#include "portal/nwsc.h"
#include "portal/ujsoftproof.h"
#include "ui/guidatamodule.h"
#include "ui/tervix_univerzalis_draganddrop.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

using TervixRovid::VanSor;

}  // namespace

namespace frmSoftproof {

QString AllapotNev(int Allapot)
{
    TTervixSzotarCDS* sz = dmKonstansok::GlobalTervixSzotar();
    return sz ? sz->GetSzotarErtek(QStringLiteral("softproofallapot"), Allapot) : QString();
}

void SoftproofokMegjelenitese(int ATaska)
{
    std::unique_ptr<TfrmSoftproofForm, TFormDeleter> f(CreateForm<TfrmSoftproofForm>(nullptr));
    f->Megnyitas(ATaska);
    f->ShowModal();
    f->Lista->Close();
}

}  // namespace frmSoftproof

TfrmSoftproofForm::TfrmSoftproofForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Lista = CreateTervixQuery(this, QStringLiteral("select * from softproofok where taska = :taska order by kod"), true,
                              QStringLiteral("kod"), QStringLiteral("softproofok_kod_seq"));
    Lista->setObjectName(QStringLiteral("Lista"));
    Kommentek = CreateTervixQuery(this, L("select qw_komment.* from qw_komment where hivatkozas_tipus = 4 and"
                                          " qw_komment.hivatkozas_tervix_id=:kod order by  idopont"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    dsKommentek = new TDataSource(this);
    dsKommentek->SetDataSet(Kommentek);
    setupUi(this);
    Lista->AddAllFields();
    Lista->AddCalcField(QStringLiteral("allapotszoveg"), DefaultFieldClass(ftString), 50);
    Lista->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("allapotszoveg"))
            ->SetAsString(frmSoftproof::AllapotNev(d->FieldByName(QStringLiteral("allapot"))->AsInteger()));
    };
    tvLista = CreateGridView(gLista, QStringLiteral("tvLista"), dsLista,
                             {{"nev", Ford("Leírás")},
                              {"hatarido", Ford("Határidő"), {}, 0, true, false, L("yyyy.mm.dd. hh:nn")},
                              {"fajlnev", Ford("Fájlnév")},
                              {"allapotszoveg", Ford("Állapot")}},
                             {.ReadOnly = true, .KeyFieldNames = QStringLiteral("kod")});
    tvKommentek = QWKomment::KommentLista(gKommentek, QStringLiteral("tvKommentek"), dsKommentek, memoKomment);
    Lista->AfterScroll.AddListener([this](TDataSet*) {
        if (Lista->ControlsDisabled())
            return;
        KommentekNyitas();
        SetGombok();
    });
    connect(btnUjFeltoltes, &QPushButton::clicked, this, [this] { btnUjFeltoltesClick(); });
    connect(btnFeltoltesIsmet, &QPushButton::clicked, this, [this] { btnFeltoltesIsmetClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { btnUjUzenetClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TfrmSoftproofForm::~TfrmSoftproofForm() = default;

void TfrmSoftproofForm::DoShow()
{
    TTervixDevExForm::DoShow();
    if (FDNDHolder == nullptr)
        FDNDHolder = Tervix_Univerzalis_DragAndDrop::RegisterDropTarget(
            this, {}, [this](QWidget*, TSUDND_DropTargetImp_Format Formatum, const QStringList& Fajlok, QBuffer*) {
                if (Formatum == sudtif_FileNames)
                    Ledobas(Fajlok);
            });
}

void TfrmSoftproofForm::Megnyitas(int ATaska)
{
    tsz = ATaska;
    TervixQuery::ReopenByParam(Lista, QStringLiteral("taska"), ATaska, true);
    KommentekNyitas();
    SetGombok();
}

void TfrmSoftproofForm::KommentekNyitas()
{
    TervixQuery::ReopenByParam(Kommentek, QStringLiteral("kod"),
                               VanSor(Lista) ? Lista->FieldByName(QStringLiteral("kod"))->AsInteger() : 0, false);
}

void TfrmSoftproofForm::SetGombok()
{
    const bool sor = VanSor(Lista);
    btnFeltoltesIsmet->setVisible(sor && Lista->FieldByName(QStringLiteral("allapot"))->AsInteger() == 0);
    btnUjUzenet->setVisible(sor);
}

void TfrmSoftproofForm::SendSoftproof()
{
    if (!VanSor(Lista))
        return;
    const int kod = Lista->FieldByName(QStringLiteral("kod"))->AsInteger();
    // A row whose last upload may have reached the portal is asked about first.
    QVariant kezdve;
    TervixQuery::GetSQLValue(QStringLiteral("select feltoltes_kezdve from softproofok where kod = :kod and allapot = 0"),
                             {QStringLiteral("kod")}, {kod}, QString(), kezdve);
    if (!kezdve.isNull()
        && !frmTervixMsgDialog::TervixQuestion(
            Ford("A softproof előző feltöltésének eredménye nem ismert, a portál már megkaphatta. Feltölti ismét?")))
        return;

    TSoftProofUplParams p;
    p.Kod = kod;
    p.Nyomda_Kod = TervixCommonTools::Nyomda.kod;
    p.Taska = QString::number(tsz);
    p.Megnevezes = Lista->FieldByName(QStringLiteral("nev"))->AsString();
    p.Hatarido = Lista->FieldByName(QStringLiteral("hatarido"))->AsDateTime();
    p.Cimzett_kod = Lista->FieldByName(QStringLiteral("nev_kod"))->AsInteger();
    const QString xml = frmQorVantaUploadSoftProof::SoftProofXMLKeszites(p);

    TervixQuery::ExecSQLParams(QStringLiteral("update softproofok set feltoltes_kezdve = now() where kod = :kod"),
                               {QStringLiteral("kod")}, {kod});
    QString valasz, hiba;
    bool megszakitva = false;
    TSoftProofFeltoltesAllapot a;
    const bool ok = frmQorVantaUploadSoftProof::SoftProofFeltoltes(
        NWSCAlapURL() + QStringLiteral("/addsoftproof"), Lista->FieldByName(QStringLiteral("fajlnev"))->AsString(), xml,
        valasz, megszakitva, hiba, a);
    if (ok)
        TervixQuery::ExecSQLParams(QStringLiteral("update softproofok set allapot = 1, letrehozva = now(),"
                                                  " feltoltes_kezdve = null where kod = :kod"),
                                   {QStringLiteral("kod")}, {kod});
    else if (!a.Ismeretlen)
        TervixQuery::ExecSQLParams(QStringLiteral("update softproofok set feltoltes_kezdve = null where kod = :kod"),
                                   {QStringLiteral("kod")}, {kod});
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(hiba);
    TervixUtils::FrissitesKulcsPozicioval(Lista, QStringLiteral("kod"));
    SetGombok();
}

void TfrmSoftproofForm::btnUjFeltoltesClick()
{
    if (UjSoftProof::UjSoftproofFelvetele(Lista, tsz, QString()))
        SendSoftproof();
}

void TfrmSoftproofForm::Ledobas(const QStringList& Fajlok)
{
    if (!Fajlok.isEmpty() && UjSoftProof::UjSoftproofFelvetele(Lista, tsz, Fajlok.first()))
        SendSoftproof();
}

void TfrmSoftproofForm::btnFeltoltesIsmetClick() { SendSoftproof(); }

void TfrmSoftproofForm::btnUjUzenetClick()
{
    if (!VanSor(Lista))
        return;
    if (!GuiDatamodule::PortalKommentFelvetel(GuiAdatmodul, 4, Lista->FieldByName(QStringLiteral("kod"))->AsInteger()))
        return;
    KommentekNyitas();
    TervixQuery::ReopenByParam(Kommentek, QStringLiteral("kod"), Lista->FieldByName(QStringLiteral("kod"))->AsInteger(),
                               true);
    Kommentek->Last();
}
