#include "interfaces/sap/kvs_keszlet.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "interfaces/soap/sapregisztraciok.h"
#include "interfaces/soap/soapszam.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"
#include "ui/frmtvxnotificationmsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

#include <memory>
#include <utility>
#include <vector>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace KVS_Keszlet {

namespace {

const char* const SzovegMezok[] = {"MATNR", "MTART", "MAKTX", "MATKL", "GEWEI", "BKLAS", "VPRSV", "MEINS"};
const char* const SzamMezok[] = {"BRGEW", "NTGEW", "VOLUM"};

QString Q(const char* s) { return QString::fromLatin1(s); }

// A decimal text in one form: no blanks, no trailing zeros after the point.
// Raises for a text that is no decimal number.
QString Decimal(const QString& text, const QString& field)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return s;
    double v = 0;
    bool ok = soapszam::SimaTizedes(s, v);
    if (!ok)
        v = s.toDouble(&ok);
    // "nan" and "inf" parse too.
    if (!ok || !std::isfinite(v) || s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        throw Exception(QStringLiteral("A(z) %1 mező értéke nem szám: \"%2\"").arg(field, text));
    if (s.startsWith(QLatin1Char('+')))
        s.remove(0, 1);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

QString ListaJson(const QStringList& l)
{
    QJsonArray a;
    for (const QString& s : l)
        a.append(s);
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

int AktivEltolas()
{
    const TIniFile ini(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return ini.ReadInteger(QStringLiteral("sap"), QStringLiteral("aktiv_eltolas"), 0);
}

// One field of a material row: the history line, and whether it changed.
struct TMezoValtozas {
    QString Sor;
    bool Valtozott = false;
};

// Its log lines go onto Naplo, to be written with the material's other lines.
TMezoValtozas MezoFrissites(const QString& Mezo, const QVariant& Regi, const QString& Uj, bool Szam,
                            QList<std::pair<bool, QString>>& Naplo)
{
    const QString regi = Regi.isNull() ? QString() : Regi.toString();
    const QString regiSzoveg = Regi.isNull() ? QStringLiteral("[üres]") : regi;
    TMezoValtozas v;
    // Built in place: one allocation a line.
    static const QString KEleje = QStringLiteral("Mező: "), KRegi = QStringLiteral("| Régi érték: \""),
                         KUj = QStringLiteral("\" | Új érték: \"");
    v.Sor.reserve(KEleje.size() + Mezo.size() + KRegi.size() + regiSzoveg.size() + KUj.size() + Uj.size() + 1);
    v.Sor.append(KEleje).append(Mezo).append(KRegi).append(regiSzoveg).append(KUj).append(Uj).append(u'"');
    Naplo.append({false, v.Sor});
    const bool egyenlo = Szam ? (Regi.isNull() ? Uj.isEmpty() : Decimal(regi, Mezo) == Decimal(Uj, Mezo))
                              : (Regi.isNull() ? Uj.isEmpty() : regi == Uj);
    if (!egyenlo) {
        Naplo.append({false, QStringLiteral(" - változott.")});
        v.Valtozott = true;
    }
    return v;
}

}  // namespace

QString ZMMURL(int Type)
{
    KVS_Kozos::SAPInterfeszAktivKotelezo();
    const KVS_Kozos::TSAPBeallitasok& b = KVS_Kozos::SAPBeallitasok();
    switch (Type) {
        case 0:
            return QStringLiteral("https://") + b.HostFejlesztes + QStringLiteral("/sap/bc/srt/rfc/sap/zmm_serv/500/zmm_serv/zmm_serv");
        case 1:
            return QStringLiteral("https://") + b.HostTeszt + QStringLiteral("/sap/bc/srt/rfc/sap/zmm_serv/400/zmm_intf/zmm_intf");
        case 2: {
            QString host = b.HostEles;
            if (!host.contains(QLatin1Char(':')))
                host += QStringLiteral(":443");
            return QStringLiteral("https://") + host + QStringLiteral("/sap/bc/srt/rfc/sap/zmm_serv/400/zmm_intf/zmm_intf");
        }
        default:
            KVS_Kozos::SAPHiba(QStringLiteral("Eltérő, nem kezelt URL típus!"));
    }
}

QString ZMMAktualisURL() { return ZMMURL(KVS_Kozos::SAPRendszerMod()); }

bool SAPCikkLekeres(KVS_Kozos::TKVS_InfoRec& Info, const QStringList& Cikkek, QString& Hiba, QList<TSoapRecord>& Valasz,
                    TDateTime Idopont)
{
    bool eredmeny = false;
    Naploz(QStringLiteral("SAP cikk lekérés kezdete. Időpont: ") + DateToStr(Idopont));
    Naploz(QStringLiteral("Cikkek: ") + Cikkek.join(QStringLiteral(", ")));
    try {
        KVS_Kozos::TKVS_RIO rio(ZMMAktualisURL());
        rio.SetInfoRec(Info);
        TSoapRecord kerdes;
        kerdes.SetTexts(QStringLiteral("IT_MATNR_TAB"), Cikkek);
        kerdes.Set(QStringLiteral("I_DATUM"), FormatDateTime(QStringLiteral("yyyy-mm-dd"), Idopont));
        kerdes.Set(QStringLiteral("I_TIME"), FormatDateTime(QStringLiteral("hh:nn:ss"), Idopont));
        kerdes.Set(QStringLiteral("I_WERKS"), QStringLiteral("E120"));
        Naploz(QStringLiteral("Hívás."));
        TSoapRecord valasz =
            soapregistry::Invoke(rio, sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_GET_MATERIAL"), kerdes);
        Naploz(QStringLiteral("Hívás vége."));
        Valasz = std::move(valasz).List(QStringLiteral("ET_MAT"));
        Naploz(QStringLiteral("Kész."));
        eredmeny = true;
    } catch (const std::exception& e) {
        Hiba = KVS_Kozos::SAPHibaSzoveg(KVS_Kozos::HibaSzoveg(e));
        NaplozHiba(Hiba);
    }
    Naploz(QStringLiteral("SAP cikk lekérés vége."));
    return eredmeny;
}

namespace {

// The table's fields in their stored order, the history last.
QStringList CikkMezok()
{
    QStringList mezok;
    for (const char* m : SzovegMezok)
        mezok << Q(m);
    for (const char* m : SzamMezok)
        mezok << Q(m);
    mezok << QStringLiteral("naplo");
    return mezok;
}

// The stored rows of these materials by number, their fields as texts.
QHash<QString, QVariantList> RegiCikkek(const QStringList& Szamok, const QStringList& Mezok)
{
    // Bound as one parameter: the numbers never become SQL text.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, BRGEW::text "
                                "as BRGEW, NTGEW::text as NTGEW, VOLUM::text as VOLUM, naplo from kvsap_cikkek "
                                "where MATNR = any(select jsonb_array_elements_text(cast(:lista as jsonb)))")));
    q->ParamByName(QStringLiteral("lista"))->SetAsString(ListaJson(Szamok));
    q->Open();
    QHash<QString, QVariantList> regiek;
    for (q->First(); !q->Eof(); q->Next()) {
        QVariantList sor;
        for (const QString& m : Mezok)
            sor << (q->FieldByName(m)->IsNull() ? QVariant() : QVariant(q->FieldByName(m)->AsString()));
        regiek.insert(q->FieldByName(QStringLiteral("MATNR"))->AsString(), sor);
    }
    return regiek;
}

const QString CikkUpsert = QStringLiteral(
    "insert into kvsap_cikkek (MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, "
    "BRGEW, NTGEW, VOLUM, naplo, frissitve) %1 "
    "on conflict (MATNR) do update set MTART = excluded.MTART, MAKTX = excluded.MAKTX, "
    "MATKL = excluded.MATKL, GEWEI = excluded.GEWEI, BKLAS = excluded.BKLAS, "
    "VPRSV = excluded.VPRSV, MEINS = excluded.MEINS, BRGEW = excluded.BRGEW, "
    "NTGEW = excluded.NTGEW, VOLUM = excluded.VOLUM, naplo = excluded.naplo, "
    "frissitve = excluded.frissitve");

// A download's work: every material is compared and its history line made
// on the client, one after the other; the changed ones are stored by one
// statement afterwards, and each material's log lines written in their
// order.
struct TCikkTarolas {
    struct TSor {
        QString Matnr;
        QVariantList Ertekek;
        int Hely = 0;   // in the answer
    };
    QStringList Mezok = CikkMezok();
    QHash<QString, QVariantList> Regiek;
    QString Ido;
    std::vector<TSor> Valtozottak;
    std::vector<QList<std::pair<bool, QString>>> Naplok;   // (error, line) per material
    std::vector<QString> Hibak;

    explicit TCikkTarolas(int Darab) : Naplok(static_cast<size_t>(Darab)), Hibak(static_cast<size_t>(Darab)) {}

    void Kiiras()
    {
        for (const auto& sorok : Naplok)
            for (const auto& [hiba, sor] : sorok)
                hiba ? NaplozHiba(sor) : Naploz(sor);
        Naplok.assign(Naplok.size(), {});
    }
    void Osszevetes(const TSoapRecord& a, int i);
    void Tarolas(TPgConnection* c);
    void EgyenkentiTarolas(TPgConnection* c, const std::exception& Hiba);
};

// Material a, the i-th of the answer, against its stored row: changed or
// new, its values and history go to the changed ones.
void TCikkTarolas::Osszevetes(const TSoapRecord& a, int i)
{
    const QString matnr = a.Text(QStringLiteral("MATNR"));
    auto& naplo = Naplok[size_t(i)];
    const auto regi = Regiek.constFind(matnr);
    const bool uj = regi == Regiek.constEnd();
    QString tortenet = QStringLiteral("---- ") + Ido;
    if (uj) {
        naplo.append({false, QStringLiteral("Új rekord.")});
        tortenet += QStringLiteral(" - új tétel:");
    } else {
        tortenet += QStringLiteral(" - változás:");
    }
    try {
        bool valtozott = uj;
        QVariantList ertekek;
        int n = 0;
        for (const QString& m : Mezok) {
            if (m == QLatin1String("naplo"))
                break;
            const bool szam = n >= int(std::size(SzovegMezok));
            const QString ertek = a.Text(m).trimmed();
            const TMezoValtozas v = MezoFrissites(m, uj ? QVariant() : regi->at(n), ertek, szam, naplo);
            if (v.Valtozott || uj) {
                tortenet.append(QLatin1String("\r\n")).append(v.Sor);
                valtozott = true;
            }
            ertekek << (ertek.isEmpty() ? QVariant() : QVariant(szam ? Decimal(ertek, m) : ertek));
            ++n;
        }
        if (!valtozott) {
            naplo.append({false, QStringLiteral(" - nincs változás, visszavonva.")});
            return;
        }
        const QString regiNaplo = uj ? QString() : regi->last().toString();
        ertekek << (regiNaplo + QStringLiteral("\r\n\r\n") + tortenet.trimmed()).trimmed();
        Valtozottak.push_back({matnr, ertekek, i});
        naplo.append({false, QStringLiteral(" - módosítva.")});
    } catch (const std::exception& e) {
        Hibak[size_t(i)] = QStringLiteral("Hiba a cikk (") + matnr + QStringLiteral(") feldolgozásakor: ")
                           + KVS_Kozos::HibaSzoveg(e);
        naplo.append({true, Hibak[size_t(i)]});
    }
}

// The changed materials by one statement.
void TCikkTarolas::Tarolas(TPgConnection* c)
{
    if (Valtozottak.empty())
        return;
    // A material repeated in the answer is stored as its last change, as
    // the upserts one after the other left it.
    QHash<QString, size_t> hely;
    std::vector<std::vector<QByteArray>> oszlopok(size_t(Mezok.size()));
    std::vector<std::vector<bool>> nullok(size_t(Mezok.size()));
    for (const TSor& sor : Valtozottak) {
        auto h = hely.constFind(sor.Matnr);
        const size_t j = h == hely.constEnd() ? oszlopok[0].size() : h.value();
        if (j == oszlopok[0].size()) {
            hely.insert(sor.Matnr, j);
            for (size_t m = 0; m < oszlopok.size(); ++m) {
                oszlopok[m].emplace_back();
                nullok[m].push_back(false);
            }
        }
        for (size_t m = 0; m < oszlopok.size(); ++m) {
            const QVariant& v = sor.Ertekek[qsizetype(m)];
            nullok[m][j] = !v.isValid();
            oszlopok[m][j] = v.toString().toUtf8();
        }
    }
    QVariantList p;
    for (size_t m = 0; m < oszlopok.size(); ++m)
        p << PgTextArray(oszlopok[m], &nullok[m]);
    try {
        TPgSavepoint sp(c);
        c->ExecSQL(CikkUpsert.arg(QStringLiteral(
                       "select u.matnr, u.mtart, u.maktx, u.matkl, u.gewei, u.bklas, u.vprsv, u.meins,"
                       " u.brgew::numeric, u.ntgew::numeric, u.volum::numeric, u.naplo, clock_timestamp() from"
                       " unnest($1::text[], $2::text[], $3::text[], $4::text[], $5::text[], $6::text[], $7::text[],"
                       " $8::text[], $9::text[], $10::text[], $11::text[], $12::text[]) as u(matnr, mtart, maktx,"
                       " matkl, gewei, bklas, vprsv, meins, brgew, ntgew, volum, naplo)")),
                   p);
        sp.Commit();
    } catch (const std::exception& hiba) {
        EgyenkentiTarolas(c, hiba);
    }
}

// The materials that fail, one upsert after the other, with their own
// messages; the failure stands when none fails alone.
void TCikkTarolas::EgyenkentiTarolas(TPgConnection* c, const std::exception& Hiba)
{
    bool talalt = false;
    for (const TSor& sor : Valtozottak) {
        try {
            TPgSavepoint sp(c);
            c->ExecSQL(CikkUpsert.arg(QStringLiteral(
                           "values ($1, $2, $3, $4, $5, $6, $7, $8, $9::numeric, $10::numeric, $11::numeric,"
                           " $12, clock_timestamp())")),
                       sor.Ertekek);
            sp.Commit();
        } catch (const std::exception& e) {
            talalt = true;
            const QString h = QStringLiteral("Hiba a cikk (") + sor.Matnr + QStringLiteral(") feldolgozásakor: ")
                              + KVS_Kozos::HibaSzoveg(e);
            Hibak[size_t(sor.Hely)] = h;
            Naplok[size_t(sor.Hely)].last() = {true, h};
        }
    }
    if (!talalt) {
        Kiiras();
        throw Exception(KVS_Kozos::HibaSzoveg(Hiba));
    }
}

}  // namespace

void SAPCikkekTarolasa(const QList<TSoapRecord>& Anyagok, QStringList& TetelHibak, const TSAPLetoltesJelzo& Jelzo)
{
    if (Anyagok.isEmpty())
        return;
    // The download's many field lines reach the log file in few writes.
    TervixNaplo::TNaploKoteg naploKoteg;
    QStringList szamok;
    for (const TSoapRecord& a : Anyagok)
        szamok << a.Text(QStringLiteral("MATNR"));
    Naploz(QStringLiteral("Lekérendő cikkek: ") + szamok.join(QLatin1Char(',')));
    const int Darab = int(Anyagok.size());
    TCikkTarolas t(Darab);
    t.Regiek = RegiCikkek(szamok, t.Mezok);
    Naploz(QStringLiteral("Cikkek a válaszban: ") + QString::number(Darab));
    Naploz(QStringLiteral("Megtalálva adatbázisban: ") + QString::number(t.Regiek.size()));

    TPgConnection* c = GlobalPgConnection.data();
    TPgTransaction tr(c);
    t.Ido = c->QueryValue(QStringLiteral("select to_char(clock_timestamp(), 'YYYY.MM.DD. HH24:MI:SS')")).toString();
    for (int i = 0; i < Darab; ++i) {
        if (Jelzo && !Jelzo(Anyagok[i].Text(QStringLiteral("MATNR")), i + 1, Darab)) {
            t.Kiiras();
            throw Exception(QStringLiteral("Felhasználói megszakítás!"));
        }
        t.Osszevetes(Anyagok[i], i);
    }
    t.Tarolas(c);
    t.Kiiras();
    for (const QString& h : t.Hibak)
        if (!h.isEmpty())
            TetelHibak << h;
    // A material that failed leaves the whole download undone.
    if (TetelHibak.isEmpty())
        tr.Commit();
    else
        tr.Rollback();
}

bool SAPCikktorzsFrissites(const QStringList& Cikkek, int& Darab, QString& Hiba, TDateTime Idopont,
                           const TSAPLetoltesJelzo& Jelzo)
{
    Hiba.clear();
    Darab = 0;
    KVS_Kozos::TKVS_InfoRec info;
    KVS_Kozos::InfoRecInit(info, QStringLiteral("SAP CIKK LEKÉRÉS"), QStringLiteral("MM004"),
                           QStringLiteral("Dátum: ") + DateTimeToStr(Idopont) + QStringLiteral("\r\nCikkek: ")
                               + Cikkek.join(QStringLiteral(", ")),
                           QStringLiteral("ZMM_GM"));
    // Without a caller's progress the notification window shows it and offers the cancel.
    const bool ablak = !Jelzo;
    const TSAPLetoltesJelzo ertesites = [](const QString& Matnr, int Szam, int Darab) {
        frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("SAP cikk frissítése: ") + Matnr, false, false,
                                                   double(Szam) / Darab * 100.0, true);
        frmTvxNotificationMsg::RefreshNotificationMsg((Szam - 1) % 10 == 0);
        return !frmTvxNotificationMsg::NotificationMsgCancelled();
    };
    const TWaitCursor homokora;
    if (ablak)
        frmTvxNotificationMsg::ShowNotificationMsg(QStringLiteral("SAP Cikk interfész hívása..."), false, false, -1, false);
    QList<TSoapRecord> anyagok;
    const bool sikeres = SAPCikkLekeres(info, Cikkek, Hiba, anyagok, Idopont);
    KVS_Kozos::NaploEredmeny(info, sikeres, Hiba, QString());
    QStringList tetelHibak;
    if (sikeres && !anyagok.isEmpty()) {
        Darab = int(anyagok.size());
        try {
            SAPCikkekTarolasa(anyagok, tetelHibak, ablak ? ertesites : Jelzo);
        } catch (const std::exception& e) {
            Hiba = KVS_Kozos::SAPHibaSzoveg(KVS_Kozos::HibaSzoveg(e));
            NaplozHiba(Hiba);
        }
    }
    if (ablak)
        frmTvxNotificationMsg::HideNotificationMsg();
    if (!tetelHibak.isEmpty())
        Hiba = (Hiba + QStringLiteral("\r\n") + tetelHibak.join(QStringLiteral("\r\n"))).trimmed();
    return sikeres && Hiba.isEmpty();
}

