#include "partners/partnerlapok.h"

#include "base/kxhtmltools.h"
#include "base/kxtextfiles.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixnaplo.h"
#include "partners/boritek.h"
#include "partners/kzwpartnerszuro.h"
#include "partners/nevnap.h"
#include "partners/nevlap.h"
#include "partners/partner.h"
#include "partners/partnerszabalyok.h"
#include "partners/vndcikkpartner.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "ui/guidatamodule.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QUrl>

#include <memory>
#include "hooks/interfaceshooks.h"

namespace PartnerLapok {

std::function<int(const QString& Tabla, int Kod)> KitoltottTulajdonsagokProc;
std::function<bool(int PartnerKod, const QString& Adoszam, bool VanAdat)> CegadatokMenteseProc;

namespace {

QString Szoveg(TDataSet* D, const char* Mezo)
{
    return D->FieldByName(QString::fromLatin1(Mezo))->AsString();
}

void Beir(TDataSet* D, const char* Mezo, const QString& Ertek)
{
    D->FieldByName(QString::fromLatin1(Mezo))->SetAsString(Ertek);
}

void Szerkesztes(TDataSet* D)
{
    if (D->State() != dsEdit && D->State() != dsInsert)
        D->Edit();
}

}  // namespace

// --- Contacts ---------------------------------------------------------------

void AlapertelmezettKontakt(int PartnerKod, int NevKod)
{
    GlobalPgConnection->ExecSQL(QStringLiteral("update nev set alapertelmezett = (kod = $2)"
                                               " where partner = $1 and (alapertelmezett or kod = $2)"),
                                {PartnerKod, NevKod});
}

TNevjegyAdatok NevjegyAdatok(int NevKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select p.company, p.tel, p.fax, p.street, p.city, p.zip, p.web, n.nev, n.beosztas,"
                                " n.tel as ntel, n.mobil, n.fax as nfax, n.utca, n.varos, n.isz, n.email"
                                " from nev n left join partner p on p.code = n.partner where n.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(NevKod);
    q->Open();
    TNevjegyAdatok a;
    if (q->IsEmpty())
        return a;
    TDataSet* d = q.get();
    a = {Szoveg(d, "company"), Szoveg(d, "tel"),   Szoveg(d, "fax"),      Szoveg(d, "street"), Szoveg(d, "city"),
         Szoveg(d, "zip"),     Szoveg(d, "web"),   Szoveg(d, "nev"),      Szoveg(d, "beosztas"), Szoveg(d, "ntel"),
         Szoveg(d, "mobil"),   Szoveg(d, "nfax"),  Szoveg(d, "utca"),     Szoveg(d, "varos"),  Szoveg(d, "isz"),
         Szoveg(d, "email")};
    return a;
}

QStringList NevjegySorok(const TNevjegyAdatok& a)
{
    QStringList s{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1"), QStringLiteral("N:") + a.Nev,
                  QStringLiteral("FN:") + a.Nev, QStringLiteral("ORG:") + a.Company};
    auto sor = [&s](const char* Elotag, const QString& Ertek) {
        if (!Ertek.isEmpty())
            s << QString::fromUtf8(Elotag) + Ertek;
    };
    sor("TITLE:", a.Beosztas);
    sor("TEL;WORK;VOICE:", a.Tel);
    sor("TEL;HOME;VOICE:", a.NevTel);
    sor("TEL;CELL;VOICE:", a.Mobil);
    sor("TEL;WORK;FAX:", a.Fax);
    sor("TEL;HOME;FAX:", a.NevFax);
    if (!(a.Street + a.City + a.Zip).isEmpty())
        s << QStringLiteral("ADR;WORK:;;") + a.Street + QLatin1Char(';') + a.City + QStringLiteral(";;") + a.Zip;
    if (!(a.Utca + a.Varos + a.Isz).isEmpty())
        s << QStringLiteral("ADR;HOME:;;") + a.Utca + QLatin1Char(';') + a.Varos + QStringLiteral(";;") + a.Isz;
    sor("EMAIL;PREF;INTERNET:", a.Email);
    sor("URL;WORK:", a.Web);
    s << QStringLiteral("END:VCARD");
    return s;
}

bool NevjegyExport(int NevKod)
{
    const TNevjegyAdatok a = NevjegyAdatok(NevKod);
    TSaveDialog d;
    d.Title = QStringLiteral("VCard Export");
    d.DefaultExt = QStringLiteral("vcf");
    d.Filter = QStringLiteral("VCard file|*.vcf");
    d.FileName = a.Nev + QStringLiteral(".vcf");
    if (!d.Execute())
        return false;
    QFile f(d.FileName);
    const QByteArray adat = (NevjegySorok(a).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(adat) != adat.size()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A fájl nem írható: ") + d.FileName);
        return false;
    }
    return true;
}

void NevjegyQR(int NevKod)
{
    QRKodMegjelenites::QRKodMegjelenitese(NevjegySorok(NevjegyAdatok(NevKod)).join(QStringLiteral("\r\n")));
}

bool NevnapKitoltes(TDataSet* Nev)
{
    if (!Nev->Active() || Nev->IsEmpty())
        return false;
    QString keresztnev, nap;
    if (!Nevnap::NevnapValasztas(Szoveg(Nev, "nev"), keresztnev, nap))
        return false;
    Szerkesztes(Nev);
    Beir(Nev, "nevnap", nap);
    Beir(Nev, "keresztnev", keresztnev);
    return true;
}

bool NevnapTorles(TDataSet* Nev)
{
    if (!Nev->Active() || Nev->IsEmpty())
        return false;
    Szerkesztes(Nev);
    Beir(Nev, "nevnap", QString());
    return true;
}

bool KontaktTorles(TDataSet* Nev, bool CRMModul)
{
    if (!Nev->Active() || Nev->IsEmpty())
        return false;
    if (CRMModul && KitoltottTulajdonsagokProc) {
        const int db = KitoltottTulajdonsagokProc(QStringLiteral("nev"), Nev->FieldByName(QStringLiteral("kod"))->AsInteger());
        if (db > 0) {
            frmTervixMsgDialog::TervixShowMessage(
                QStringLiteral("Az adott tétel nem törölhető, mert kitöltött tulajdonságokkal rendelkezik (%1 db)!")
                    .arg(db));
            return false;
        }
    }
    QString hiba;
    if (TervixUtils::SorTorlesKerdessel(Nev, &hiba))
        return true;
    if (!hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    return false;
}

bool KontaktMentes(TDataSet* Nev)
{
    if (Nev->State() == dsEdit
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban módosítja a partner adatait?"))) {
        Nev->Cancel();
        return false;
    }
    const QString email = Szoveg(Nev, "email");
    if (!email.isEmpty() && !kxhtmltools::IsValidEMail(email))
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A kapcsolattartó email címe hibás: \"") + email +
                                              QStringLiteral("\"!"));
    return true;
}

