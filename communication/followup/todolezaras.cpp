#include "communication/followup/todolezaras.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/guidatamodule.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>

using TervixCommonTools::CrossTrans;
using TervixNaplo::Naploz;

TTodoLezarasForm::TTodoLezarasForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("TodoLezarasForm"));
    SetCaption(QStringLiteral("Feladat lezárás"));
    auto* lay = new QVBoxLayout(this);
    auto* lc = new TLayoutControl(this);
    lay->addWidget(lc);
    lblszoveg = new QLabel;
    lblszoveg->setObjectName(QStringLiteral("lblszoveg"));
    lc->AddItem(lblszoveg);
    TLayoutGroup* sor = lc->AddGroup(ldHorizontal, ahRight);
    auto gomb = [&](const char* nev, const QString& felirat, TModalResult mr) {
        auto* b = new TButton(felirat);
        b->setObjectName(QString::fromLatin1(nev));
        b->SetModalResult(mr);
        return b;
    };
    btnIgen = gomb("btnIgen", QStringLiteral("Igen"), 1);
    btnNem = gomb("btnNem", QStringLiteral("Nem"), 2);
    btnVissza = gomb("btnVissza", QStringLiteral("Vissza"), 4);
    sor->AddItem(btnIgen, QString(), ahRight);
    sor->AddItem(btnNem, QString(), ahRight);
    layoutVissza = sor->AddItem(btnVissza, QString(), ahRight);
    layoutVissza->setObjectName(QStringLiteral("layoutVissza"));
}