bool SAPAktivitasEllenorzes(KVS_Kozos::TKVS_InfoRec& Info, QString& Hiba)
{
    bool eredmeny = false;
    Naploz(QStringLiteral("SAP IFACE ellenőrzés kezdete."));
    try {
        KVS_Kozos::TKVS_RIO rio(ZMMAktualisURL());
        rio.SetInfoRec(Info);
        const int szam = int(QRandomGenerator::global()->bounded(100));
        TSoapRecord kerdes;
        kerdes.Set(QStringLiteral("I_AKTIV"), QString::number(szam));
        Naploz(QStringLiteral("Hívás."));
        const TSoapRecord valasz =
            soapregistry::Invoke(rio, sapregisztraciok::zmm_serv(), QStringLiteral("ZMM_AKTIV"), kerdes);
        Naploz(QStringLiteral("Hívás vége."));
        bool ok = false;
        const int kapott = valasz.Text(QStringLiteral("E_AKTIV")).trimmed().toInt(&ok);
        if (!ok || kapott != szam + AktivEltolas())
            throw Exception(QStringLiteral("Eltérés az aktivitás ellenőrző számokban!"));
        Naploz(QStringLiteral("Kész."));
        eredmeny = true;
    } catch (const std::exception& e) {
        Hiba = KVS_Kozos::SAPHibaSzoveg(KVS_Kozos::HibaSzoveg(e));
        NaplozHiba(Hiba);
    }
    Naploz(QStringLiteral("SAP IFACE ellenőrzés vége."));
    return eredmeny;
}

