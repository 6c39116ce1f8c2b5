/*
 * Answers, for each layout class, how its printed invoice differs from the base one. TViselkedes
 * gives the base answers and works out logos and fixed lines from the rules passed to its
 * constructor; the subclasses override single answers. Viselkedes hands out shared const objects,
 * so they hold no invoice data: the head and the items come in as data sets, or as a function
 * returning one. The issuer's texts and pictures come mostly from options beginning with
 * "Szamla.Kibocsato.", some from the seller parameters. The frame helper is used in two steps,
 * first collecting the header frames and then placing them with Igazitas.
 */
#include "invoicing/output/szamlaviselkedes.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/registers/tolvenk_logok.h"
#include "invoicing/sztaska.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>

#include "platform/core/utf8.h"

namespace szamlaviselkedes {

// The position stays 0 until Igazitas sets it, and the width counts until then only in proportion
// to the other frames.
void TSzamla_Sorszam_Column_Eltunteto::Add_Keret(const TFejDoboz& Doboz, double W)
{
    Keretek.push_back({Doboz, 0, W});
}

void TSzamla_Sorszam_Column_Eltunteto::Insert_Keret(int Pos, const TFejDoboz& Doboz, double W)
{
    // A position past the end appends and a negative one goes to the front: 2 in a list of one
    // frame becomes 1.
    Pos = std::clamp(Pos, 0, int(Keretek.size()));
    Keretek.insert(Keretek.begin() + Pos, TInfo{Doboz, 0, W});
}

// Stretches or shrinks the frames in proportion, so that with gaps of Koz between them they fill
// Teljes exactly. Widths 30 and 60 with a gap of 10 in 190 give a factor of (190 - 10) / 90 = 2,
// so the frames become 60 wide at 0 and 120 wide at 70, ending at 190. It overwrites the widths.
void TSzamla_Sorszam_Column_Eltunteto::Igazitas(double Koz, double Teljes)
{
    double osszes = 0;
    for (const TInfo& k : Keretek)
        osszes += k.W;
    // Must come before the division. For an empty list size() - 1 would also wrap round, as the
    // size is unsigned.
    if (Keretek.empty() || osszes <= 0)
        return;
    const double szorzo = (Teljes - double(Keretek.size() - 1) * Koz) / osszes;
    double x = 0;
    for (TInfo& k : Keretek) {
        k.X = x;
        k.W *= szorzo;
        x += k.W + Koz;
    }
}

// Data that hold no readable picture give a null image, which the caller can test with isNull().
QImage KibocsatoLogo(int Szam)
{
    QBuffer b;
    GlobalOpcioTabla()->ReadBinary(L("Szamla.Kibocsato.Logo") + QString::number(Szam), nullptr, b);
    return QImage::fromData(b.data());
}

// A missing option gives an empty text, not an error.
QString KibocsatoSor(const QString& Nev)
{
    return GlobalOpcioTabla()->ReadText(L("Szamla.Kibocsato.") + Nev, QString());
}

namespace {

bool Benne(const std::vector<int>& Cegek, int CegIndex)
{
    return std::find(Cegek.begin(), Cegek.end(), CegIndex) != Cegek.end();
}

// A missing or closed data set, an unknown field and a null value all give an empty text, so
// layouts can ask for fields that a given head does not have.
QString FejMezo(TDataSet* d, const char* Nev)
{
    TField* f = d != nullptr && d->Active() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f != nullptr && !f->IsNull() ? f->AsString() : QString();
}

// Whatever FejMezo would answer with an empty text counts as false here.
bool FejIgaz(TDataSet* d, const char* Nev)
{
    TField* f = d != nullptr && d->Active() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f != nullptr && !f->IsNull() && f->AsBoolean();
}

// The user who issued the invoice (the head's userkod): name and identity card.
QStringList Kiallito(TDataSet* Fej)
{
    const QString kod = FejMezo(Fej, "userkod");
    if (kod.isEmpty())
        return {};
    QVariant nev, szig;
    TervixQuery::GetSQLValue(L("select nev from felhasznalo where kod = :kod"), {L("kod")}, {kod.toInt()}, QString(), nev);
    TervixQuery::GetSQLValue(L("select szigszam from felhasznalo where kod = :kod"), {L("kod")}, {kod.toInt()}, QString(),
                             szig);
    // Once the head has a user code there are two entries, even if the texts are empty. Callers
    // therefore test the list for emptiness and not the name.
    return {nev.toString(), szig.toString()};
}

}  // namespace

TViselkedes::TViselkedes(std::vector<TLogo> Logok, std::vector<TSor> Sorok)
    : FLogok(std::move(Logok)), FSorok(std::move(Sorok))
{
}

std::vector<int> TViselkedes::Logok(int CegIndex, TDataSet*) const
{
    // A rule naming the company wins over one for every other company.
    std::vector<int> l;
    for (const TLogo& g : FLogok)
        if (Benne(g.Cegek, CegIndex))
            l.push_back(g.Szam);
    // Rules with an empty company list count only when no rule named the company. With logo 1 for
    // company 1 and logo 2 for no company in particular, company 1 gets only logo 1 and company 3
    // gets logo 2.
    if (l.empty())
        for (const TLogo& g : FLogok)
            if (g.Cegek.empty())
                l.push_back(g.Szam);
    return l;
}

// Unlike with the logos, general and company rules add up here, in the order of the table. An
// empty option still adds its line, so the lines after it keep their places.
QStringList TViselkedes::FixSorok(int CegIndex) const
{
    QStringList l;
    for (const TSor& s : FSorok)
        if (s.Cegek.empty() || Benne(s.Cegek, CegIndex))
            l << KibocsatoSor(QString::fromLatin1(s.Nev));
    return l;
}

// The longest list among companies 1 to 5, enough room for each of them. It calls the virtual
// FixSorok for each company; the classes here whose FixSorok reads the seller parameters override
// this method with a fixed number instead.
int TViselkedes::FixSorokSzama() const
{
    int n = 0;
    for (int c = 1; c <= 5; ++c)
        n = std::max(n, int(FixSorok(c).size()));
    return n;
}

QString TViselkedes::Cim(TDataSet*, const QString& Alap) const { return Alap; }

bool TViselkedes::LablecTorzsben(bool&) const { return false; }

QString TViselkedes::KeszitoSor(TDataSet*, const QString& Alap) const { return Alap; }

QStringList TViselkedes::KiallitoBlokk(TDataSet*) const { return {}; }

QStringList TViselkedes::VevoSorok(TDataSet*) const { return {}; }

void TViselkedes::KibocsatoSorok(int, QStringList&) const {}

// Builds one text such as "T311 (K911) net (K467) VAT", with a further bracketed part after a
// comma for each other group of accounts. The option holds three account numbers of three
// characters at positions 1, 5 and 9: from "AAA/BBB/CCC" country kinds 0 and 3 take AAA, kind 1
// takes BBB and kind 2 takes CCC. The sums are printed without a sign, since the letters T and K
// carry the direction.
QString KontirSzoveg(int SzamlaKod)
{
    // Per item category of the invoice: its receivable, revenue and VAT
    // accounts by the partner's country kind, debit or credit, amounts in HUF.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select case when f.netto >= 0 then 'T' else 'K' end as etork,"
          " case when p.orszagtipus in (0, 3) then substr(o.ertek, 1, 3) when p.orszagtipus = 1 then substr(o.ertek, 5, 3)"
          "  when p.orszagtipus = 2 then substr(o.ertek, 9, 3) else '0' end as fokonyviszam,"
          // The revenue accounts are text (the editor's lines take them as text).
          " coalesce(case when p.orszagtipus in (0, 3) then k.konyv_kontir_belf when p.orszagtipus = 1 then k.konyv_kontir_koz"
          "  when p.orszagtipus = 2 then k.konyv_kontir_kozkiv end, '0') as kontirszam,"
          " case when p.orszagtipus in (0, 3) then k.konyv_afa_belf when p.orszagtipus = 1 then k.konyv_afa_koz"
          "  when p.orszagtipus = 2 then k.konyv_afa_kozkiv else 0 end as afakontirszam,"
          " max(case when a.db * a.netto >= 0 then 'K' else 'T' end) as tork,"
          " round(abs(sum(a.db * a.netto * f.arfolyam)), 2) as nettoertek,"
          " round(abs(sum(a.db * a.netto * f.arfolyam * a.afa * 0.01)), 2) as afaertek"
          " from szamal a join taskateg k on k.kod = a.taskateg_kod join szamfo f on f.kod = a.kod"
          " join partner p on p.code = f.partner"
          " left join tervixparams o on upper(o.opcionev) = 'SZAMLA.INTERFACE.SALDOSZOFT.FOKONYVI_SZAM'"
          " where a.kod = :szamlakod group by 1, 2, 3, 4 order by 3, 4")));
    q->ParamByName(L("szamlakod"))->SetValue(SzamlaKod);
    q->Open();
    QString fokonyv;
    QStringList sorok;
    for (q->First(); !q->Eof(); q->Next()) {
        const auto m = [&q](const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsString(); };
        const auto sz = [&q](const char* n) { return FormatBcd(L("0.00"), q->FieldByName(QString::fromLatin1(n))->AsBCD()); };
        // Depends on the head, the partner and the option but not on the items, so it is the same
        // in each row and the last one may stand. An invoice without items leaves it empty.
        fokonyv = m("etork") + m("fokonyviszam");
        sorok << L("(") + m("tork") + m("kontirszam") + L(") ") + sz("nettoertek") + L(" (") + m("tork") +
                     m("afakontirszam") + L(") ") + sz("afaertek");
    }
    return fokonyv + L(" ") + sorok.join(QLatin1Char(','));
}

