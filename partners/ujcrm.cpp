#include "partners/ujcrm.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "communication/attachments/fajlok.h"
#include "communication/messages/ujuzenet.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "ui/tervixcimkecombo.h"
#include "ui/tervixdbnevcombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace UjCRM {

namespace {

int AktUser()
{
    return TervixCommonTools::AktUserKod;
}

struct TPartnerUserek {
    QString Ceg;
    int Ugyintezo = 0, Belsos = 0;
};

TPartnerUserek PartnerUserek(int Partner)
{
    TPartnerUserek r;
    const QStringList sor = [&] {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select company, coalesce(ugyintezo, 0) as ugyintezo, coalesce(belsos, 0) as belsos"
                                    " from partner where code = :code")));
        q->ParamByName(QStringLiteral("code"))->SetAsInteger(Partner);
        q->Open();
        if (q->IsEmpty())
            return QStringList();
        return QStringList{q->FieldByName(QStringLiteral("company"))->AsString(),
                           q->FieldByName(QStringLiteral("ugyintezo"))->AsString(),
                           q->FieldByName(QStringLiteral("belsos"))->AsString()};
    }();
    if (sor.size() == 3) {
        r.Ceg = sor.at(0);
        r.Ugyintezo = sor.at(1).toInt();
        r.Belsos = sor.at(2).toInt();
    }
    return r;
}

void FelelosErtesitese(TDataSet* CRM)
{
    const int felelos = CRM->FieldByName(QStringLiteral("followupuser"))->AsInteger();
    const QString szoveg =
        FelelosUzenetSzoveg(PartnerUserek(CRM->FieldByName(QStringLiteral("partner"))->AsInteger()).Ceg,
                            CRM->FieldByName(QStringLiteral("cim"))->AsString(),
                            CRM->FieldByName(QStringLiteral("memo"))->AsString());
    UjUzenet::UjUzenetMegnyitas(szoveg, felelos, QString(), QString(), false, -1, false, {}, false, -1);
}

}  // namespace

QStringList FeladatTipusNevek()
{
    return {QStringLiteral("Nincs"), QStringLiteral("Megkeresés"), QStringLiteral("Árajánlat"),
            QStringLiteral("Táska"), QStringLiteral("Reklamáció")};
}

QString AdatTipusKod(int AdatTipus)
{
    static const char* const kodok[] = {"", "AJ", "TSK", "KSZ", "BSZ", "ISO", "PRJ"};
    return AdatTipus >= 0 && AdatTipus < 7 ? QString::fromLatin1(kodok[AdatTipus]) : QString();
}

QString FelelosUzenetSzoveg(const QString& Ceg, const QString& Cim, const QString& Memo)
{
    return QStringLiteral("Esemény felelőse lett.\r\r") + Ceg + QStringLiteral("\r\r") + Cim + QLatin1Char('\r') + Memo;
}

void BejegyzesEltavolitasa(int Kod)
{
    // The entry's own folder: only the copies made there are removed.
    QString mappa, hiba, alk;
    try {
        if (!fajl_csatolas_funkciok::CsatolasMappakElokeszitese(QStringLiteral("CRM"), Kod, mappa, hiba, alk))
            mappa.clear();
    } catch (const Exception&) {
        mappa.clear();
    }
    const QString sajat = mappa.isEmpty() ? QString() : QDir(mappa).canonicalPath();
    TPgConnection* c = GlobalPgConnection;
    QStringList fajlok;
    {
        TPgTransaction tr(c);
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("delete from fajlok where tipus = 'CRM' and kod = :kod returning file")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            fajlok << q->FieldByName(QStringLiteral("file"))->AsString();
        q->Close();
        c->ExecSQL(QStringLiteral("delete from crm where kod = $1"), {Kod});
        tr.Commit();
    }
    if (sajat.isEmpty())
        return;
    for (const QString& f : fajlok) {
        const QFileInfo fi(fajl_csatolas_funkciok::HelyiUtvonal(f));
        if (fi.isFile() && QDir(fi.absolutePath()).canonicalPath() == sajat)
            QFile::remove(fi.absoluteFilePath());
    }
    QDir().rmdir(sajat);   // only when it is empty
}