namespace TodoLezaras {

const QString TodoKellOpcio = QStringLiteral("Tervix.TaskaTeendok.Kell");
const QString TodoNapOpcio = QStringLiteral("Tervix.TaskaTeendok.Nap");
const QString TodoOraOpcio = QStringLiteral("Tervix.TaskaTeendok.Ora");

namespace {

using TervixRovid::CR;
// The log type of to-do rows, used together with the row's kod. The list form reads the last
// change and the history under the same 8, so the numbers must agree.
constexpr int TodoAutologTipus = 8;

// Defaults of one type, used where the options hold no integer for it. Csoport picks the reference
// date (0 anyagle, 1 szallitas, 2 imphatarido) and has no option of its own. Type 2, {true, -1,
// 18, 1}, is therefore needed and due at 18:00 on the day before delivery.
struct TTipusAlap {
    bool Kell;
    int Nap, Ora, Csoport;
};
// Types 1 to 12.
constexpr TTipusAlap Alapok[12] = {
    {true, 0, 8, 0},   {true, -1, 18, 1}, {true, -1, 18, 1}, {true, 1, 8, 0},
    {true, 1, 8, 0},   {false, -1, 18, 1}, {false, 0, 0, 2}, {false, 0, 8, 0},
    {false, -1, 8, 1}, {false, 0, 8, 0},  {false, -3, 8, 1}, {false, -3, 8, 1},
};

// The overrides read from the three options. A type without a usable line has no entry here, and
// OpcioErtek then falls back to the default.
struct TOpciok {
    TKXKeyValueArray Kell, Nap, Ora;
};
// Null until a look-up needs it. While it is filled, a change to the stored options has no effect
// on the look-ups.
std::unique_ptr<TOpciok> g_opciok;

// The lines 1 to 12 of an option holding an integer.
void OpcioBeolvasas(const QString& Kulcs, TKXKeyValueArray& Ertekek)
{
    const QString szoveg = GlobalOpcioTabla()->ReadOption(Kulcs, QString());
    QStringList sorok = szoveg.split(QLatin1Char('\n'));
    for (int tipus = 1; tipus <= 12; ++tipus) {
        const QString nev = QString::number(tipus);
        // Each sor is a copy, so chopping the carriage return leaves the list intact for the types
        // still to come.
        for (QString sor : sorok) {
            if (sor.endsWith(QLatin1Char('\r')))
                sor.chop(1);
            const int eq = sor.indexOf(QLatin1Char('='));
            // Spaces around the number are accepted: " 7 = 0" is a line of type 7. Lines without
            // "=" or with another key are passed over.
            if (eq < 0 || sor.left(eq).trimmed() != nev)
                continue;
            bool ok = false;
            const int ertek = sor.mid(eq + 1).trimmed().toInt(&ok);
            if (ok)
                kxsystools::KeyValueSet(nev, ertek, Ertekek);
            // The first line with the type's number decides, even if its value is no integer:
            // "3=x" followed by "3=5" leaves type 3 on its default.
            break;
        }
    }
}

const TOpciok& Opciok()
{
    if (!g_opciok) {
        auto o = std::make_unique<TOpciok>();
        OpcioBeolvasas(TodoKellOpcio, o->Kell);
        OpcioBeolvasas(TodoNapOpcio, o->Nap);
        OpcioBeolvasas(TodoOraOpcio, o->Ora);
        g_opciok = std::move(o);
    }
    return *g_opciok;
}

int OpcioErtek(const TKXKeyValueArray& Ertekek, int Tipus, int Alap)
{
    const QVariant v = kxsystools::KeyValueGetDef(QString::number(Tipus), Ertekek, QVariant());
    return v.isValid() && !v.isNull() ? v.toInt() : Alap;
}

// Null outside 1 to 12, which the callers must test before reading a default.
const TTipusAlap* Alap(int Tipus)
{
    return Tipus >= 1 && Tipus <= 12 ? &Alapok[Tipus - 1] : nullptr;
}

TField* Mezo(TDataSet* DataSet, const char* Nev)
{
    return DataSet->FieldByName(QString::fromLatin1(Nev));
}

// Keeps a null field apart from a real date, so that a missing reference date ends in a missing
// deadline and not in one counted from day zero.
std::optional<TDateTime> DatumErtek(TField* Field)
{
    if (Field->IsNull())
        return std::nullopt;
    return Field->AsDateTime();
}

void DatumBeiras(TField* Field, std::optional<TDateTime> Datum)
{
    if (Datum)
        Field->SetAsDateTime(*Datum);
    else
        Field->Clear();
}

// Two missing dates are equal; a missing and a present one differ. Dates are numbers of days,
// 86400000 is the milliseconds in a day, so values less than half a millisecond apart count as the
// same and floating-point rounding causes no needless post.
bool DatumEgyezik(std::optional<TDateTime> A, std::optional<TDateTime> B)
{
    if (!A || !B)
        return !A && !B;
    return std::fabs(*A - *B) < 0.5 / 86400000.0;
}

// A deadline from a reference date that may be missing: no date, no deadline.
std::optional<TDateTime> Hatarido(int Nap, int Ora, std::optional<TDateTime> Ref)
{
    if (!Ref)
        return std::nullopt;
    return TodoHatarido(Nap, Ora, *Ref);
}

bool TodoKeres(TDataSet* Todo, int Taska, int Tipus)
{
    return Todo->Locate(QStringLiteral("taska;tipus"), QVariantList{Taska, Tipus});
}

QString TipusKerdes(const QString& Eleje, int Tipus)
{
    return CrossTrans(Eleje) + CR + CrossTrans(QStringLiteral("Típus:")) + TodoTipusNev(Tipus);
}

bool IgenNem(const QString& Kerdes)
{
    return frmTervixMsgDialog::TervixQuestion(Kerdes, -1, nullptr, false, 48);
}

// Posts the state of the dataset's current row with its log row.
void AllapotPost(TDataSet* Todo, int Allapot)
{
    TPgTransaction tr(DefaultPgConnection());
    Todo->Edit();
    Mezo(Todo, "allapot")->SetAsInteger(Allapot);
    Todo->Post();
    TervixCommonTools::AutologBeirasAktUser(TodoAutologTipus, Mezo(Todo, "kod")->AsInteger(), Allapot);
    tr.Commit();
}

// Returned open, so a caller can test Eof at once; no row means the job bag has no to-do of that
// type.
std::unique_ptr<TTervixQuery> TodoQuery(int Taska, int Tipus, bool Editable)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from taskatodo where taska=:taska and tipus=:tipus"), Editable,
        QStringLiteral("kod"), QStringLiteral("taskatodo_kod_seq")));
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    q->ParamByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
    q->Open();
    return q;
}