void TViselkedes::FejDobozok(std::vector<TFejDoboz>&, const std::function<TDataSet*()>&) const {}

bool TViselkedes::SorszamOszlopKeretek(TSzamla_Sorszam_Column_Eltunteto&, const std::function<TDataSet*()>&) const
{
    return true;
}

QString TViselkedes::TetelNev(TDataSet*, const QString& Nev) const { return Nev; }

namespace {

// Follows the same rule as FejMezo: whatever cannot be read is an empty text.
QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d != nullptr && d->Active() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f != nullptr && !f->IsNull() ? f->AsString() : QString();
}

// Installation 331: an item with a serial range names it under its name.
class TSorszamTartomany : public TViselkedes {
public:
    QString TetelNev(TDataSet* Tetel, const QString& Nev) const override
    {
        // An empty or non-numeric text converts to 0, so an item without the field or without a
        // range keeps its plain name.
        if (Mezo(Tetel, "szamtol").toLongLong() <= 0)
            return Nev;
        // With jel "AB", szamtol 1 and szamig 500 the second line reads "Sorszám: AB1 - 500".
        return Nev + L("\nSorszám: ") + Mezo(Tetel, "jel") + Mezo(Tetel, "szamtol") + L(" - ") + Mezo(Tetel, "szamig");
    }
};