// --- Data sheet and commerce ----------------------------------------------------

QString TerkepCim(const QString& Alap, const QString& Zip, const QString& City, const QString& Street)
{
    const QString cim = Zip + QLatin1Char(' ') + City + QStringLiteral(", ") + Street;
    // Blanks as "+", everything else but the unreserved characters escaped.
    const QByteArray q = QUrl::toPercentEncoding(cim, QByteArrayLiteral(" ")).replace(' ', '+');
    return Alap + QStringLiteral("?f=q&source=s_q&hl=hu&geocode=&q=") + QString::fromLatin1(q);
}

QString TerkepAlapCim()
{
    const QString alap = QStringLiteral("https://maps.google.com/maps");
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    return o ? o->ReadText(QStringLiteral("terkep.cim"), alap) : alap;
}

QDate EgyEv(const QDate& Ma)
{
    return Ma.addDays(365);
}

QString EtikettNev(int CimkeKod)
{
    TTervixQuery* q = CimkeKod > 0 ? TervixCommonTools::GetEtikettfoQuery(CimkeKod) : nullptr;
    if (!q || q->IsEmpty())
        return QStringLiteral("Alapértelmezett");
    return q->FieldByName(QStringLiteral("nev"))->AsString();
}

bool MiSzallitunkValtozas(TDataSet* P, bool Csalad1)
{
    const bool mi = P->FieldByName(QStringLiteral("nyomdaszallit"))->AsBoolean();
    if (!mi && Csalad1 && P->FieldByName(QStringLiteral("szallitas_szamlazando"))->AsBoolean()) {
        try {
            Szerkesztes(P);
            P->FieldByName(QStringLiteral("szallitas_szamlazando"))->SetAsBoolean(false);
        } catch (const std::exception&) {
            // the row cannot be edited: the box stays as it is
        }
    }
    return mi;
}