// Rekord is taken by value: the event and text set here do not reach the caller's record, which
// TaskaTodoAllapotBeallitasa may use again for a second event.
void EsemenyKuldes(TervixCommonTools::TAutoUzenetRekord Rekord, int Esemeny, const QString& Szoveg)
{
    Rekord.Esemeny = Esemeny;
    Rekord.Feltetel = 0;
    Rekord.Relacio = QStringLiteral("=");
    Rekord.Uzenetszoveg = Szoveg;
    GuiDatamodule::AutoUzenetSablonbolKuldes(Rekord);
}

}  // namespace

QString TodoTipusNev(int Tipus)
{
    const char16_t* nev = u"?";
    switch (Tipus) {
    case 1: nev = u"Anyagleadás"; break;
    case 2: nev = u"Termékdíj nyilatkozat"; break;
    case 3: nev = u"Szállítási lista"; break;
    case 4: nev = u"Anyag utalványozás"; break;
    case 5: nev = u"Visszaigazolás"; break;
    case 6: nev = u"Többletpéldány"; break;
    case 7: nev = TervixCommonTools::IsKliseProgram() ? u"Jóváhagyás" : u"Imprimálás"; break;
    case 8: nev = u"Táska engedély"; break;
    case 9: nev = u"Szállítás engedély"; break;
    case 10: nev = u"Prepress"; break;
    case 11: nev = u"Vonalkód"; break;
    case 12: nev = u"Gyártási rajz"; break;
    default: break;
    }
    return CrossTrans(QString::fromUtf16(nev));
}

QString TodoAllapotNev(int Allapot)
{
    const char16_t* nev = nullptr;
    switch (Allapot) {
    case 0: nev = u"Aktív"; break;
    case 1: nev = u"Folyamatban"; break;
    case 2: nev = u"Probléma"; break;
    case 3: nev = u"Rendben"; break;
    case 4: nev = u"Törölt"; break;
    case 5: nev = u"Nem szükséges"; break;
    case -1: nev = u"-"; break;
    default: nev = u"?"; break;
    }
    return CrossTrans(QString::fromUtf16(nev));
}

QString TodoRefDatumNev(int Tipus)
{
    if (!Alap(Tipus))
        return QStringLiteral("?");
    switch (Alap(Tipus)->Csoport) {
    case 0: return QStringLiteral("Anyagleadás");
    case 2: return QStringLiteral("Imprimálás");
    default: return QStringLiteral("Szállítás");
    }
}

int TodoRefDatumCsoport(int Tipus)
{
    return Alap(Tipus) ? Alap(Tipus)->Csoport : 1;
}

bool TodoNyitott(int Allapot)
{
    return Allapot >= 0 && Allapot <= 2;
}

// Any non-zero option value means needed. Types outside 1 to 12 have neither a default nor an
// option entry, so they give false.
bool TodoKell(int Tipus)
{
    const TTipusAlap* a = Alap(Tipus);
    return OpcioErtek(Opciok().Kell, Tipus, a && a->Kell ? 1 : 0) != 0;
}

int TodoNapEltolas(int Tipus)
{
    const TTipusAlap* a = Alap(Tipus);
    return OpcioErtek(Opciok().Nap, Tipus, a ? a->Nap : 0);
}

int TodoOra(int Tipus)
{
    const TTipusAlap* a = Alap(Tipus);
    return OpcioErtek(Opciok().Ora, Tipus, a ? a->Ora : 0);
}

void TodoOpciokFelszabaditas()
{
    g_opciok.reset();
}

