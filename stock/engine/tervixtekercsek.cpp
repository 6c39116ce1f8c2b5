/*
 * Keeps the reel and scrap-store options, checks whether a reel may move into a scrap store,
 * carries complaint data between a row and its struct, and manages cutting sheets, which are rows
 * of terhel_naplo. A sheet begins as a copy of its charge and counts as open while aktiv is true,
 * bizfo_kod is null and terheles_kiadasi_naplo_kod is 0, so creating, finding and closing depend
 * on the same fields. The two package lists go from sheet to charge to open packages and turn
 * quantities into centimetres through the article's thickness. The scrap-store option feeds both
 * the move check and the store list's SQL.
 */
#include "stock/engine/tervixtekercsek.h"

#include "stock/engine/tervixcikkdata.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/grid/cxgrid.h"

#include <memory>

namespace TervixBizonylatGenerator {

namespace {

using TervixRovid::Keszit;

// Default for Selejtezesi_Indokok. The reasons are separated by CR LF because the option holds one
// reason per line.
const QString cSelejtezesiIndokokAlap = QStringLiteral(
    "Duda hiba\r\nPapír minőségi hiba\r\nSzakadás (ritka)\r\nSzakadás (gyakori)\r\nElázás\r\nNagy sérülés\r\nEgyéb");

QString Opcio(const char* aKulcs) { return QString::fromLatin1(aKulcs); }

// The ident of a reel in the scrap-store message: (Azo: "..."; Külső: "...").
QString Tekercs_Ident(const QString& aAzo, const QString& aKulso)
{
    // Text that already starts and ends with a quote is left as it is, so an ident stored with
    // quotes does not get a second pair. The size test keeps a lone quote character from passing
    // as a quoted text.
    auto idezve = [](const QString& s) {
        if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
            return s;
        return QStringLiteral("\"") + s + QStringLiteral("\"");
    };
    // Only the idents that exist are listed: "T1" and "K5" give (Azo: "T1"; Külső: "K5"), while
    // "T1" alone gives (Azo: "T1").
    QStringList reszek;
    if (!aAzo.isEmpty())
        reszek << QStringLiteral("Azo: ") + idezve(aAzo);
    if (!aKulso.isEmpty())
        reszek << QStringLiteral("Külső: ") + idezve(aKulso);
    // With neither ident the result is empty rather than a bare pair of brackets; the caller
    // relies on this to leave out the separating space.
    if (reszek.isEmpty())
        return QString();
    return QStringLiteral("(") + reszek.join(QStringLiteral("; ")) + QStringLiteral(")");
}

// Rebuilds the caller's dataset from nothing, so rows and columns of an earlier list are gone. The
// field names and types must stay in step with Vagolap_Sor, which fills them by name.
void Vagolap_Csomag_Lista_Letrehozasa(TClientDataSet* aDS)
{
    aDS->Close();
    aDS->FieldDefs().Clear();
    aDS->FieldDefs().Add(QStringLiteral("csomag_kod"), ftInteger);
    aDS->FieldDefs().Add(QStringLiteral("azo"), ftString, 20);
    aDS->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
    aDS->FieldDefs().Add(QStringLiteral("cm"), ftFloat);
    aDS->FieldDefs().Add(QStringLiteral("raktar"), ftString, 100);
    aDS->FieldDefs().Add(QStringLiteral("helykod"), ftString, 100);
    aDS->CreateDataSet();
}

// The open charge packages of a charge with their package's id, store and
// location.
std::unique_ptr<TTervixQuery> Nyitott_Terhel_Csomagok(int aTerheles_Kod)
{
    // TODO: the charge-package query of the charge routines once they land.
    auto q = Keszit(
        QStringLiteral("select terhel_csomag.*, cs.csomag_azonosito as cs_azonosito, cs.mennyiseg as cs_mennyiseg,"
                       " cs.helykod as cs_helykod, r.nev as cs_raktar_nev"
                       " from terhel_csomag"
                       " left join cikk_csomag cs on cs.kod = terhel_csomag.csomag_kod"
                       " left join mrraktar r on r.kod = cs.mrraktar_kod"
                       " where terhel_csomag.terhel_kod = :tk and terhel_csomag.allapot = 1"
                       " order by terhel_csomag.kod"));
    q->ParamByName(QStringLiteral("tk"))->SetAsInteger(aTerheles_Kod);
    q->Open();
    return q;
}

// Adds one list row from the current row of aTCS, which must come from Nyitott_Terhel_Csomagok
// because the cs_ aliases are read here. That query uses left joins, so ident, store and location
// can be null for a charge row without a matching package or store. Quantity and height come from
// the caller, which has already rounded and converted them.
void Vagolap_Sor(TClientDataSet* aDS, TTervixQuery* aTCS, double aMennyiseg, double aCm)
{
    aDS->Append();
    aDS->FieldByName(QStringLiteral("csomag_kod"))->SetAsInteger(aTCS->FBN(QStringLiteral("csomag_kod"))->AsInteger());
    aDS->FieldByName(QStringLiteral("azo"))->SetAsString(aTCS->FBN(QStringLiteral("cs_azonosito"))->AsString());
    aDS->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(aMennyiseg);
    aDS->FieldByName(QStringLiteral("cm"))->SetAsFloat(aCm);
    aDS->FieldByName(QStringLiteral("raktar"))->SetAsString(aTCS->FBN(QStringLiteral("cs_raktar_nev"))->AsString());
    aDS->FieldByName(QStringLiteral("helykod"))->SetAsString(aTCS->FBN(QStringLiteral("cs_helykod"))->AsString());
    aDS->Post();
}

// Opens the sheet; the "missing" message when there is none.
std::unique_ptr<TTervixQuery> Vagolap_Megnyitasa(int aKod)
{
    auto q = Keszit(QStringLiteral("select * from terhel_naplo where kod = :kod"));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    kxdstools::OpenAndCheckNotEmpty(q.get(), QStringLiteral("vágólap"));
    return q;
}

// Height in cm of a single unit, got by asking Cikk_Vastagsag with a multiplier of 1. The return
// flag is not needed: without an article row or a thickness the value stays 0, and heights
// computed from it are 0 too.
double Egyseg_Cm(int aCikk_Kod)
{
    double vastagsag = 0, egysegCm = 0;
    Cikk_Vastagsag(aCikk_Kod, vastagsag, egysegCm, 1);
    return egysegCm;
}

}  // namespace

// --- Options -------------------------------------------------------------------

double Vagolap_Csomag_Minimum_Meret()
{
    return GlobalOpcioTabla()->ReadFloat(Opcio(cOpcio_Vagolap_Csomag_Minimum_Meret), 500);
}

void Vagolap_Csomag_Minimum_Meret_Iras(double aErtek)
{
    GlobalOpcioTabla()->WriteFloat(Opcio(cOpcio_Vagolap_Csomag_Minimum_Meret), aErtek);
}

// Blank entries are dropped and the rest trimmed, so a stored " 5, ,8," gives "5" and "8". The
// entries stay text; they are not checked to be numbers here, which is why Raktar_Lista_SQL
// filters them again.
QStringList Selejt_Raktarkodok()
{
    const QString s = GlobalOpcioTabla()->ReadText(Opcio(cOpcio_Selejt_Raktarkodok), QString());
    QStringList eredmeny;
    for (const QString& k : s.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty())
            eredmeny << k.trimmed();
    return eredmeny;
}

// Entries are joined as they come; trimming and dropping blanks happens on reading. A comma inside
// an entry would split it in two at the next read.
void Selejt_Raktarkodok_Iras(const QStringList& aKodok)
{
    GlobalOpcioTabla()->WriteText(Opcio(cOpcio_Selejt_Raktarkodok), aKodok.join(QLatin1Char(',')));
}

int Uzemi_Terulet_Raktarkod()
{
    return GlobalOpcioTabla()->ReadInt(Opcio(cOpcio_Uzemi_Terulet_Raktarkod), 0);
}

void Uzemi_Terulet_Raktarkod_Iras(int aKod)
{
    GlobalOpcioTabla()->WriteInt(Opcio(cOpcio_Uzemi_Terulet_Raktarkod), aKod);
}

QString Nem_Tekercses_Cikktartomany()
{
    return GlobalOpcioTabla()->ReadText(Opcio(cOpcio_Nem_Tekercses_Cikktartomany), QString());
}

void Nem_Tekercses_Cikktartomany_Iras(const QString& aTartomany)
{
    GlobalOpcioTabla()->WriteText(Opcio(cOpcio_Nem_Tekercses_Cikktartomany), aTartomany);
}

// Trimmed on reading as well as on writing, so blank lines around the list do not turn into empty
// reasons.
QString Selejtezesi_Indokok()
{
    return GlobalOpcioTabla()->ReadText(Opcio(cOpcio_Selejtezesi_Indokok), cSelejtezesiIndokokAlap).trimmed();
}

void Selejtezesi_Indokok_Iras(const QString& aIndokok)
{
    GlobalOpcioTabla()->WriteText(Opcio(cOpcio_Selejtezesi_Indokok), aIndokok.trimmed());
}

// --- Reels and scrap stores -------------------------------------------------------

bool Selejt_Raktarba_Mozgatas_Ellenorzes(int aCsomag_Kod, TTervixCikkCsomagData* aCsomagDS, bool aKulonFelulet,
                                         const QString& aKulso_Azo, TSelejtRaktar_Mozgatas_Info& aInfo,
                                         QString& aUzenet, int aUj_RaktarKod)
{
    // Both outputs are reset first, so a caller that reuses its variables sees no message or flag
    // from an earlier check. aInfo is filled in completely even when the move is refused.
    aUzenet.clear();
    aInfo = TSelejtRaktar_Mozgatas_Info();
    aInfo.Uj_Raktar = aUj_RaktarKod;
    QString azo, kulso;
    // Without a package code the current row of aCsomagDS is examined, so the dataset must then be
    // given and stand on the planned reel. With a code aCsomagDS is not touched and may be null.
    if (aCsomag_Kod < 1) {
        TervixNaplo::Naploz(QStringLiteral("Selejt raktárba mozgatható? Tekercskód: ")
                            + QString::number(aCsomagDS->daKod()));
        aInfo.Regi_Raktar = aCsomagDS->daMRRaktar_Kod();
        azo = aCsomagDS->daAzonosito();
        kulso = aCsomagDS->daKulso_Azo();
    } else {
        TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(aCsomag_Kod, true, false);
        TervixNaplo::Naploz(QStringLiteral("Selejt raktárba mozgatható? Tekercskód: ") + QString::number(cs->daKod()));
        aInfo.Regi_Raktar = cs->daMRRaktar_Kod();
        azo = cs->daAzonosito();
        kulso = cs->daKulso_Azo();
    }
    // The ident passed in is only a fallback for a reel whose own row has no external ident; it
    // affects the message, not the decision.
    if (kulso.isEmpty())
        kulso = aKulso_Azo;
    TervixNaplo::Naploz(QStringLiteral("Előző raktár: ") + QString::number(aInfo.Regi_Raktar) + QStringLiteral(" / Új: ")
                        + QString::number(aInfo.Uj_Raktar));
    const QStringList selejt = Selejt_Raktarkodok();
    aInfo.Azonos_Raktar = aInfo.Regi_Raktar == aInfo.Uj_Raktar;
    // Codes are compared as text, so an option entry matches only in the plain form that
    // QString::number writes, such as 7.
    aInfo.Regi_Selejt = selejt.contains(QString::number(aInfo.Regi_Raktar));
    aInfo.Uj_Selejt = selejt.contains(QString::number(aInfo.Uj_Raktar));
    TervixNaplo::Naploz(QStringLiteral("Selejt régi / új: ") + kxsystools::BoolToYesNo(aInfo.Regi_Selejt)
                        + QStringLiteral(" / ") + kxsystools::BoolToYesNo(aInfo.Uj_Selejt));
    // At most one of these two is true. Both are false when the stores are of the same kind, for
    // example a move from one scrap store to another.
    aInfo.NS_S = !aInfo.Regi_Selejt && aInfo.Uj_Selejt;
    aInfo.S_NS = aInfo.Regi_Selejt && !aInfo.Uj_Selejt;
    TervixNaplo::Naploz(QStringLiteral("NS -> S: ") + kxsystools::BoolToYesNo(aInfo.NS_S));
    TervixNaplo::Naploz(QStringLiteral("S -> NS: ") + kxsystools::BoolToYesNo(aInfo.S_NS));
    // The move is refused only if all conditions hold together: a reel installation, a real change
    // of store, the parameter switched on, a call from outside the separate screen, and a normal
    // store as the source with a scrap store as the target. Leaving a scrap store is never refused
    // here; S_NS only reports it to the caller.
    if (TervixCommonTools::IsTekercsesNyomda() && !aInfo.Azonos_Raktar
        && TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak && !aKulonFelulet
        && aInfo.NS_S) {
        // The space is added only to an ident that exists, so the sentence reads correctly with or
        // without one.
        QString ident = Tekercs_Ident(azo, kulso);
        if (!ident.isEmpty())
            ident = QStringLiteral(" ") + ident;
        aUzenet = QStringLiteral("A tekercs") + ident
                  + QStringLiteral(" ezzel a funkcióval nem mozgatható selejt raktárba, csak külön felületen keresztül!");
        return false;
    }
    return true;
}

// Runs the checks in order and stops at the first failure, so aUzenet names one reason even if
// several apply. On true the message is empty. The target store is not considered here; that is
// the job of Selejt_Raktarba_Mozgatas_Ellenorzes.
bool Tekercs_Selejt_Raktarba_Mozgathato(int aCsomag_Kod, QString& aUzenet)
{
    aUzenet.clear();
    TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(aCsomag_Kod, true, false);
    // The quantity is rounded before it is compared with 0, so a tiny floating-point remainder
    // does not count as stock still on the reel.
    if (TervixCommonTools::Kerekit4Tizedes(cs->daMennyiseg()) == 0 || !cs->daAktiv()) {
        aUzenet = QStringLiteral("A tekercs már ki lett adva vagy nem aktív!");
        return false;
    }
    if (cs->daSzamitott_Foglalas() > 0) {
        aUzenet = QStringLiteral("Van még foglalás a tekercsen!");
        return false;
    }
    // This check reports a refusal by throwing. The exception's text becomes the message, so
    // callers of this function need to handle only the false result.
    try {
        cs->Csak_Kezi_Raktarban_Lehet(false, 0);
    } catch (const Exception& e) {
        aUzenet = e.Message();
        return false;
    }
    return true;
}

// An empty binding passes without a question, so callers can call this for any reel. Otherwise the
// binding's text is shown under a dashed line and the user's answer is the result.
bool Selejt_Megkotes_Megerositese(const QString& aMegkotes)
{
    if (aMegkotes.isEmpty())
        return true;
    return frmTervixMsgDialog::TervixQuestion(
        QStringLiteral("A tekercshez selejt megkötés kapcsolódik. Ennek ellenére folytaja a műveletet?\r\n")
        + QString(20, QLatin1Char('-')) + QStringLiteral("\r\n") + aMegkotes);
}

// Builds the query text only; the caller runs it. Scrap stores are left out just on reel
// installations with the binding parameter on, and only while aMindenRaktar is false, so the list
// does not offer targets that the move check would refuse.
void Raktar_Lista_SQL(bool aMindenRaktar, QString& aSQL)
{
    aSQL = QStringLiteral(" select * from mrraktar where x_del_date is null ");
    if (TervixCommonTools::IsTekercsesNyomda() && !aMindenRaktar
        && TervixCommonTools::KAdmParam.Tekercs_Selejt_Raktarak_Megkotessel_Hasznalhatoak) {
        // The codes come from an option: only whole numbers go into the text.
        QStringList kodok;
        for (const QString& k : Selejt_Raktarkodok()) {
            bool ok = false;
            const int kod = k.toInt(&ok);
            if (ok)
                kodok << QString::number(kod);
        }
        // The clause is added only for a non-empty list, since "not in ()" is not valid SQL.
        // Option entries "3", "x7" and "12" give not in ( 3,12). The coalesce keeps a row with a
        // null kod, which a plain not in would drop.
        if (!kodok.isEmpty())
            aSQL += QStringLiteral("\r\n") + QStringLiteral(" and coalesce(kod, 0) not in ( ")
                    + kodok.join(QLatin1Char(',')) + QStringLiteral(")");
    }
    aSQL += QStringLiteral("\r\n") + QStringLiteral(" order by nev ");
}

// The first location is the one with the lowest kod among those active and not deleted. A store
// code below 1 means no store and gives an empty result without a query.
void Raktar_Elso_Helykodja(int aRaktarKod, QString& aHelykod)
{
    aHelykod.clear();
    if (aRaktarKod < 1)
        return;
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral(" select nev from mrrakhely  where mrraktar = :r"
                                            " and (aktiv=true) and (x_del_date is NULL)  order by kod "),
                             {QStringLiteral("r")}, {aRaktarKod}, QString(), v);
    aHelykod = v.isNull() ? QString() : v.toString();
}