void UjGep(TDataSet* Gepek, int PartnerKod)
{
    Gepek->Append();
    Gepek->FieldByName(QStringLiteral("pfg_partner"))->SetAsInteger(PartnerKod);
    Beir(Gepek, "pfg_nev", QStringLiteral("Új gép"));
}

bool GepTorles(TDataSet* Gepek)
{
    if (!Gepek->Active() || Gepek->IsEmpty()
        || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban töröltnek állítja a kijelölt gépet?")))
        return false;
    Szerkesztes(Gepek);
    Gepek->FieldByName(QStringLiteral("pfg_x_aktiv"))->SetAsBoolean(false);
    Gepek->Post();
    Gepek->Close();
    Gepek->Open();
    return true;
}

void GepMentve(int PartnerKod)
{
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(sePartnerGep, PartnerKod);
}

void UjJutalek(TDataSet* Jogok, int PartnerKod, int Ugyintezo, int ListaUser, const QDate& Ma)
{
    Jogok->Append();
    Jogok->FieldByName(QStringLiteral("userkod"))->SetAsInteger(Ugyintezo >= 1 ? Ugyintezo : ListaUser);
    Jogok->FieldByName(QStringLiteral("tol"))->SetAsDateTime(QDateTimeToDateTime(Ma.startOfDay()));
    Jogok->FieldByName(QStringLiteral("ig"))->SetAsDateTime(QDateTimeToDateTime(Ma.startOfDay()));
    Jogok->FieldByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
}

// --- Billing ------------------------------------------------------------------

bool SzamlazasiAtemeles(TDataSet* P)
{
    if (!P->Active() || P->IsEmpty())
        return false;
    if (!(Szoveg(P, "ceg") + Szoveg(P, "isz") + Szoveg(P, "varos") + Szoveg(P, "utca")).isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("Már szerepelnek adatok a számlázásban. Felülírja őket az alapadatokkal?")))
        return false;
    Szerkesztes(P);
    Beir(P, "ceg", Szoveg(P, "company"));
    Beir(P, "isz", Szoveg(P, "zip"));
    Beir(P, "varos", Szoveg(P, "city"));
    Beir(P, "utca", Szoveg(P, "street"));
    P->Post();
    return true;
}

TRaktarDijak AktivRaktarDijak(int PartnerKod)
{
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    auto dij = [&](const char* Oszlop, const char* Opcio) {
        const QVariant v = GlobalPgConnection->QueryValue(
            QStringLiteral("select max(") + QString::fromLatin1(Oszlop) +
                QStringLiteral(")::bigint from mrpartnerdijak where partner = $1 and aktiv"),
            {PartnerKod});
        if (!v.isNull())
            return QString::number(v.toLongLong());
        return QString::number(o ? o->ReadInt(QString::fromLatin1(Opcio), 0) : 0);
    };
    return {dij("raktarmozgas_huf", "MR_KTSG_Raktarmozgas"), dij("komissio_huf", "MR_KTSG_Komissio"),
            dij("napidij_huf", "MR_KTSG_NapiTarolas")};
}

QString RaktarDijHiba(const TRaktarDijak& Dijak)
{
    auto jo = [](const QString& s) {
        bool ok = false;
        const qlonglong v = s.trimmed().toLongLong(&ok);
        return ok && v >= 0;
    };
    QString hiba;
    if (!jo(Dijak.Mozgas))
        hiba = QStringLiteral("\rA Raktár mozgatási díj kitöltendő!");
    if (!jo(Dijak.Komissio))
        hiba = QStringLiteral("\rAz Komissió díj kitöltendő!");
    if (!jo(Dijak.Napi))
        hiba = QStringLiteral("\rAz Napi tárolási díj kitöltendő!");
    return hiba;
}

