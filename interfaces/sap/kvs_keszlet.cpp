#include "interfaces/sap/kvs_keszlet.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/naplokoteg.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "interfaces/soap/sapregisztraciok.h"
#include "interfaces/soap/soapregistry.h"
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
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <cstring>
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

int AktivEltolas()
{
    const TIniFile ini(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tervix4.ini")));
    return ini.ReadInteger(QStringLiteral("sap"), QStringLiteral("aktiv_eltolas"), 0);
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

constexpr size_t KMezok = std::size(SzovegMezok) + std::size(SzamMezok);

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

// A stored row: its fields as texts in the table's order, the history last.
struct TRegiCikk {
    std::array<QString, KMezok + 1> Ertek;
    std::array<bool, KMezok + 1> Ures{};
};

// The stored rows of these materials by number.
QHash<QString, TRegiCikk> RegiCikkek(const QStringList& Szamok, const QStringList& Mezok)
{
    // Bound as one parameter: the numbers never become SQL text.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, BRGEW::text "
                                "as BRGEW, NTGEW::text as NTGEW, VOLUM::text as VOLUM, naplo from kvsap_cikkek "
                                "where MATNR = any(cast(:lista as text[]))")));
    std::vector<QByteArray> szamok;
    szamok.reserve(size_t(Szamok.size()));
    for (const QString& s : Szamok)
        szamok.push_back(s.toUtf8());
    q->ParamByName(QStringLiteral("lista"))->SetValue(PgTextArray(szamok));
    q->Open();
    std::vector<TField*> mezok;
    for (const QString& m : Mezok)
        mezok.push_back(q->FieldByName(m));
    QHash<QString, TRegiCikk> regiek;
    for (q->First(); !q->Eof(); q->Next()) {
        TRegiCikk sor;
        for (size_t m = 0; m < mezok.size(); ++m) {
            sor.Ures[m] = mezok[m]->IsNull();
            if (!sor.Ures[m])
                sor.Ertek[m] = mezok[m]->AsString();
        }
        regiek.insert(sor.Ertek[0], std::move(sor));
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

// The log entries of a download in their order: their texts (UTF-8) one
// after the other in one buffer, each entry a span of it.
struct TNaploSorok {
    struct TSor {
        qsizetype Eleje = 0, Hossz = 0;
        bool Hiba = false;
    };
    QByteArray Szoveg;
    std::vector<TSor> Sorok;

    // The entry about to be appended.
    void Kezd(bool Hiba = false) { Sorok.push_back({Szoveg.size(), 0, Hiba}); }
    void Zar() { Sorok.back().Hossz = Szoveg.size() - Sorok.back().Eleje; }
    void Sor(QByteArrayView s, bool Hiba = false)
    {
        Kezd(Hiba);
        Szoveg.append(s);
        Zar();
    }
    QByteArrayView Nezet(size_t i) const { return QByteArrayView(Szoveg).sliced(Sorok[i].Eleje, Sorok[i].Hossz); }
    // Entry i becomes an error.
    void Csere(size_t i, const QString& s)
    {
        const QByteArray s8 = s.toUtf8();
        Sorok[i] = {Szoveg.size(), s8.size(), true};
        Szoveg.append(s8);
    }
    void Kiiras()
    {
        std::vector<TervixNaplo::TNaploSor> sorok;
        sorok.reserve(Sorok.size());
        for (size_t i = 0; i < Sorok.size(); ++i)
            sorok.push_back({Nezet(i), Sorok[i].Hiba});
        TervixNaplo::NaplozSorok(sorok);
        Szoveg = QByteArray();
        Sorok = {};
    }
};

// The start of the whole text without the blanks QString::trimmed drops.
QStringView BalraIgazitva(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    return s.mid(i);
}

// A field of COPY's text format, as TToldas::Copy wrote it, back to its text.
QString CopySzoveg(QByteArrayView Mezo)
{
    QByteArray s;
    s.reserve(Mezo.size());
    for (qsizetype i = 0; i < Mezo.size(); ++i) {
        char c = Mezo[i];
        if (c == '\\' && i + 1 < Mezo.size()) {
            c = Mezo[++i];
            c = c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        }
        s.append(c);
    }
    return QString::fromUtf8(s);
}

// Appends to a buffer through a pointer into it: room for at most a given
// number of bytes is made once, the size set when it ends.
class TToldas {
public:
    TToldas(QByteArray& Cel, qsizetype Legfeljebb) : FCel(Cel)
    {
        const qsizetype n = Cel.size();
        if (Cel.capacity() < n + Legfeljebb)
            Cel.reserve(std::max(n + Legfeljebb, 2 * Cel.capacity()));
        Cel.resize(n + Legfeljebb);
        FP = Cel.data() + n;
    }
    ~TToldas() { FCel.resize(FP - FCel.constData()); }
    TToldas(const TToldas&) = delete;
    TToldas& operator=(const TToldas&) = delete;
    TToldas& operator<<(QByteArrayView s)
    {
        if (!s.isEmpty())
            std::memcpy(FP, s.data(), size_t(s.size()));
        FP += s.size();
        return *this;
    }
    TToldas& operator<<(char c)
    {
        *FP++ = c;
        return *this;
    }
    // s in COPY's text format, backslash, tab and line breaks escaped: at
    // most twice its size.
    TToldas& Copy(QByteArrayView s)
    {
        for (const char c : s) {
            if (c == '\\' || c == '\t' || c == '\n' || c == '\r') {
                *FP++ = '\\';
                *FP++ = c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : '\\';
            } else {
                *FP++ = c;
            }
        }
        return *this;
    }

private:
    QByteArray& FCel;
    char* FP = nullptr;
};

// A field in COPY's text format: backslash, tab and line breaks escaped.
void CopyMezo(QByteArray& Sorok, QByteArrayView Ertek) { TToldas(Sorok, 2 * Ertek.size()).Copy(Ertek); }

// A download's work: every material is compared and its history made on
// the client, one after the other, each changed one becoming its row in
// COPY's text form (the new ones apart); they are stored by few statements
// afterwards, and the log's entries of every material written in their
// order.
struct TCikkTarolas {
    // A changed material: its row is a line of Ujak (a new one) or of
    // Modositottak.
    struct TSor {
        QString Matnr;
        qsizetype Eleje = 0, Hossz = 0;   // its line, without the line break
        int Hely = 0;          // in the answer
        size_t NaploSor = 0;   // its last log entry
        bool Uj = false;       // not stored when the download began
        bool Tulhaladott = false;   // a later change of the same material is stored
    };
    QStringList Mezok = CikkMezok();
    TSoapMemberTexts Szovegek{Mezok};
    std::array<QByteArray, KMezok> MezoNevek;   // the field names in UTF-8
    QHash<QString, TRegiCikk> Regiek;
    QByteArray IdoCopy;   // the download's time in COPY's text form
    QByteArray Ujak, Modositottak;   // the rows, fields and history, in COPY's text form
    std::vector<TSor> Valtozottak;
    QHash<QString, size_t> Utolso;   // the last change of each material
    // A material's lines of the history of this download, joined by escaped
    // line breaks (none of the fixed texts holds what COPY escapes).
    QByteArray Tortenet;
    bool Ismetelt = false;
    TNaploSorok Naplo;
    std::vector<QString> Hibak;

    explicit TCikkTarolas(int Darab) : Hibak(static_cast<size_t>(Darab))
    {
        for (size_t n = 0; n < KMezok; ++n)
            MezoNevek[n] = Mezok[qsizetype(n)].toUtf8();
    }

    void Kiiras() { Naplo.Kiiras(); }
    void Osszevetes(const TSoapRecord& a, int i);
    QByteArrayView Sora(const TSor& s) const
    {
        return QByteArrayView(s.Uj ? Ujak : Modositottak).sliced(s.Eleje, s.Hossz);
    }
    // The lines of the rows stored, new or not, each with its line break.
    QByteArray Sorai(bool Uj) const;
    void Tarolas(TPgConnection* c);
    void EgyenkentiTarolas(TPgConnection* c, const std::exception& Hiba);
};

// Material a, the i-th of the answer, against its stored row: changed or
// new, its row and history go to the changed ones. Each field has its log
// entry ("Mező: …"), followed by " - változott." when it changed; a changed
// or new field's entry is also its line of the history.
void TCikkTarolas::Osszevetes(const TSoapRecord& a, int i)
{
    static const QByteArray KEleje = QStringLiteral("Mező: ").toUtf8(),
                            KRegi = QStringLiteral("| Régi érték: \"").toUtf8(),
                            KUj = QStringLiteral("\" | Új érték: \"").toUtf8(), KUres = QStringLiteral("[üres]").toUtf8(),
                            KValtozott = QStringLiteral(" - változott.").toUtf8(),
                            KUjTetel = QStringLiteral(" - új tétel:").toUtf8(),
                            KValtozas = QStringLiteral(" - változás:").toUtf8(),
                            KUjRekord = QStringLiteral("Új rekord.").toUtf8(),
                            KNincs = QStringLiteral(" - nincs változás, visszavonva.").toUtf8(),
                            KModositva = QStringLiteral(" - módosítva.").toUtf8();
    QByteArray& tortenet = Tortenet;
    const QString matnr = Szovegek.Text(a, 0);
    const auto regi = Regiek.constFind(matnr);
    const bool uj = regi == Regiek.constEnd();
    tortenet.truncate(0);
    tortenet.append("---- ", 5).append(IdoCopy);
    if (uj) {
        Naplo.Sor(KUjRekord);
        tortenet.append(KUjTetel);
    } else {
        tortenet.append(KValtozas);
    }
    QByteArray& sorok = uj ? Ujak : Modositottak;
    const qsizetype eleje = sorok.size();
    try {
        bool valtozott = uj;
        for (size_t n = 0; n < KMezok; ++n) {
            const QString& m = Mezok[qsizetype(n)];
            const bool szam = n >= std::size(SzovegMezok);
            const QString ertek = Szovegek.Text(a, qsizetype(n)).trimmed();
            const QByteArray ertek8 = ertek.toUtf8();
            const bool regiUres = uj || regi->Ures[n];
            const QByteArray regiErtek8 = regiUres ? KUres : regi->Ertek[n].toUtf8();
            const QByteArray& nev = MezoNevek[n];
            Naplo.Kezd();
            TToldas(Naplo.Szoveg, KEleje.size() + nev.size() + KRegi.size() + regiErtek8.size() + KUj.size()
                                      + ertek8.size() + 1)
                << KEleje << nev << KRegi << regiErtek8 << KUj << ertek8 << '"';
            Naplo.Zar();
            // A number is compared and stored in one form; the comparison's
            // failure comes before the line of the change.
            QString tizedes;
            bool egyenlo = false;
            if (regiUres) {
                egyenlo = ertek.isEmpty();
            } else if (szam) {
                const QString regiTizedes = Decimal(regi->Ertek[n], m);
                tizedes = Decimal(ertek, m);
                egyenlo = regiTizedes == tizedes;
            } else {
                egyenlo = regi->Ertek[n] == ertek;
            }
            if (!egyenlo)
                Naplo.Sor(KValtozott);
            // A changed or new field's log entry is also its line of the history.
            if (!egyenlo || uj) {
                TToldas t(tortenet, 4 + KEleje.size() + nev.size() + KRegi.size() + 2 * regiErtek8.size() + KUj.size()
                                        + 2 * ertek8.size() + 1);
                t << QByteArrayView("\\r\\n", 4) << KEleje << nev << KRegi;
                // The empty mark holds nothing COPY escapes.
                t.Copy(regiErtek8) << KUj;
                t.Copy(ertek8) << '"';
                valtozott = true;
            }
            if (ertek.isEmpty())
                sorok.append("\\N\t", 3);
            else if (szam)
                sorok.append((regiUres ? Decimal(ertek, m) : tizedes).toUtf8()).append('\t');
            else
                TToldas(sorok, 2 * ertek8.size() + 1).Copy(ertek8) << '\t';
        }
        if (!valtozott) {
            sorok.truncate(eleje);
            Naplo.Sor(KNincs);
            return;
        }
        const QStringView regiNaplo = uj || regi->Ures[KMezok] ? QStringView() : QStringView(regi->Ertek[KMezok]);
        // The stored history, an empty line and this one, without blanks in front.
        const QStringView elozo = BalraIgazitva(regiNaplo);
        if (!elozo.isEmpty()) {
            CopyMezo(sorok, elozo.toUtf8());
            sorok.append("\\r\\n\\r\\n", 8);
        }
        sorok.append(tortenet);
        TSor sor;
        sor.Matnr = matnr;
        sor.Eleje = eleje;
        sor.Hossz = sorok.size() - eleje;
        sor.Hely = i;
        sor.Uj = uj;
        sorok.append('\n');
        Naplo.Sor(KModositva);
        sor.NaploSor = Naplo.Sorok.size() - 1;
        // A material repeated in the answer is stored as its last change, as
        // the upserts one after the other left it.
        const auto elobbi = Utolso.find(matnr);
        if (elobbi == Utolso.end()) {
            Utolso.insert(matnr, Valtozottak.size());
        } else {
            Valtozottak[elobbi.value()].Tulhaladott = true;
            elobbi.value() = Valtozottak.size();
            Ismetelt = true;
        }
        Valtozottak.push_back(std::move(sor));
    } catch (const std::exception& e) {
        sorok.truncate(eleje);
        Hibak[size_t(i)] = QStringLiteral("Hiba a cikk (") + matnr + QStringLiteral(") feldolgozásakor: ")
                           + KVS_Kozos::HibaSzoveg(e);
        Naplo.Sor(Hibak[size_t(i)].toUtf8(), true);
    }
}

QByteArray TCikkTarolas::Sorai(bool Uj) const
{
    const QByteArray& sorok = Uj ? Ujak : Modositottak;
    if (!Ismetelt)
        return sorok;
    QByteArray maradt;
    maradt.reserve(sorok.size());
    for (const TSor& s : Valtozottak)
        if (s.Uj == Uj && !s.Tulhaladott)
            maradt.append(Sora(s)).append('\n');
    return maradt;
}

const QString KUjCikkek = QStringLiteral("tvx_sap_uj_cikkek");

// The changed materials: the new ones stream straight into the table (the
// time of the storing is its default), the others into a table of the
// session, from which one statement stores them.
void TCikkTarolas::Tarolas(TPgConnection* c)
{
    if (Valtozottak.empty())
        return;
    static const QString KOszlopok = QStringLiteral("(MATNR, MTART, MAKTX, MATKL, GEWEI, BKLAS, VPRSV, MEINS, BRGEW, "
                                                    "NTGEW, VOLUM, naplo)");
    try {
        TPgSavepoint sp(c);
        // One that another download stored meanwhile takes the upsert with
        // the others.
        QByteArray ujak;
        if (!Ujak.isEmpty()) {
            ujak = Sorai(true);
            try {
                TPgSavepoint ujakSp(c);
                c->CopyIn(QStringLiteral("copy kvsap_cikkek ") + KOszlopok + QStringLiteral(" from stdin"), ujak);
                ujakSp.Commit();
                ujak.clear();
            } catch (const EPgError& e) {
                if (e.SqlState() != QLatin1String("23505"))
                    throw;
            }
        }
        if (!ujak.isEmpty() || !Modositottak.isEmpty()) {
            const QString tabla = c->QuoteIdent(KUjCikkek);
            c->ExecSQL(QStringLiteral("create temporary table %1 (matnr text, mtart text, maktx text, matkl text, gewei"
                                      " text, bklas text, vprsv text, meins text, brgew text, ntgew text, volum text,"
                                      " naplo text)")
                           .arg(tabla));  // sql-from-code: QuoteIdent
            c->CopyIn(QStringLiteral("copy %1 from stdin").arg(tabla),  // sql-from-code: QuoteIdent
                      Sorai(false).append(ujak));
            c->ExecSQL(CikkUpsert.arg(  // sql-from-code: CikkUpsert
                QStringLiteral("select matnr, mtart, maktx, matkl, gewei, bklas, vprsv, meins, brgew::numeric,"
                               " ntgew::numeric, volum::numeric, naplo, clock_timestamp() from %1")
                    .arg(tabla)));  // sql-from-code: QuoteIdent
            c->ExecSQL(QStringLiteral("drop table %1").arg(tabla));  // sql-from-code: QuoteIdent
        }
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
        QVariantList ertekek;
        const QByteArrayView s = Sora(sor);
        for (qsizetype p = 0;;) {
            const qsizetype t = s.indexOf('\t', p);
            const QByteArrayView mezo = s.sliced(p, (t < 0 ? s.size() : t) - p);
            ertekek << (mezo == "\\N" ? QVariant() : QVariant(CopySzoveg(mezo)));
            if (t < 0)
                break;
            p = t + 1;
        }
        try {
            TPgSavepoint sp(c);
            c->ExecSQL(CikkUpsert.arg(QStringLiteral(
                           "values ($1, $2, $3, $4, $5, $6, $7, $8, $9::numeric, $10::numeric, $11::numeric,"
                           " $12, clock_timestamp())")),
                       ertekek);
            sp.Commit();
        } catch (const std::exception& e) {
            talalt = true;
            const QString h = QStringLiteral("Hiba a cikk (") + sor.Matnr + QStringLiteral(") feldolgozásakor: ")
                              + KVS_Kozos::HibaSzoveg(e);
            Hibak[size_t(sor.Hely)] = h;
            Naplo.Csere(sor.NaploSor, h);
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
    const int Darab = int(Anyagok.size());
    TCikkTarolas t(Darab);
    // About two entries of 40 bytes a field and the material's own; a row
    // of a new material with its history about 1 KiB.
    t.Naplo.Szoveg.reserve(qsizetype(Darab) * qsizetype(KMezok * 2 * 40 + 40));
    t.Naplo.Sorok.reserve(size_t(Darab) * (KMezok * 2 + 2));
    t.Ujak.reserve(qsizetype(Darab) * 1024);
    t.Utolso.reserve(Darab);
    QStringList szamok;
    szamok.reserve(Darab);
    for (const TSoapRecord& a : Anyagok)
        szamok << t.Szovegek.Text(a, 0);
    Naploz(QStringLiteral("Lekérendő cikkek: ") + szamok.join(QLatin1Char(',')));
    t.Regiek = RegiCikkek(szamok, t.Mezok);
    Naploz(QStringLiteral("Cikkek a válaszban: ") + QString::number(Darab));
    Naploz(QStringLiteral("Megtalálva adatbázisban: ") + QString::number(t.Regiek.size()));

    TPgConnection* c = GlobalPgConnection.data();
    TPgTransaction tr(c);
    CopyMezo(t.IdoCopy,
             c->QueryValue(QStringLiteral("select to_char(clock_timestamp(), 'YYYY.MM.DD. HH24:MI:SS')")).toString().toUtf8());
    for (int i = 0; i < Darab; ++i) {
        if (Jelzo && !Jelzo(szamok[i], i + 1, Darab)) {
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