// DateOf drops the time of day, so only the day of RefDatum counts. A reference on the 10th at
// 14:30 with Nap -1 and Ora 18 gives the 9th at 18:00; with Ora 24 it gives the 9th at 0:00.
TDateTime TodoHatarido(int Nap, int Ora, TDateTime RefDatum)
{
    const TDateTime nap = DateOf(RefDatum) + Nap;
    return Ora >= 0 && Ora <= 23 ? nap + EncodeTime(Ora, 0, 0, 0) : nap;
}

// A second call adds only the types still missing and leaves the existing rows as they are. An
// empty dataset is left alone, since there is no current record to read.
void TaskaTodokLetrehozasa(TDataSet* Taska)
{
    if (Taska->IsEmpty())
        return;
    const int szam = Mezo(Taska, "szam")->AsInteger();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr,
                                                      QStringLiteral("select * from taskatodo where taska=:taska"),
                                                      true, QStringLiteral("kod"),
                                                      QStringLiteral("taskatodo_kod_seq")));
    q->SetDefaultValues(false);
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(szam);
    q->Open();
    const int termekdij = Mezo(Taska, "termekdij")->AsInteger();
    const std::optional<TDateTime> anyagle = DatumErtek(Mezo(Taska, "anyagle"));
    const std::optional<TDateTime> szallitas = DatumErtek(Mezo(Taska, "szallitas"));
    // Joins a transaction already open on the connection or starts one, so a caller can make the
    // creation part of its own work.
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    for (int tipus = 1; tipus <= 12; ++tipus) {
        // A row in any state counts as existing, so a to-do that was taken off the list (state 5)
        // is not created anew.
        if (!TodoKell(tipus) || q->Locate(QStringLiteral("tipus"), tipus))
            continue;
        int allapot = 0;
        // With termekdij 1, 2 or 3 the row of type 2 is still created, but starts as not needed
        // and never shows up as open work.
        if (tipus == 2 && termekdij >= 1 && termekdij <= 3)
            allapot = 5;
        const int nap = TodoNapEltolas(tipus);
        const int ora = TodoOra(tipus);
        std::optional<TDateTime> hatarido;
        // Type 7 takes its deadline straight from imphatarido; nap and ora are stored with it but
        // play no part in the date. Without imprimalas the row is created as not needed.
        if (tipus == 7) {
            hatarido = DatumErtek(Mezo(Taska, "imphatarido"));
            allapot = Mezo(Taska, "imprimalas")->AsBoolean() ? 0 : 5;
        } else {
            // Group 0 counts from anyagle, the others from szallitas. With the defaults type 4
            // (Nap 1, Ora 8, group 0) is due at 8:00 on the day after anyagle. A null reference
            // date leaves the deadline null.
            hatarido = Hatarido(nap, ora, TodoRefDatumCsoport(tipus) == 0 ? anyagle : szallitas);
        }
        q->Append();
        Mezo(q.get(), "taska")->SetAsInteger(szam);
        Mezo(q.get(), "tipus")->SetAsInteger(tipus);
        Mezo(q.get(), "allapot")->SetAsInteger(allapot);
        Mezo(q.get(), "nap")->SetAsInteger(nap);
        Mezo(q.get(), "ora")->SetAsInteger(ora);
        DatumBeiras(Mezo(q.get(), "hatarido"), hatarido);
        q->Post();
        // The log row refers to the to-do by its kod, so it follows the post of the new row.
        TervixCommonTools::AutologBeirasAktUser(TodoAutologTipus, Mezo(q.get(), "kod")->AsInteger(), allapot);
    }
    tr.Commit();
    q->Close();
}

bool TaskaTodoHataridokFrissitese(TDataSet* Todo, int Csoport, TDateTime Datum)
{
    bool valtozott = false;
    Todo->First();
    while (!Todo->Eof()) {
        if (TodoRefDatumCsoport(Mezo(Todo, "tipus")->AsInteger()) == Csoport) {
            const TDateTime uj = Csoport == 2 ? Datum
                                              : TodoHatarido(Mezo(Todo, "nap")->AsInteger(),
                                                             Mezo(Todo, "ora")->AsInteger(), Datum);
            // Rows whose deadline already matches are not posted, so false means that nothing was
            // written.
            if (!DatumEgyezik(uj, DatumErtek(Mezo(Todo, "hatarido")))) {
                Todo->Edit();
                Mezo(Todo, "hatarido")->SetAsDateTime(uj);
                Todo->Post();
                valtozott = true;
            }
        }
        Todo->Next();
    }
    return valtozott;
}