// Installation 371: the accounting date as the third header box, empty on a proforma.
class TSzamvitelDatum : public TViselkedes {
public:
    void FejDobozok(std::vector<TFejDoboz>& Dobozok, const std::function<TDataSet*()>& Fej) const override
    {
        // Goes in after the second box, or at the end when there are fewer than two.
        Dobozok.insert(Dobozok.begin() + std::min<std::ptrdiff_t>(2, std::ptrdiff_t(Dobozok.size())), Doboz(Fej));
    }
    bool SorszamOszlopKeretek(TSzamla_Sorszam_Column_Eltunteto& Eltunteto,
                              const std::function<TDataSet*()>& Fej) const override
    {
        // Takes the width of the first frame, so both get the same share when Igazitas scales
        // them. With no frames yet the width is 0 and the position is clamped to the front.
        Eltunteto.Insert_Keret(2, Doboz(Fej), Eltunteto.Keretek.empty() ? 0 : Eltunteto.Keretek.front().W);
        return true;
    }

private:
    static TFejDoboz Doboz(const std::function<TDataSet*()>& Fej)
    {
        // The function is captured by value because the box outlives this call. The head is
        // fetched when the text is asked for, so the date belongs to the record current at that
        // moment.
        return {"Számviteli dátum", "Date of Accounting", [Fej]() -> QString {
                    TDataSet* f = Fej();
                    // Type "6" and a closed head give an empty text; the box itself stays in the
                    // row.
                    if (f == nullptr || !f->Active() || Mezo(f, "tipus") == QLatin1String("6"))
                        return QString();
                    TField* m = f->FindField(L("szamviteli_datum"));
                    return m != nullptr && !m->IsNull() ? FormatDateTime(L("yyyy.mm.dd"), m->AsDateTime()) : QString();
                }};
    }
};