bool UjCRMBejegyzes(int Partner, int Nev, int AdatTipus, const QString& Adat, const QString& Cim,
                    const QString& Memo, int Elozmeny, const QString& FajlNev, const QString& ForrasFajlNev,
                    int FeladatTipus)
{
    std::unique_ptr<TUjCRMForm, TFormDeleter> f(CreateForm<TUjCRMForm>(nullptr));
    TTervixQuery* q = f->qCRM;
    f->Megnyitas(-1);
    q->Append();
    const auto mezo = [q](const char* Nev) { return q->FieldByName(QString::fromLatin1(Nev)); };
    mezo("adattipus")->SetAsInteger(AdatTipus);
    mezo("adat")->SetAsString(Adat);
    mezo("cim")->SetAsString(Cim);
    mezo("memo")->SetAsString(Memo);
    mezo("partner")->SetAsInteger(Partner);
    mezo("nev")->SetAsInteger(Nev);
    mezo("userkod")->SetAsInteger(AktUser());
    mezo("elozmeny")->SetAsInteger(Elozmeny);
    const int belsos = PartnerUserek(Partner).Belsos;
    mezo("followupuser")->SetAsInteger(belsos < 1 ? AktUser() : belsos);
    if (FeladatTipus > 0) {
        mezo("followup")->SetAsBoolean(true);
        mezo("feladattipus")->SetAsInteger(FeladatTipus);
    }
    mezo("followupdate")->SetAsDateTime(Date());
    const int kod = mezo("kod")->AsInteger();
    q->Post();
    f->Megnyitas(kod);

    Fajlok::AlkonyvtarLetrehozasa(QStringLiteral("CRM"), kod);
    f->FajlokBeallitasa(kod);
    const QString csatolando = QFileInfo::exists(ForrasFajlNev) ? ForrasFajlNev : FajlNev;
    bool csatolva = false;
    if (!csatolando.isEmpty())
        csatolva = f->Fajlok->FajlFeltoltes(csatolando, QString());
    f->MezokBetoltese();

    if (f->ShowModal() != mrOk) {
        f->qCRM->Cancel();
        f->Fajlok->Fajlok->Close();
        UjCRM::BejegyzesEltavolitasa(kod);
        return false;
    }
    f->Mentes();
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seCRM, QString());
    if (csatolva
        && frmTervixMsgDialog::TervixQuestion(QStringLiteral("Törli az eredeti \"") + csatolando
                                              + QStringLiteral("\" fájlt?"))) {
        QFile::remove(csatolando);
        if (FajlNev != csatolando && !FajlNev.isEmpty())
            QFile::remove(FajlNev);
    }
    const int felelos = mezo("followupuser")->AsInteger();
    if (felelos > 0 && felelos != AktUser())
        FelelosErtesitese(q);
    return true;
}

bool CRMBejegyzesModositas(int Kod)
{
    std::unique_ptr<TUjCRMForm, TFormDeleter> f(CreateForm<TUjCRMForm>(nullptr));
    TTervixQuery* q = f->qCRM;
    f->Megnyitas(Kod);
    if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A bejegyzés nem található!"));
        return false;
    }
    const int regiFelelos = q->FieldByName(QStringLiteral("followupuser"))->AsInteger();
    f->FajlokBeallitasa(Kod);
    q->Edit();
    f->MezokBetoltese();
    if (f->ShowModal() != mrOk) {
        q->Cancel();
        return false;
    }
    f->Mentes();
    const int felelos = q->FieldByName(QStringLiteral("followupuser"))->AsInteger();
    if (felelos > 0 && felelos != regiFelelos && felelos != AktUser())
        FelelosErtesitese(q);
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seCRM, QString());
    return true;
}

}  // namespace UjCRM

using UjCRM::FeladatTipusNevek;
using UjCRM::Fontossagok;
using UjCRM::PartnerUserek;
using UjCRM::TFontossag;
using UjCRM::TPartnerUserek;

TUjCRMForm::TUjCRMForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qCRM = CreateTervixQuery(this, QStringLiteral("select * from crm where kod = :kod"), true, QStringLiteral("kod"),
                             QStringLiteral("crm_kod_seq"));
    qCRM->setObjectName(QStringLiteral("qCRM"));
    qCRM->SetDefaultValues(true);
    dsCRM = new TDataSource(this);
    dsCRM->setObjectName(QStringLiteral("dsCRM"));
    dsCRM->SetDataSet(qCRM);

    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);

    cmbCim->SetItems({QStringLiteral("Ajánlatkérés"), QStringLiteral("Megrendelés"), QStringLiteral("Reklamáció")});
    cmbNev->SetPartnerSource(dsCRM);
    cmbNev->SetPartnerCodeField(QStringLiteral("partner"));
    cmbTerulet->SetSzuro(QStringLiteral("crmtipus"));
    cmbTerulet->TorlesEllenorzes() << QStringLiteral("crm.terulet");
    for (const TFontossag& t : Fontossagok)
        cmbFontos->addItem(QString::fromUtf8(t.Nev), t.Szin);
    cmbFeladatTipus->addItems(FeladatTipusNevek());
    {
        std::unique_ptr<TTervixQuery> u(CreateTervixQuery(
            nullptr, QStringLiteral("select kod, nev from felhasznalo where not torol order by nev, kod")));
        u->Open();
        for (u->First(); !u->Eof(); u->Next())
            cmbFelelos->addItem(u->FieldByName(QStringLiteral("nev"))->AsString(),
                                u->FieldByName(QStringLiteral("kod"))->AsInteger());
    }

    connect(btnNap, &QPushButton::clicked, this, [this] { HataridoNoveles(1); });
    connect(btnHet, &QPushButton::clicked, this, [this] { HataridoNoveles(7); });
    connect(btnK, &QPushButton::clicked, this, [this] { FelelosPartnertol(false); });
    connect(btnB, &QPushButton::clicked, this, [this] { FelelosPartnertol(true); });

    TFajlokForm* fajlok = nullptr;
    Fajlok::FajlokFormLetrehozasa(QStringLiteral("CRM"), 0, QString(), fajlok, false, true);
    Fajlok = fajlok;
    Fajlok->setParent(grpFajlok, Qt::Widget);
    grpFajlok->layout()->addWidget(Fajlok);
    Fajlok->show();
}