// Replaces all four complaint fields of the current row and leaves posting to the caller, so the
// change can be saved or cancelled with the rest of the row.
void Tekercs_Reklamacios_Adatok_Mentese(TDataSet* aDS, const TTekercs_Reklamacios_Adatok& aAdatok)
{
    TervixNaplo::Naploz(QStringLiteral("Tekercs reklamációs adatok mentése:"));
    // A row already being edited or inserted is left in that state, so the caller's pending
    // changes stay in the same edit.
    if (aDS->State() != dsEdit && aDS->State() != dsInsert)
        aDS->Edit();
    const QStringList mezok = {QStringLiteral("reklamacio_oka"), QStringLiteral("reklamacio_idopontja"),
                               QStringLiteral("hiba_idopontja"), QStringLiteral("reklamacio_memo")};
    // Clearing comes before filling, so with Van_Adat false the old complaint is erased, and a
    // date that is not given ends up null instead of keeping its former value.
    for (const QString& m : mezok)
        aDS->FieldByName(m)->Clear();
    if (aAdatok.Van_Adat) {
        aDS->FieldByName(QStringLiteral("reklamacio_oka"))->SetAsString(aAdatok.Hiba_Leiras.trimmed());
        // A date of 0 means not given; it is left null, as writing it would store the zero day of
        // TDateTime as a real date.
        if (aAdatok.Reklamacio_Idopontja > 0)
            aDS->FieldByName(QStringLiteral("reklamacio_idopontja"))->SetAsDateTime(aAdatok.Reklamacio_Idopontja);
        if (aAdatok.Mikor_Tortent > 0)
            aDS->FieldByName(QStringLiteral("hiba_idopontja"))->SetAsDateTime(aAdatok.Mikor_Tortent);
        aDS->FieldByName(QStringLiteral("reklamacio_memo"))->SetAsString(aAdatok.Reklamacio_Szovege.trimmed());
    }
    // The values are read back from the fields, so the log shows what the row holds after the
    // assignment rather than what was passed in.
    QString ertekek;
    for (const QString& m : mezok)
        ertekek += QStringLiteral("\r\n") + m + QStringLiteral("=") + aDS->FieldByName(m)->AsString();
    TervixNaplo::Naploz(QStringLiteral("Értékek: ") + ertekek);
    TervixNaplo::Naploz(QStringLiteral("Mentés kész."));
}