int TodoLezarasDialogus(const QString& Kerdes, bool Vissza)
{
    auto f = std::make_unique<TTodoLezarasForm>();
    f->lblszoveg->setText(Kerdes);
    f->layoutVissza->SetVisible(Vissza);
    return f->ShowModal();
}

// The result 2 covers a missing row, a row already in state 3 and the user's Nem alike. Rows in
// states 4 and 5 can be closed too. Without Kerdez the row is closed at once, and Vissza and
// Kerdes are not used.
int TaskaTodoLezarasa(TDataSet* Todo, int Taska, int Tipus, bool Vissza, const QString& Kerdes, bool Kerdez)
{
    if (!TodoKeres(Todo, Taska, Tipus) || Mezo(Todo, "allapot")->AsInteger() == 3)
        return 2;
    if (Kerdez) {
        const QString kerdes =
            Kerdes.isEmpty() ? TipusKerdes(QStringLiteral("Lezárja a feladatot?"), Tipus) : CrossTrans(Kerdes);
        const int valasz = TodoLezarasDialogus(kerdes, Vissza);
        if (valasz != 1)
            return valasz;
    }
    AllapotPost(Todo, 3);
    return 1;
}

// Taking on works only from state 5 and leads to 0; taking off works from states below 3 and leads
// to 5. In other states, 3 and 4 among them, no question is asked and the result is false.
bool TaskaTodoFelvetelLevetel(int Taska, bool Fel, TDataSet* Todo, int Tipus)
{
    if (!Todo->Active() || !TodoKeres(Todo, Taska, Tipus))
        return false;
    const int allapot = Mezo(Todo, "allapot")->AsInteger();
    // Stays -1 both when the state does not allow the change and when the user says no, so one
    // test below covers the two.
    int uj = -1;
    if (Fel) {
        if (allapot == 5 && IgenNem(TipusKerdes(QStringLiteral("Felveszi a feladatot a feladatok közé?"), Tipus)))
            uj = 0;
    } else if (allapot < 3) {
        if (IgenNem(QStringLiteral("Leveszi a ") + TodoTipusNev(Tipus) + QStringLiteral("-t a feladatok közül?")))
            uj = 5;
    }
    if (uj < 0)
        return false;
    AllapotPost(Todo, uj);
    return true;
}

// Each type is one bit: adding type 3 to an empty set gives 8, and adding it again changes
// nothing. Types outside 0 to 15 are ignored because the mask has sixteen bits.
void TaskaTodoTipusHozzaadasa(TTaskaTodoTipusok& Tipusok, int Tipus)
{
    if (Tipus >= 0 && Tipus <= 15)
        Tipusok |= TTaskaTodoTipusok(1u << Tipus);
}

int TaskaTodoAllapot(int Taska, int Tipus)
{
    std::unique_ptr<TTervixQuery> q = TodoQuery(Taska, Tipus, false);
    return q->Eof() ? -1 : Mezo(q.get(), "allapot")->AsInteger();
}

int TaskaTodoAllapotTaskaszambol(const QString& Taskaszam, int Tipus)
{
    // A blank number gives the same -1 as a missing row, without a query.
    if (Taskaszam.trimmed().isEmpty())
        return -1;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select taskatodo.allapot from taskatodo inner join taska on taska.szam=taskatodo.taska"
                                " where taska.taskaszam=:taskaszam and taskatodo.tipus=:tipus")));
    q->ParamByName(QStringLiteral("taskaszam"))->SetAsString(Taskaszam.trimmed());
    q->ParamByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
    q->Open();
    return q->Eof() ? -1 : Mezo(q.get(), "allapot")->AsInteger();
}