TUjCRMForm::~TUjCRMForm()
{
    dsCRM->SetDataSet(nullptr);
}

void TUjCRMForm::Megnyitas(int Kod)
{
    qCRM->Close();
    qCRM->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    qCRM->Open();
    lblAdatTipus->setText(dmKonstansok::CRMAdatTipusNev(qCRM->FieldByName(QStringLiteral("adattipus"))->AsInteger()));
    const TPartnerUserek p = PartnerUserek(qCRM->FieldByName(QStringLiteral("partner"))->AsInteger());
    FUgyintezo = p.Ugyintezo;
    FBelsos = p.Belsos;
    FelelosGombok();
}

void TUjCRMForm::FajlokBeallitasa(int Kod)
{
    Fajlok->SetUjKod(Kod, QString::number(Kod));
}

void TUjCRMForm::FelelosGombok()
{
    btnK->setEnabled(FUgyintezo > 0);
    btnB->setEnabled(FBelsos > 0);
}

void TUjCRMForm::MezokBetoltese()
{
    if (qCRM->IsEmpty())
        return;
    const auto mezo = [this](const char* Nev) { return qCRM->FieldByName(QString::fromLatin1(Nev)); };
    cmbFontos->setCurrentIndex(std::max(0, cmbFontos->findData(mezo("fontos")->AsInteger())));
    cbFeladat->setChecked(mezo("followup")->AsBoolean());
    cmbFeladatTipus->setCurrentIndex(std::clamp(mezo("feladattipus")->AsInteger(), 0, cmbFeladatTipus->count() - 1));
    cmbFelelos->setCurrentIndex(cmbFelelos->findData(mezo("followupuser")->AsInteger()));
    lblAdatTipus->setText(dmKonstansok::CRMAdatTipusNev(mezo("adattipus")->AsInteger()));
}

void TUjCRMForm::MezokMentese()
{
    if (qCRM->IsEmpty() && qCRM->State() != dsInsert)
        return;
    if (qCRM->State() == dsBrowse)
        qCRM->Edit();
    const auto mezo = [this](const char* Nev) { return qCRM->FieldByName(QString::fromLatin1(Nev)); };
    mezo("fontos")->SetAsInteger(cmbFontos->currentData().toInt());
    mezo("followup")->SetAsBoolean(cbFeladat->isChecked());
    mezo("feladattipus")->SetAsInteger(cmbFeladatTipus->currentIndex());
    if (cmbFelelos->currentIndex() >= 0)
        mezo("followupuser")->SetAsInteger(cmbFelelos->currentData().toInt());
}

void TUjCRMForm::Mentes()
{
    MezokMentese();
    for (TDataSet* ds : {static_cast<TDataSet*>(Fajlok->Fajlok), static_cast<TDataSet*>(qCRM)})
        if (ds->State() == dsEdit || ds->State() == dsInsert)
            ds->Post();
}

void TUjCRMForm::HataridoNoveles(int Nap)
{
    if (qCRM->State() == dsBrowse)
        qCRM->Edit();
    TField* f = qCRM->FieldByName(QStringLiteral("followupdate"));
    f->SetAsDateTime((f->IsNull() ? Date() : f->AsDateTime()) + Nap);
}

void TUjCRMForm::FelelosPartnertol(bool Belsos)
{
    const int kod = Belsos ? FBelsos : FUgyintezo;
    if (kod > 0)
        cmbFelelos->setCurrentIndex(cmbFelelos->findData(kod));
}

void TUjCRMForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    TFajlokForm* fajlok = Fajlok;
    Fajlok->LegyenDragAndDrop(
        this,
        [fajlok](QWidget* Kuldo, TSUDND_DropTargetImp_Format Formatum, const QStringList& Nevek, QBuffer* Adat) {
            fajlok->CallBackProc(Kuldo, Formatum, Nevek, Adat);
        },
        true);
}