void RaktarDijakMentese(int PartnerKod, const TRaktarDijak& Dijak, int UserKod)
{
    TPgConnection* conn = GlobalPgConnection;
    TPgTransaction tr(conn);
    auto szam = [](const QString& s) { return s.trimmed().toLongLong(); };   // 0 when it does not convert
    conn->ExecSQL(QStringLiteral("update mrpartnerdijak set aktiv = false where partner = $1 and aktiv"), {PartnerKod});
    conn->ExecSQL(QStringLiteral("insert into mrpartnerdijak (partner, aktiv, raktarmozgas_huf, komissio_huf,"
                                 " napidij_huf, x_ins_user) values ($1, true, $2, $3, $4, $5)"),
                  {PartnerKod, szam(Dijak.Mozgas), szam(Dijak.Komissio), szam(Dijak.Napi), UserKod});
    tr.Commit();
}

void RaktarDijak(int PartnerKod)
{
    if (PartnerKod <= 0) {
        frmTervixMsgDialog::TervixShowMessage(
            QStringLiteral("Ez a funkció csak már elmentett partneradatokkal használható!"));
        return;
    }
    TRaktarDijak d = AktivRaktarDijak(PartnerKod);
    if (!RaktarDijBekeres(d))
        return;
    try {
        RaktarDijakMentese(PartnerKod, d, TervixCommonTools::AktUserKod);
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
    }
}

bool VovidevFeladas(int PartnerKod)
{
    if (PartnerKod <= 0 || !InterfacesHooks.PartnerFeladasProc)
        return false;
    QStringList figy, hibak;
    bool siker = false;
    try {
        siker = InterfacesHooks.PartnerFeladasProc(PartnerKod, figy, hibak);
    } catch (const std::exception& e) {
        hibak << QString::fromUtf8(e.what());
    }
    if (siker)
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Partner feladva."));
    if (!hibak.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("HIBA: ") + hibak.join(QLatin1Char('\n')));
    if (!figy.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("FIGYELMEZTETÉS: ") + figy.join(QLatin1Char('\n')));
    return siker;
}

QString NavisionEgyenlegUzenet(double Hitelkeret, double Egyenleg, double NyitottRendelesek)
{
    const QLocale l;
    return QStringLiteral("Hitelkeret: %1\rEgyenleg: %2\rNyitott rendelések: %3")
        .arg(l.toString(Hitelkeret, 'f', 2), l.toString(Egyenleg, 'f', 2), l.toString(NyitottRendelesek, 'f', 2));
}

void NavisionEgyenleg(int PartnerKod)
{
    if (!InterfacesHooks.NavisionEgyenlegProc)
        return;
    try {
        double h = 0, e = 0, n = 0;
        if (InterfacesHooks.NavisionEgyenlegProc(PartnerKod, h, e, n))
            frmTervixMsgDialog::TervixShowMessage(NavisionEgyenlegUzenet(h, e, n));
        else
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A pénzügyi egyenleg lekérdezése nem sikerült."));
    } catch (const std::exception&) {
        // the link logs its own failures
    }
}

void UjNyilatkozat(TDataSet* D, int PartnerKod)
{
    D->Append();
    D->FieldByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    Beir(D, "nev", QObject::tr("Új nyilatkozat"));
    D->FieldByName(QStringLiteral("idoszakos"))->SetAsBoolean(false);
    D->Post();
}