// Reads the same four fields that Tekercs_Reklamacios_Adatok_Mentese writes, with the texts
// trimmed in both directions. The row is not changed.
void Tekercs_Reklamacios_Adatok_Olvasasa(TTervixCikkCsomagData* aDS, TTekercs_Reklamacios_Adatok& aAdatok)
{
    aAdatok = TTekercs_Reklamacios_Adatok();
    aAdatok.Hiba_Leiras = aDS->FBN(QStringLiteral("reklamacio_oka"))->AsString().trimmed();
    aAdatok.Reklamacio_Idopontja = aDS->FBN(QStringLiteral("reklamacio_idopontja"))->AsDateTime();
    aAdatok.Mikor_Tortent = aDS->FBN(QStringLiteral("hiba_idopontja"))->AsDateTime();
    aAdatok.Reklamacio_Szovege = aDS->FBN(QStringLiteral("reklamacio_memo"))->AsString().trimmed();
}

// A null column is accepted. Only the exact caption, in any letter case, is replaced, so captions
// set otherwise stay and a second call changes nothing.
void Kiadva_Oszlop_Atnevezese(TcxGridDBColumn* aColumn)
{
    if (aColumn && TervixCommonTools::IsTekercsesNyomda()
        && aColumn->Caption().compare(QStringLiteral("Kiadva"), Qt::CaseInsensitive) == 0)
        aColumn->SetCaption(QStringLiteral("Felhasználva"));
}