bool SAPAktiv()
{
    KVS_Kozos::TKVS_InfoRec info;
    KVS_Kozos::InfoRecInit(info, QStringLiteral("SAP AKTÍV?"), QStringLiteral("PP002"), QString(),
                           QStringLiteral("ZMM_AKTIV"));
    QString hiba;
    const bool ok = SAPAktivitasEllenorzes(info, hiba);
    KVS_Kozos::NaploEredmeny(info, ok, hiba, QString());
    if (!ok)
        frmTervixMsgDialog::TervixErrorMessage(hiba);
    return ok;
}

QString SAPMertekegysegValto()
{
    return GlobalOpcioTabla()->ReadText(QStringLiteral("KORAVEX.KESZLET.SAP.MEVALTO"), QString());
}

void MertekegysegValtas(const QString& Lista, const QString& Egyseg, const QString& Preferalt, QString& Eredmeny)
{
    Eredmeny = Egyseg.trimmed();
    const QString keresett = Egyseg.trimmed();
    for (const QString& sor : Lista.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts)) {
        const qsizetype eq = sor.indexOf(QLatin1Char('='));
        if (eq < 0 || sor.left(eq).trimmed().compare(keresett, Qt::CaseInsensitive) != 0)
            continue;
        const QString ertek = sor.mid(eq + 1).trimmed();
        if (Preferalt.trimmed().isEmpty()) {
            Eredmeny = ertek;
            return;
        }
        if (ertek.compare(Preferalt.trimmed(), Qt::CaseInsensitive) == 0) {
            Eredmeny = ertek;
            return;
        }
    }
}

}  // namespace KVS_Keszlet