bool NyilatkozatTorles(TDataSet* D, int UserKod)
{
    if (!D->Active() || D->IsEmpty()
        || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a nyilatkozatot?")))
        return false;
    const int kod = D->FieldByName(QStringLiteral("kod"))->AsInteger();
    Szerkesztes(D);
    D->FieldByName(QStringLiteral("x_aktiv"))->SetAsBoolean(false);
    D->FieldByName(QStringLiteral("x_del_user"))->SetAsInteger(UserKod);
    D->FieldByName(QStringLiteral("x_del_date"))->SetAsDateTime(QDateTimeToDateTime(QDateTime::currentDateTime()));
    D->Post();
    D->Close();
    D->Open();
    D->Locate(QStringLiteral("kod"), kod);
    return true;
}

QString AnyagtipusSzoveg(const QStringList& Kodok)
{
    QString s;
    for (const QString& k : Kodok)
        s += k + QLatin1Char('\n');
    while (s.endsWith(QLatin1Char('\n')) || s.endsWith(QLatin1Char('\r')) || s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QStringList AnyagtipusKodok(const QString& Szoveg)
{
    QStringList k;
    for (const QString& sor : Szoveg.split(QLatin1Char('\n')))
        if (!sor.trimmed().isEmpty())
            k << sor.trimmed();
    return k;
}

// --- Company data and network -------------------------------------------------

bool CegadatFrissites(TDataSet* P)
{
    if (!P->Active() || P->IsEmpty() || !CegadatokMenteseProc)
        return false;
    if (P->FieldByName(QStringLiteral("orszagtipus"))->AsInteger() >= 1
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Az országtípus nem belföld. Biztos, hogy folytatja?")))
        return false;
    const QString adoszam = Szoveg(P, "adoszam").trimmed();
    if (std::any_of(adoszam.begin(), adoszam.end(), [](QChar c) { return kxtextfiles::IsLatinLetter(c); })
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral(
            "Az adószám nem csak számokat, szöveges karaktereket is tartalmaz.\rA Bisnode alapú frissítés csak a "
            "számokat használja majd.\rEmiatt a külföldi adószámok esetében hibás cég beazonosítást eredményez.\r"
            "Biztos, hogy folytatja?")))
        return false;
    const int kod = P->FieldByName(QStringLiteral("code"))->AsInteger();
    const bool van =
        GlobalPgConnection->QueryValue(QStringLiteral("select count(*) from partbisnode where partnerkod = $1"), {kod})
            .toInt() > 0;
    if (!CegadatokMenteseProc(kod, TervixUtils::CsakSzamjegyek(adoszam, QStringLiteral("0"), 0), van))
        return false;
    std::unique_ptr<TTervixQuery> b(CreateTervixQuery(
        nullptr, QStringLiteral("select rovidnev, bejegyzettcim_irsz, bejegyzettcim_varos, bejegyzettcim_cim"
                                " from partbisnode where partnerkod = :kod")));
    b->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    b->Open();
    if (b->IsEmpty())
        return false;
    TDataSet* c = b.get();
    if (frmTervixMsgDialog::TervixQuestion(QStringLiteral("Frissíti a címet is?\r") + Szoveg(c, "bejegyzettcim_irsz") +
                                           QLatin1Char(' ') + Szoveg(c, "bejegyzettcim_varos") +
                                           QStringLiteral(", ") + Szoveg(c, "bejegyzettcim_cim"))) {
        Szerkesztes(P);
        Beir(P, "zip", Szoveg(c, "bejegyzettcim_irsz"));
        Beir(P, "city", Szoveg(c, "bejegyzettcim_varos"));
        Beir(P, "street", Szoveg(c, "bejegyzettcim_cim"));
    }
    const QString rovid = Szoveg(c, "rovidnev");
    if (Szoveg(P, "company") != rovid && frmTervixMsgDialog::TervixQuestion(QStringLiteral("Frissíti a megnevezést is?"))) {
        Szerkesztes(P);
        Beir(P, "company", rovid);
    }
    if (P->State() == dsEdit)
        P->Post();
    return true;
}

bool ExtraAdatFrissites(int PartnerKod, const QString& Adoszam)
{
    return ExtraAdatokMenteseProc(PartnerKod, TervixUtils::CsakSzamjegyek(Adoszam, QStringLiteral("0"), 0));
}

void TovabbiCegadatok(int PartnerKod)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select pclink from partbisnode where partnerkod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(PartnerKod);
    q->Open();
    if (q->IsEmpty())
        return;
    const QString link = q->FieldByName(QStringLiteral("pclink"))->AsString().trimmed();
    if (link.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A PartnerControll link hiányzik!"));
    else
        TervixUtils::FajlMegnyitas(nullptr, link);
}

namespace {

// The partner's network company: 0 when none is set.
int HalozatiCeg(int PartnerKod, int* KulsoKod = nullptr)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select sc_nyomdakod, kulsokonyv_partner_kod from partner where code = :code")));
    q->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    q->Open();
    if (q->IsEmpty())
        return 0;
    if (KulsoKod)
        *KulsoKod = q->FieldByName(QStringLiteral("kulsokonyv_partner_kod"))->AsInteger();
    return q->FieldByName(QStringLiteral("sc_nyomdakod"))->AsInteger();
}

}  // namespace

bool Kapcsolatfelvetel(int PartnerKod)
{
    try {
        const int ceg = HalozatiCeg(PartnerKod);
        if (ceg <= 0) {
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A partnerhez nincs TervixConnect cég beállítva!"));
            return false;
        }
        if (!GuiDatamodule::TvxConFeladas(ceg, 0, 0, QString(), QString(), 20, TervixCommonTools::AktUserKod))
            return false;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Kérés elküldve."));
    return true;
}

bool EShopEngedely(int PartnerKod)
{
    try {
        int kulso = 0;
        const int ceg = HalozatiCeg(PartnerKod, &kulso);
        if (ceg < 0) {
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nem TervixConnect partner!"));
            return false;
        }
        if (ceg == 0) {
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A TervixConnect partner nincs beállítva!"));
            return false;
        }
        if (!VndCikkPartner::EngedelyKuldes(ceg, kulso))
            return false;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Engedély elküldve."));
    return true;
}

namespace {

QString KZWKodSzoveg(TDataSet* P)
{
    return Szoveg(P, "kulsokonyv_partner_kod");
}

bool KZWOsszekapcsolt(TDataSet* P)
{
    bool ok = false;
    const int k = KZWKodSzoveg(P).trimmed().toInt(&ok);
    return ok && k >= 1;
}

QString KodSzoveg(TDataSet* P)
{
    return Szoveg(P, "code");
}

}  // namespace

bool KZWFrissites(TDataSet* P)
{
    TervixNaplo::Naploz(QStringLiteral("KZW partner frissítés kezdete: ") + KodSzoveg(P));
    TervixNaplo::Naploz(QStringLiteral("KZW lekérés. Kód: ") + KZWKodSzoveg(P));
    QMap<QString, QString> u;
    QString hiba;
    bool ok = false;
    {
        GuiDatamodule::VarakozoKurzor();
        struct TVissza {
            ~TVissza() { GuiDatamodule::NormalKurzor(); }
        } vissza;
        try {
            ok = InterfacesHooks.KZWUgyfelLekeresProc && InterfacesHooks.KZWUgyfelLekeresProc(KZWKodSzoveg(P).trimmed().toInt(), u, hiba);
            if (!InterfacesHooks.KZWUgyfelLekeresProc)
                hiba = QStringLiteral("A KZW kapcsolat nincs beállítva.");
        } catch (const std::exception& e) {
            ok = false;
            hiba = QString::fromUtf8(e.what());
        }
    }
    if (!ok || !hiba.isEmpty()) {
        TervixNaplo::NaplozHiba(hiba);
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Lekérési hiba:\r\n") + hiba);
        return false;
    }
    if (!frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("Valóban frissíti az adatbázisban szereplő adatokat az KZW lekérés alapján?")))
        return false;
    TervixNaplo::Naploz(QStringLiteral("Partner frissítése."));
    Szerkesztes(P);
    auto v = [&u](const char* Kulcs) { return u.value(QString::fromLatin1(Kulcs)).trimmed(); };
    Beir(P, "company", v("uf_name"));
    Beir(P, "zip", v("uf_irsz"));
    Beir(P, "city", v("uf_city"));
    Beir(P, "street", v("uf_street"));
    Beir(P, "adoszam", v("uf_adosz"));
    Beir(P, "tel", v("uf_tel"));
    Beir(P, "email", v("uf_email"));
    if (!v("uf_euadosz").isEmpty())
        Beir(P, "adoszam", v("uf_euadosz"));
    Beir(P, "iso_orszagkod", v("uf_orszag").toUpper());
    TervixNaplo::Naploz(QStringLiteral("Partner frissítés kész."));
    TervixNaplo::Naploz(QStringLiteral("KZW partner frissítés vége."));
    return true;
}

bool KZWOsszekapcsolas(TDataSet* P)
{
    TervixNaplo::Naploz(QStringLiteral("KZW partner összekapcsolás kezdete: ") + KodSzoveg(P));
    const QString adoszam = Szoveg(P, "adoszam").trimmed();
    TervixNaplo::Naploz(QStringLiteral("Szűrés adószámra: ") + adoszam);
    int valasztott = 0;
    if (!KZW_Partner_Szuro::KZWPartnerValasztas(adoszam, valasztott) || valasztott <= 0)
        return false;
    const QVariant masik = GlobalPgConnection->QueryValue(
        QStringLiteral("select max(company) from partner where kulsokonyv_partner_kod = $1 and code <> $2"),
        {valasztott, P->FieldByName(QStringLiteral("code"))->AsInteger()});
    if (!masik.isNull()
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A kiválasztott KZW kód már fel van vive egy partnerhez. A neve: ") + masik.toString() +
            QStringLiteral("\nEnnek ellenére rögzíti ide is?")))
        return false;
    TervixNaplo::Naploz(QStringLiteral("Beírjuk a választott kódot: ") + QString::number(valasztott));
    Szerkesztes(P);
    P->FieldByName(QStringLiteral("kulsokonyv_partner_kod"))->SetAsInteger(valasztott);
    KZWFrissites(P);
    TervixNaplo::Naploz(QStringLiteral("KZW partner összekapcsolás vége."));
    return true;
}

void KZWPartnerFrissites(TDataSet* P)
{
    TervixNaplo::Naploz(QStringLiteral("KZW partner frissítés menü kezdete: ") + KodSzoveg(P));
    TervixNaplo::Naploz(QStringLiteral("KZW kód: ") + KZWKodSzoveg(P));
    if (KZWOsszekapcsolt(P)) {
        TervixNaplo::Naploz(QStringLiteral("Frissíteni kell."));
        KZWFrissites(P);
        TervixNaplo::Naploz(QStringLiteral("KZW partner frissítés menü vége."));
    } else if (frmTervixMsgDialog::TervixQuestion(
                   QStringLiteral("Az adott partner még nincs összekapcsolva KZW partnerrel. Akarja összekapcsolni?"))) {
        TervixNaplo::Naploz(QStringLiteral("Össze kell kapcsolni."));
        KZWOsszekapcsolas(P);
    }
}

void KZWPartnerOsszekapcsolas(TDataSet* P)
{
    TervixNaplo::Naploz(QStringLiteral("KZW partner összekapcsolás menü kezdete: ") + KodSzoveg(P));
    TervixNaplo::Naploz(QStringLiteral("KZW kód: ") + KZWKodSzoveg(P));
    if (KZWOsszekapcsolt(P)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A partner már össze van kapcsolva egy KZW partnerrel!"));
        return;
    }
    TervixNaplo::Naploz(QStringLiteral("Össze kell kapcsolni."));
    KZWOsszekapcsolas(P);
    TervixNaplo::Naploz(QStringLiteral("KZW partner összekapcsolás menü vége."));
}

namespace {

int AktKod(TPartnerForm* F)
{
    return F->PartnerLista->Active() && !F->PartnerLista->IsEmpty()
               ? F->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger()
               : 0;
}

int AktNevKod(TPartnerForm* F)
{
    return F->Nev->Active() && !F->Nev->IsEmpty() ? F->Nev->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
}

QPushButton* Gomb(QWidget* Sor, const char* Nev, const QString& Felirat, std::function<void()> Muvelet)
{
    auto* b = new QPushButton(Felirat, Sor);
    b->setObjectName(QString::fromLatin1(Nev));
    Sor->layout()->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, b, [Muvelet = std::move(Muvelet)] { Muvelet(); });
    return b;
}

}  // namespace

void LapEpites(TPartnerForm* F, QWidget* Lap, const QString& LapNev)
{
    auto* sor = new QWidget(Lap);
    sor->setObjectName(LapNev + QStringLiteral("Gombok"));
    auto* l = new QHBoxLayout(sor);
    l->setContentsMargins(0, 0, 0, 0);
    if (!Lap->layout())
        new QVBoxLayout(Lap);
    Lap->layout()->addWidget(sor);
    auto gomb = [F](const char* Nev, std::function<void()> Muvelet) {
        if (auto* b = F->findChild<QAbstractButton*>(QString::fromLatin1(Nev)))
            QObject::connect(b, &QAbstractButton::clicked, b, [Muvelet = std::move(Muvelet)] { Muvelet(); });
    };
    if (LapNev == QLatin1String("tsNevek")) {
        NevLap::Epites(F, Lap, sor);
        gomb("btnNevTorles", [F] {
            if (F->Nev->State() == dsEdit || F->Nev->State() == dsInsert)
                F->Nev->Post();
            KontaktTorles(F->Nev, PartnerSzabalyok::Aktualis().CRMModul);
        });
        Gomb(sor, "cxButton2", QStringLiteral("Alap."), [F] {
            const int nev = AktNevKod(F);
            if (nev <= 0 || F->Nev->FieldByName(QStringLiteral("alapertelmezett"))->AsBoolean())
                return;
            if (F->Nev->State() == dsEdit || F->Nev->State() == dsInsert)
                F->Nev->Post();
            AlapertelmezettKontakt(F->Nev->FieldByName(QStringLiteral("partner"))->AsInteger(), nev);
            F->Nev->Close();
            F->Nev->Open();
            F->Nev->Locate(QStringLiteral("kod"), nev);
        })->setToolTip(QStringLiteral("Alapértelmezett kontakt"));
        Gomb(sor, "BitBtn11", QStringLiteral("Export"), [F] {
            if (const int nev = AktNevKod(F))
                NevjegyExport(nev);
        });
        Gomb(sor, "BitBtn19", QStringLiteral("QR kód"), [F] {
            if (const int nev = AktNevKod(F))
                NevjegyQR(nev);
        });
    } else if (LapNev == QLatin1String("tsKereskedelem")) {
        Gomb(sor, "btnEgyEv", QStringLiteral("1 év"), [F] {
            if (AktKod(F) <= 0)
                return;
            Szerkesztes(F->PartnerLista);
            F->PartnerLista->FieldByName(QStringLiteral("aszflejar"))
                ->SetAsDateTime(QDateTimeToDateTime(EgyEv(QDate::currentDate()).startOfDay()));
        });
        Gomb(sor, "btnKapcsolatfelvetel", QStringLiteral("Kapcsolatfelvétel"), [F] { Kapcsolatfelvetel(AktKod(F)); });
        gomb("btnEShop", [F] { EShopEngedely(AktKod(F)); });
        if (auto* b = F->findChild<QPushButton*>(QStringLiteral("btnKulsoRendszer"))) {
            auto* m = new QMenu(b);
            m->setObjectName(QStringLiteral("pmKZW"));
            m->setDefaultAction(m->addAction(QStringLiteral("Partner frissítése"), b,
                                             [F] { KZWPartnerFrissites(F->PartnerLista); }));
            m->addAction(QStringLiteral("Partner keresése és összekapcsolása KZW partnerrel"), b,
                         [F] { KZWPartnerOsszekapcsolas(F->PartnerLista); });
            m->addAction(QStringLiteral("Partner kereső ablak"), b, [] {
                int kod = 0;
                KZW_Partner_Szuro::KZWPartnerValasztas(QString(), kod);
            });
            m->addAction(QStringLiteral("Mégsem"));
            b->setMenu(m);
        }
    } else if (LapNev == QLatin1String("tsSzamlazas")) {
        Gomb(sor, "btnAtemeles", QStringLiteral("Átemelés"), [F] { SzamlazasiAtemeles(F->PartnerLista); })
            ->setToolTip(QStringLiteral("Alapadatok átemelése a számlázásba (név, cím)"));
        gomb("BitBtn9", [F] {
            if (F->PartnerLista->State() == dsEdit)
                F->PartnerLista->Post();
            VovidevFeladas(AktKod(F));
        });
        gomb("btnRaktardij", [F] { RaktarDijak(AktKod(F)); });
        gomb("btnNavisionEgyenleg", [F] { NavisionEgyenleg(AktKod(F)); });
    } else if (LapNev == QLatin1String("tsCegadatok")) {
        Gomb(sor, "btnCegadatFrissites", QStringLiteral("Frissítés"), [F] { CegadatFrissites(F->PartnerLista); });
        Gomb(sor, "btnTovabbiCegadatok", QStringLiteral("További cégadatok"), [F] { TovabbiCegadatok(AktKod(F)); });
        Gomb(sor, "SpeedButton3", QStringLiteral("Térkép"), [F] {
            if (AktKod(F) <= 0)
                return;
            TDataSet* p = F->PartnerLista;
            TervixUtils::FajlMegnyitas(nullptr, TerkepCim(TerkepAlapCim(), Szoveg(p, "zip"), Szoveg(p, "city"),
                                                          Szoveg(p, "street")));
        });
    }
}

}  // namespace PartnerLapok