// Installation 1 and 111: the main logo, or the alternative one of the
// shared logo form for a head of the installation-1 family marked tirvalesk.
class TTolvenk : public TViselkedes {
public:
    std::vector<int> Logok(int, TDataSet* Fej) const override
    {
        // The condition as a whole chooses between 2 and 1, so there is exactly one logo, whatever
        // the company index.
        return {TNyomdaProfil::Aktualis().Csalad1() && FejIgaz(Fej, "tirvalesk") ? 2 : 1};
    }
    QImage LogoKep(int Szam) const override
    {
        // The shared form's picture when it holds one, else the setting.
        const QImage k = Szam == 2 ? Tolvenk_Logok::TolvenkLogokPeldany()->img_tirvalesk_logo->pixmap().toImage() : QImage();
        // For logo 1 the picture above is null by construction, so it comes from the option. Logo
        // 2 uses the option only when the shared form holds no picture.
        return k.isNull() ? KibocsatoLogo(Szam) : k;
    }
};

// Installation 373: pre-printed stationery; the title only names a storno.
class TEloreNyomott : public TViselkedes {
public:
    bool EloreNyomott() const override { return true; }
    QString Cim(TDataSet* Fej, const QString&) const override
    {
        // The base title is dropped even for an ordinary invoice, which gets an empty one.
        return FejIgaz(Fej, "storno") ? L("Storno") : QString();
    }
};

// Installations 107 and the 369 family: the footer in the body.
class TLablecTorzsben : public TViselkedes {
public:
    explicit TLablecTorzsben(bool Felirat) : FFelirat(Felirat) {}
    // The output parameter is set only here, together with the result true; the base method
    // returns false and leaves it untouched.
    bool LablecTorzsben(bool& Felirat) const override
    {
        Felirat = FFelirat;
        return true;
    }

private:
    bool FFelirat;
};

// The footer in the body in 8-point type with the free text, and the
// buyer's tax number further right.
class TTundrexa : public TLablecTorzsben {
public:
    // Passes false for Felirat, while the layout TrszamlaDrestovaForm gets true from the table
    // below.
    TTundrexa() : TLablecTorzsben(false) {}
    double VevoAdoszamX() const override { return 458; }
    double LablecPont() const override { return 8; }
};

// The issuer's name and address in labels of their own names.
class TWiq : public TViselkedes {
public:
    // Company 2 gets one fixed line and company 3 two, so FixSorokSzama gives 2; company 1 has
    // none.
    TWiq() : TViselkedes({}, {{"Sor1", {2}}, {"Sor2", {3}}, {"Sor3", {3}}}) {}
    QString KibocsatoCimke(int Sor) const override
    {
        return Sor == 0 ? QStringLiteral("QRLabel3") : Sor == 1 ? QStringLiteral("QRLabel1") : QString();
    }
};

// The 379 family (a Romanian firm): its fixed address lines, "CIF", the
// buyer's bank and the issuing user's block.
class TJQR : public TViselkedes {
public:
    // The company lists are empty, so all five lines apply to each company.
    TJQR() : TViselkedes({}, {{"Cim", {}}, {"Cegjegyzek", {}}, {"Toke", {}}, {"Telefon", {}}, {"Bank", {}}}) {}
    QString AdoszamFelirat(const QString&) const override { return L("CIF:"); }
    // Only filled fields add a line, so a head with just a bank name gives one line and no gap
    // before it.
    QStringList VevoSorok(TDataSet* Fej) const override
    {
        QStringList l;
        if (!FejMezo(Fej, "partnerbankszam").isEmpty())
            l << FejMezo(Fej, "partnerbankszam");
        if (!FejMezo(Fej, "partnerbanknev").isEmpty())
            l << FejMezo(Fej, "partnerbanknev");
        return l;
    }
    QStringList KiallitoBlokk(TDataSet* Fej) const override
    {
        const QStringList k = Kiallito(Fej);
        if (k.isEmpty())
            return {};
        return {L("Emis de"), k.value(0), L("CI: ") + k.value(1)};
    }
};