// The short way to set a state: no event messages are sent. The condition on allapot makes a
// repeated call change nothing, and RETURNING hands back the key that the log row needs, which is
// why the update is opened like a select.
bool TaskaTodoAllapotSQL(int Taska, int Tipus, int Allapot)
{
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("update taskatodo set allapot=:allapot where taska=:taska and tipus=:tipus"
                                " and allapot <> :allapot RETURNING KOD")));
    q->ParamByName(QStringLiteral("allapot"))->SetAsInteger(Allapot);
    q->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    q->ParamByName(QStringLiteral("tipus"))->SetAsInteger(Tipus);
    q->Open();
    const int kod = q->Eof() ? 0 : Mezo(q.get(), "kod")->AsInteger();
    q->Close();
    if (kod < 1)
        return false;
    TervixCommonTools::AutologBeirasAktUser(TodoAutologTipus, kod, Allapot);
    tr.Commit();
    return true;
}

// The full way to set a state, with messages. A missing row or one already in that state returns
// false before anything is logged or sent to others, so repeating a call does not repeat its
// messages.
bool TaskaTodoAllapotBeallitasa(int Taska, int Tipus, int Allapot)
{
    Naploz(QStringLiteral("Táska TODO állapot állítása."));
    Naploz(QStringLiteral("Táska kód: ") + QString::number(Taska) + QStringLiteral(" Típus: ") +
           QString::number(Tipus));
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
    std::unique_ptr<TTervixQuery> q = TodoQuery(Taska, Tipus, true);
    if (q->Eof() || Mezo(q.get(), "allapot")->AsInteger() == Allapot)
        return false;
    Naploz(QStringLiteral("Rekord módosítás."));
    const std::optional<TDateTime> regiHatarido = DatumErtek(Mezo(q.get(), "hatarido"));
    q->Edit();
    Mezo(q.get(), "allapot")->SetAsInteger(Allapot);
    q->Post();
    Naploz(QStringLiteral(" - kész."));
    Naploz(QStringLiteral("Autolog."));
    TervixCommonTools::AutologBeirasAktUser(TodoAutologTipus, Mezo(q.get(), "kod")->AsInteger(), Allapot);

    Naploz(QStringLiteral("Táska auto üzenet."));
    TervixCommonTools::TAutoUzenetRekord r;
    // Filled once from the job bag; both message blocks below start from this record.
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, Taska);
    Naploz(QStringLiteral("Egyéb üzenetek."));
    if (Allapot == 3) {
        if (Tipus == 7)
            EsemenyKuldes(r, 204, QStringLiteral("Imprimálás rendben: ") + r.TaskaCim);
        else if (Tipus == 8)
            EsemenyKuldes(r, 206, QStringLiteral("Táska indítás engedély rendben: ") + r.TaskaCim);
        else if (Tipus == 9)
            EsemenyKuldes(r, 207, QStringLiteral("Szállítási engedély rendben: ") + r.TaskaCim);
    }
    // Only a row with a deadline can be late, and states 4 and 5 are not reported. A type 7 row
    // set to 3 after its deadline sends two events: 204 from the block above and 1117 from here.
    if (regiHatarido && Now() > *regiHatarido && Allapot <= 3) {
        const QString vege = r.TaskaCim + CR + QStringLiteral("Új állapot: ") + TodoAllapotNev(Allapot);
        if (Tipus == 7)
            EsemenyKuldes(r, 1117, QStringLiteral("Imprimálás állapot határidő után változott: ") + vege);
        else if (Tipus == 1)
            EsemenyKuldes(r, 1116, QStringLiteral("Anyagleadás állapot határidő után változott: ") + vege);
    }
    // An exception while the messages are being sent skips this commit, so the new state and its
    // log row are not committed by this call.
    tr.Commit();
    q->Close();
    Naploz(QStringLiteral("Táska TODO állapot állítás vége."));
    return true;
}

}  // namespace TodoLezaras