// --- Cutting sheets ------------------------------------------------------------------

void Vagolap_Naplo_Rekord_Letrehozasa(int aTerheles_Kod, int& aUjKod)
{
    TervixNaplo::Naploz(QStringLiteral("A terhelés kiadás naplózás kezdete."));
    // Stays 0 unless the insert succeeds, so 0 tells the caller that no sheet was made, whether
    // the charge is missing, the log table does not exist or an error was caught.
    aUjKod = 0;
    try {
        auto terhel = Keszit(QStringLiteral("select * from terhel where kod = :kod"));
        terhel->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTerheles_Kod);
        terhel->Open();
        if (terhel->IsEmpty()) {
            TervixNaplo::NaplozFmt(QStringLiteral("Nem létező terhelés. Kód: %d"), {aTerheles_Kod}, true);
        } else {
            TervixNaplo::Naploz(QStringLiteral("Terhelés napló mentése."));
            if (TervixQuery::TableExists(QStringLiteral("terhel_naplo"))) {
                TervixNaplo::Naploz(QStringLiteral("Napló rekord létrehozása."));
                // The condition 0=1 fetches no rows; the query serves only to provide the table's
                // fields for the append.
                auto naplo = Keszit(QStringLiteral("select * from terhel_naplo where 0=1"), true);
                naplo->Open();
                naplo->Append();
                TervixNaplo::Naploz(QStringLiteral("Másolás."));
                // Fields are matched by name, so a column that exists only in the charge is
                // skipped and a new one present in both tables is copied without a change here.
                // The key is left out because the sheet gets its own.
                for (TField* f : terhel->Fields()) {
                    if (f->FieldName().compare(QStringLiteral("kod"), Qt::CaseInsensitive) == 0)
                        continue;
                    if (TField* cel = naplo->FindField(f->FieldName()))
                        cel->SetValue(f->Value());
                }
                // These assignments must follow the copy, since the charge can have fields of the
                // same names whose values would otherwise remain. The 0 written below is what
                // Nyitott_Vagolap_Keresese looks for; a null there would not match its condition.
                naplo->FBN(QStringLiteral("allapot"))->Clear();
                naplo->FBN(QStringLiteral("terhel_kod"))->SetAsInteger(aTerheles_Kod);
                naplo->FBN(QStringLiteral("terheles_kiadasi_naplo_kod"))->SetAsInteger(0);
                TervixNaplo::Naploz(QStringLiteral("Extra mezők kitöltése."));
                naplo->FBN(QStringLiteral("terhel_csomag_kod"))->Clear();
                naplo->FBN(QStringLiteral("csomag_kod"))->Clear();
                // The sheet starts with nothing on the pallet. The charge's own quantity must not
                // survive the copy, because Vagolap_Kombinalhato_Csomagok takes this field as the
                // pallet's content.
                naplo->FBN(QStringLiteral("mennyiseg"))->SetAsFloat(0);
                naplo->FBN(QStringLiteral("ertek"))->Clear();
                naplo->FBN(QStringLiteral("bizal_id"))->Clear();
                naplo->FBN(QStringLiteral("bizfo_kod"))->Clear();
                naplo->FBN(QStringLiteral("aktiv"))->SetAsBoolean(true);
                TervixNaplo::Naploz(QStringLiteral("Rekord mentés."));
                // the key comes back from the insert
                naplo->Post();
                aUjKod = naplo->FBN(QStringLiteral("kod"))->AsInteger();
                TervixNaplo::Naploz(QStringLiteral(" - mentve."));
            }
        }
    } catch (const Exception& e) {
        // Errors are logged and not passed on, so a failed log entry does not stop the caller's
        // work. The code is reset in case the error came after it was set.
        aUjKod = 0;
        TervixNaplo::NaplozHiba(e.Message());
    }
    TervixNaplo::Naploz(QStringLiteral("A terhelés kiadás naplózás vége."));
}