// Installation 102: the maker's line names the issuing user.
class TKiallitoSor : public TViselkedes {
public:
    TKiallitoSor() : TViselkedes({{1, {1}}}, {}) {}
    QString KeszitoSor(TDataSet* Fej, const QString& Alap) const override
    {
        const QStringList k = Kiallito(Fej);
        // A head without a user code keeps the base line unchanged.
        return k.isEmpty() ? Alap : Alap + L(" Kiállító: ") + k.value(0);
    }
};

// Installation 142, four firms: the name only for company 2, no address
// line for company 1; contact lines by company (a blank line keeps its place).
class THarvond : public TViselkedes {
public:
    // The logo number stands first and its companies second: company 1 has logo 1, company 2 logo
    // 4, and company 3 both logo 2 and logo 3.
    THarvond() : TViselkedes({{1, {1}}, {4, {2}}, {2, {3}}, {3, {3}}}, {}) {}
    // The lines are emptied, not removed, so those after them keep their index. The size is
    // checked first because the list may be shorter.
    void KibocsatoSorok(int CegIndex, QStringList& Sorok) const override
    {
        if (CegIndex != 2 && !Sorok.isEmpty())
            Sorok[0].clear();
        if (CegIndex == 1 && Sorok.size() > 1)
            Sorok[1].clear();
    }
    QStringList FixSorok(int CegIndex) const override
    {
        TTervixESzamlaEladoParameterObj p;
        // Only these two companies use the seller parameters in the switch below, so the lookup is
        // skipped for the others.
        if (CegIndex == 2 || CegIndex == 3)
            eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(CegIndex, p);
        QString cim;
        p.Add_A_TeljesCimetEgyben(cim);
        switch (CegIndex) {
        // The empty entries hold the first two places, so the phone number is the third line for
        // companies 1, 2 and 3 alike.
        case 1: return {QString(), QString(), KibocsatoSor(L("Telefon"))};
        case 2: return {L("Székhely: ") + cim, QString(), KibocsatoSor(L("Telefon"))};
        case 3: return {p.CegNev, QString(), KibocsatoSor(L("Telefon2"))};
        default: return {};
        }
    }
    // A fixed number, equal to the longest list above. A company outside 1 to 3 has no lines, but
    // the count stays 3.
    int FixSorokSzama() const override { return 3; }
};

// Installation 325: the items' accounting code in a column of its own.
class TZUP : public TViselkedes {
public:
    // Each listed company has the logo of its own number. Company 4 has none, as there is no rule
    // with an empty company list to fall back on.
    TZUP() : TViselkedes({{1, {1}}, {2, {2}}, {3, {3}}, {5, {5}}}, {}) {}
    bool KontirOszlop() const override { return true; }
};

// Installation 5016: no seller's bank line; fixed lines of the firm.
class TTemork : public TViselkedes {
public:
    TTemork() : TViselkedes({}, {{"Sor1", {}}, {"Sor2", {}}}) {}
    bool BankSor() const override { return false; }
};

// Installation 397: the company's phone and web lines from its row.
class TTelefonWeb : public TViselkedes {
public:
    TTelefonWeb() : TViselkedes({{1, {1}}, {2, {2}}}, {}) {}
    QStringList FixSorok(int CegIndex) const override
    {
        TTervixESzamlaEladoParameterObj p;
        eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(CegIndex, p);
        // There are two entries even when one is empty, so the web line stays second and matches
        // the fixed count below.
        return {p.Telefon, p.Web};
    }
    int FixSorokSzama() const override { return 2; }
};

// The 5012 family and 5078: the accounting postings on copies.
class TKontirSav : public TViselkedes {
public:
    bool KontirSav() const override { return true; }
};

// The 431 family: the logos swapped and no statistical-code column.
class TPelmos : public TViselkedes {
public:
    TPelmos() : TViselkedes({{2, {1}}, {1, {2}}}, {}) {}
    bool VtszOszlop() const override { return false; }
};

// The firm's name is in its logo: the name line does not print.
class TNevNelkul : public TViselkedes {
public:
    bool NevSor() const override { return false; }
};

}  // namespace