// Closing only clears aktiv and stamps the change; the row stays in the log. From then on
// Nyitott_Vagolap_Keresese passes over it, and Vagolap_Kombinalhato_Csomagok returns an empty list
// for it.
void Vagolap_Zarasa(int aKod)
{
    TervixNaplo::Naploz(QStringLiteral("Vágólap zárása. Kód: ") + QString::number(aKod));
    auto q = Keszit(QStringLiteral("select * from terhel_naplo where kod = :kod"), true);
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    kxdstools::OpenAndCheckNotEmpty(q.get(), QStringLiteral("vágólap"));
    TervixNaplo::Naploz(QStringLiteral("Lezárás."));
    q->Edit();
    q->FBN(QStringLiteral("aktiv"))->SetAsBoolean(false);
    // The time comes from the database server, so stamps from different workstations can be
    // compared.
    q->FBN(QStringLiteral("x_mod_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    q->FBN(QStringLiteral("x_mod_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->Post();
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
    TervixNaplo::Naploz(QStringLiteral("Vágólap lezárva."));
}

// Creating reports failure as 0, and closing is then skipped. Closing has no such catch: an
// exception from Vagolap_Zarasa reaches the caller after the sheet has already been posted.
int Vagolap_Letrehozasa(int aTerheles_Kod, bool aLezarva)
{
    int kod = 0;
    Vagolap_Naplo_Rekord_Letrehozasa(aTerheles_Kod, kod);
    if (aLezarva && kod > 0)
        Vagolap_Zarasa(kod);
    return kod;
}

// A lookup with a side effect: when no open sheet is found it inserts one. If several are open,
// the ordering puts the lowest kod first. The result can still be 0 when the creation fails.
int Nyitott_Vagolap_Keresese(int aTerheles_Kod)
{
    TervixNaplo::Naploz(QStringLiteral("Nyitott vágólap keresése és megnyitása. Terhelés: ")
                        + QString::number(aTerheles_Kod));
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select kod from terhel_naplo where  terhel_kod = :tk  and aktiv "
                                            " and (bizfo_kod is null)  and (terheles_kiadasi_naplo_kod = 0) "
                                            " order by kod"),
                             {QStringLiteral("tk")}, {aTerheles_Kod}, QString(), v);
    if (!v.isNull() && v.toInt() > 0)
        return v.toInt();
    return Vagolap_Letrehozasa(aTerheles_Kod, false);
}