// The class name must match exactly, case included. An unknown or plain layout gets the base
// behaviour, so the result is usable without a check. The objects live until the program ends and
// are shared by all callers.
const TViselkedes& Viselkedes(const QString& Osztaly)
{
    using TL = TViselkedes::TLogo;
    using TS = TViselkedes::TSor;
    static const std::map<QString, std::shared_ptr<const TViselkedes>> tabla = [] {
        std::map<QString, std::shared_ptr<const TViselkedes>> t;
        // For layouts that differ from the base only in their logo and line rules and need no
        // class of their own.
        const auto ceges = [&t](const char* o, std::vector<TL> l, std::vector<TS> s) {
            t[QString::fromLatin1(o)] = std::make_shared<TViselkedes>(std::move(l), std::move(s));
        };
        // The usual cases: logo 1 for company 1 and logo 2 for company 2.
        const TL elso{1, {1}}, masodik{2, {2}};
        ceges("TRSzamlaFulboForm", {elso}, {{"Telefon", {}}, {"Fax", {}}});
        ceges("TRSzamlaFendrokForm", {elso, masodik}, {{"Sor1", {1}}});
        ceges("TrszamlaHestrovalForm", {elso}, {});
        // The empty company list makes logo 2 the one for every company except 1.
        ceges("TRSzamlaRukettaForm", {elso, {2, {}}}, {{"Telefon", {}}, {"Fax", {}}});
        ceges("TrszamladorqueltForm", {elso}, {});
        ceges("TrszamlaMestrovilForm", {elso, masodik}, {});
        ceges("TrszamlaHaldrikForm", {elso, masodik}, {});
        ceges("TrszamlabromwelikForm", {elso}, {});
        ceges("TrszamlaZRQForm", {elso}, {});
        ceges("TRSzamlaVistrukForm", {elso}, {{"Sor1", {2}}, {"Sor2", {2}}});
        // With no logo rules Logok returns an empty list for every company, while the fixed lines
        // still apply to all.
        ceges("TRSzamlaUlvoForm", {}, {{"Telefon", {}}, {"Fax", {}}});
        ceges("TrszamlaQuorvaForm", {}, {{"Telefon", {}}});
        ceges("TrszamlaWisparForm", {}, {{"Telefon", {}}, {"Fax", {}}, {"FSC", {}}});
        ceges("TrszamlaFambrioForm", {}, {{"Nev", {}}, {"Cim", {}}});
        ceges("TRSzamlaQVRForm", {}, {{"Nev", {}}, {"Cim", {}}, {"Adoszam", {}}});
        t[L("TrszamlamolvtraxForm")] = std::make_shared<TSorszamTartomany>();
        t[L("TrszamlaWuldraForm")] = std::make_shared<TSzamvitelDatum>();
        t[L("TRSzamlaTolvenkForm")] = std::make_shared<TTolvenk>();
        t[L("TRSzamladulvatForm")] = std::make_shared<TEloreNyomott>();
        t[L("TrszamlaDrestovaForm")] = std::make_shared<TLablecTorzsben>(true);
        t[L("TrszamlaTundrexaForm")] = std::make_shared<TTundrexa>();
        t[L("TrszamlaWiqForm")] = std::make_shared<TWiq>();
        t[L("TrszamlaJQRForm")] = std::make_shared<TJQR>();
        t[L("TrszamlavindaroskForm")] = std::make_shared<TKiallitoSor>();
        t[L("TrszamlaMeskaDrovForm")] = std::make_shared<TKontirSav>();
        t[L("TrszamlaFurvoneskBaltForm")] = std::make_shared<TKontirSav>();
        t[L("TrszamlaPelmosForm")] = std::make_shared<TPelmos>();
        t[L("TRSzamlaeVostriForm")] = std::make_shared<TTelefonWeb>();
        t[L("TRSzamlaHarvondForm")] = std::make_shared<THarvond>();
        t[L("TRSzamlaZUPForm")] = std::make_shared<TZUP>();
        t[L("TrszamlaTemorkForm")] = std::make_shared<TTemork>();
        t[L("TrszamlaDravnikForm")] = std::make_shared<TNevNelkul>();
        t[L("TrszamlaQMTForm")] = std::make_shared<TNevNelkul>();
        return t;
    }();
    static const TViselkedes alap;
    const auto it = tabla.find(Osztaly);
    return it == tabla.end() ? alap : *it->second;
}

}  // namespace szamlaviselkedes