// Only an mrcikk row with cikktipus 1 counts. Both outputs are set to 0 first and stay 0 if no
// such row exists or its thickness is not positive.
bool Cikk_Vastagsag(int aCikk_Kod, double& aVastagsag, double& aEgysegCm, double aSzorzo)
{
    aVastagsag = 0;
    aEgysegCm = 0;
    auto q = Keszit(QStringLiteral("select * from mrcikk where cikk = :c and cikktipus = :t"));
    q->ParamByName(QStringLiteral("c"))->SetAsInteger(aCikk_Kod);
    q->ParamByName(QStringLiteral("t"))->SetAsInteger(1);
    q->Open();
    if (q->IsEmpty())
        return false;
    aVastagsag = q->FBN(QStringLiteral("cikkmagassag"))->AsFloat();
    if (aVastagsag > 0) {
        // Dividing by 10 turns mm into cm: a thickness of 0.2 with a multiplier of 1000 gives 0.2
        // * 1000 / 10 = 20 cm.
        aEgysegCm = aVastagsag * aSzorzo / 10;
        return true;
    }
    return false;
}

// Lists the open packages that could still go onto the sheet's pallet without passing the height
// limit. The list is created before the first early return, so the caller gets an open, possibly
// empty dataset for a closed sheet, a charge without open packages or a full pallet.
void Vagolap_Kombinalhato_Csomagok(int aKod, TClientDataSet* aDS, bool& aVanNyitott)
{
    using TervixCommonTools::Kerekit4Tizedes;
    TervixNaplo::Naploz(QStringLiteral("Melyik csomagra várhatunk még?"));
    aVanNyitott = false;
    Vagolap_Csomag_Lista_Letrehozasa(aDS);
    TervixNaplo::Naploz(QStringLiteral("A vágólap nyitása."));
    auto lap = Vagolap_Megnyitasa(aKod);
    const bool aktiv = lap->FBN(QStringLiteral("aktiv"))->AsBoolean();
    TervixNaplo::Naploz(QStringLiteral("Aktív: ") + kxsystools::BoolToYesNo(aktiv));
    if (!aktiv)
        return;
    TervixNaplo::Naploz(QStringLiteral("Vágólap nyitott tételek listája."));
    auto tcs = Nyitott_Terhel_Csomagok(lap->FBN(QStringLiteral("terhel_kod"))->AsInteger());
    TervixNaplo::NaplozFmt(QStringLiteral("Rekordszám: %d"), {tcs->RecordCount()});
    if (tcs->IsEmpty())
        return;
    // Set before the height is looked at, so true with an empty list means that packages are
    // waiting but none fits, while false means that none is waiting or the sheet is closed.
    aVanNyitott = true;
    const double limit = Vagolap_Csomag_Minimum_Meret();
    TervixNaplo::NaplozFmt(QStringLiteral("Limit (cm): %f"), {limit});
    const double raklap = lap->FBN(QStringLiteral("mennyiseg"))->AsFloat();
    TervixNaplo::NaplozFmt(QStringLiteral("Raklap mennyiség: %f"), {raklap});
    // Without a thickness this is 0, so every height below is 0 and, with a positive limit, all
    // open packages are listed.
    const double u = Egyseg_Cm(lap->FBN(QStringLiteral("cikk"))->AsInteger());
    const double magassag = u * raklap;
    TervixNaplo::NaplozFmt(QStringLiteral("Cikk vastagság: %f"), {u});
    TervixNaplo::NaplozFmt(QStringLiteral("Méret (cm): %f"), {magassag});
    // A pallet that has reached the limit takes nothing more, so the packages need not be
    // measured.
    if (magassag >= limit) {
        TervixNaplo::Naploz(QStringLiteral("Túlhaladja: igen"));
        return;
    }
    TervixNaplo::Naploz(QStringLiteral("Még kombinálható további csomagokkal."));
    for (tcs->First(); !tcs->Eof(); tcs->Next()) {
        const double q = Kerekit4Tizedes(tcs->FBN(QStringLiteral("mennyiseg"))->AsFloat());
        const double c = u * q;
        const double csomagMenny = Kerekit4Tizedes(tcs->FBN(QStringLiteral("cs_mennyiseg"))->AsFloat());
        TervixNaplo::NaplozFmt(QStringLiteral("Csomag kód / mennyiség / cm : %d / %f / %f"),
                               {tcs->FBN(QStringLiteral("csomag_kod"))->AsInteger(), csomagMenny, c});
        TervixNaplo::NaplozFmt(QStringLiteral("Terhelés mennyiség: %f"), {q});
        TervixNaplo::Naploz(QStringLiteral("Teljes csomag: ") + kxsystools::BoolToYesNo(csomagMenny <= q));
        TervixNaplo::Naploz(QStringLiteral("Nem teljes. Méret ellenőrzés."));
        TervixNaplo::NaplozFmt(QStringLiteral("Kombinált méret (cm): %f"), {magassag + c});
        // Each package is measured alone against the present pallet; heights are not added up, so
        // two listed packages need not fit together. With 0.02 cm per unit, 20000 units on the
        // pallet and a limit of 500, the pallet stands at 400 cm: a package of 4000 units gives
        // 480 and is listed, one of 6000 gives 520 and is skipped. Exactly reaching the limit is
        // allowed.
        if (magassag + c > limit) {
            TervixNaplo::Naploz(QStringLiteral("Túlhaladja: igen"));
            continue;
        }
        TervixNaplo::Naploz(QStringLiteral("Kombinálható csomag."));
        Vagolap_Sor(aDS, tcs.get(), q, c);
    }
    TervixNaplo::Naploz(QStringLiteral("Csomag lista elkészült."));
}

// Unlike Vagolap_Kombinalhato_Csomagok it checks neither the height limit nor whether the sheet is
// still active, so the packages of a closed sheet's charge are listed too. The quantity is the
// reserved one of the charge row, not the whole content of the package.
void Vagolap_Nyitott_Csomagjai(int aKod, TClientDataSet* aDS)
{
    using TervixCommonTools::Kerekit4Tizedes;
    TervixNaplo::Naploz(QStringLiteral("Mely csomagok vannak még a listán?"));
    Vagolap_Csomag_Lista_Letrehozasa(aDS);
    TervixNaplo::Naploz(QStringLiteral("A vágólap nyitása."));
    auto lap = Vagolap_Megnyitasa(aKod);
    const double u = Egyseg_Cm(lap->FBN(QStringLiteral("cikk"))->AsInteger());
    TervixNaplo::Naploz(QStringLiteral("Vágólap nyitott tételek listája."));
    auto tcs = Nyitott_Terhel_Csomagok(lap->FBN(QStringLiteral("terhel_kod"))->AsInteger());
    TervixNaplo::NaplozFmt(QStringLiteral("Rekordszám: %d"), {tcs->RecordCount()});
    for (tcs->First(); !tcs->Eof(); tcs->Next()) {
        const double q = Kerekit4Tizedes(tcs->FBN(QStringLiteral("mennyiseg"))->AsFloat());
        Vagolap_Sor(aDS, tcs.get(), q, u * q);
    }
    TervixNaplo::Naploz(QStringLiteral("Csomag lista elkészült."));
}

}  // namespace TervixBizonylatGenerator
