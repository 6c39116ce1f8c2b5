/*
 * Creates quote versions, reads quantity lists for copies and moves versions through their states.
 * The state functions work on the current row of the dataset they are given, and the actual write
 * goes through AllapotIras, which posts the row and logs the new state in one transaction. The
 * bulk functions ask first and then share Mindet, which joins those writes into a single
 * transaction. The bool reference parameters are only ever raised to true, so the caller must set
 * their starting value.
 */
#include "quotes/ajanlatverziok.h"

#include "communication/messages/tervixajanlatdata.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "framework/frmtervixmsgdialog.h"

#include <memory>

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace AjanlatVerziok {

namespace {

using TervixRovid::Fd;

using TervixRovid::VanSor;

}  // namespace

QString MennyisegEgyseg(int Tipus, const TNyomdaProfil& Profil)
{
    switch (Tipus) {
    case 0: return QStringLiteral("m");
    case 1: return Profil.DarabEgysegDb() ? QStringLiteral("db") : QStringLiteral("pld");
    case 2: return QStringLiteral("kg");
    case 3: return QStringLiteral("m2");
    default: return QString();
    }
}

// An unknown MeTipus gives an empty unit, and the trim then removes the blank left after the
// number.
QString PldCim(double Pld, int MeTipus, const TNyomdaProfil& Profil)
{
    return (FormatFloat(QStringLiteral("# ### ###"), Pld) + QLatin1Char(' ') + MennyisegEgyseg(MeTipus, Profil))
        .trimmed();
}

// Reads numbers from left to right, taking one character after each as its separator. "1000, 2000
// 3000" gives 1000, 2000 and 3000, while "1000,,2000" gives 1000 alone. The list can be empty
// although Tobbes is true, for example when the text starts with a letter.
QList<int> PldLista(const QString& Szoveg, const QString& SajatPld, bool* Tobbes)
{
    QList<int> lista;
    const bool tobbes =
        !TervixUtils::CsakSzamjegyek(Szoveg, QString(), 0).isEmpty() && Szoveg.trimmed() != SajatPld.trimmed();
    if (Tobbes)
        *Tobbes = tobbes;
    if (!tobbes)
        return lista;
    // The added comma gives the last number a separator too; without it the end check below would
    // drop that number.
    QString s = Szoveg.trimmed() + QLatin1Char(',');
    while (!s.isEmpty()) {
        qint64 szam = 0;
        int i = 0;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            szam = szam * 10 + (s[i].unicode() - '0');
            // Stopping here keeps the value within int for the cast below; the numbers read so far
            // are still returned.
            if (szam > 2000000000)
                return lista;
            ++i;
        }
        if (i >= s.size() || szam < 1)
            break;
        lista << int(szam);
        s = s.mid(i + 1).trimmed();
    }
    return lista;
}

// The lock is tested before the count, so a closed last version reports the lock. An empty dataset
// gives the empty text as well.
QString TorlesTiltas(TDataSet* Verziok)
{
    if (!VanSor(Verziok))
        return QString();
    if (Fd(Verziok, "lezart")->AsBoolean())
        return QStringLiteral("Lezárt verzió, nem törölhető!");
    if (Verziok->RecordCount() <= 1)
        return QStringLiteral("Utolsó verzió, nem törölhető!");
    return QString();
}

int UjVerzio(int AjanlatSzam, int Partner, int Kateg, const QString& Cim)
{
    TPgTransaction tr(GlobalPgConnection);
    const int verzio = TervixAjanlatData::KovetkezoVerzioFoglalas(AjanlatSzam);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where false"), true,
                                                      QStringLiteral("kod"), QStringLiteral("munka_kod_seq")));
    q->SetUpdatingTable(QStringLiteral("munka"));
    q->Open();
    q->Append();
    Fd(q.get(), "ajanlat")->SetAsInteger(AjanlatSzam);
    Fd(q.get(), "taska")->SetAsInteger(-1);
    Fd(q.get(), "verzio")->SetAsInteger(verzio);
    Fd(q.get(), "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    Fd(q.get(), "cim")->SetAsString(Cim);
    // SetMunkaParams posts the row.
    GetGyekData()->SetMunkaParams(q.get(), Partner, Kateg, false, Cim);
    // The key is read only after the row is posted, because the automatic costs are attached to a
    // stored version.
    const int kod = Fd(q.get(), "kod")->AsInteger();
    GetGyekData()->AddMunkaAutoKtg(kod);
    tr.Commit();
    return kod;
}

void AllapotIras(TDataSet* Verziok, int Allapot)
{
    TPgTransaction tr(GlobalPgConnection);
    AllapotIras(tr, Verziok, Allapot);
    tr.Commit();
}

void AllapotIras(TPgTransaction& Tr, TDataSet* Verziok, int Allapot)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    // LezarasValtas arrives with the row already in edit and lezart changed; keeping that edit
    // lets one Post write both fields.
    if (Verziok->State() != dsEdit)
        Verziok->Edit();
    Fd(Verziok, "allapot")->SetAsInteger(Allapot);
    Verziok->Post();
    TervixCommonTools::AutologBeirasAktUser(AutologVerzio, Fd(Verziok, "kod")->AsInteger(), Allapot);
    tr.Commit();
}

// The result tells whether a state was written, so withdrawing a version returns true as well but
// leaves Atadva alone.
bool Atadas(TDataSet* Verziok, bool& Atadva)
{
    if (!VanSor(Verziok))
        return false;
    if (Fd(Verziok, "lezart")->AsBoolean()) {
        TervixShowMessage(QStringLiteral("Lezárt verzió"));
        return false;
    }
    switch (Fd(Verziok, "allapot")->AsInteger()) {
    case AllapotFolyamatban:
        AllapotIras(Verziok, AllapotAtadva);
        Atadva = true;
        return true;
    case AllapotAtadva:
        if (!TervixQuestion(QStringLiteral("Visszavonja a verziót?")))
            return false;
        AllapotIras(Verziok, AllapotFolyamatban);
        return true;
    default:
        return false;
    }
}

bool Jovahagyas(TDataSet* Verziok, bool& Jovahagyva)
{
    if (!VanSor(Verziok))
        return false;
    if (Fd(Verziok, "lezart")->AsBoolean()) {
        TervixShowMessage(QStringLiteral("Lezárt verzió"));
        return false;
    }
    AllapotIras(Verziok, AllapotJovahagyva);
    Jovahagyva = true;
    return true;
}

namespace {

// Moves each open version in state Regi to Uj and returns how many changed. With states 0, 0
// (closed) and 1, a run from 0 to 1 changes just the first and returns 1. Jelzo stays as it was
// when nothing matches.
int Mindet(TDataSet* Verziok, int Regi, int Uj, bool& Jelzo)
{
    if (!VanSor(Verziok))
        return 0;
    int db = 0;
    const int kod = Fd(Verziok, "kod")->AsInteger();
    TPgTransaction tr(GlobalPgConnection);
    const TDisableControls tiltas(Verziok);
    for (Verziok->First(); !Verziok->Eof(); Verziok->Next()) {
        if (Fd(Verziok, "allapot")->AsInteger() != Regi || Fd(Verziok, "lezart")->AsBoolean())
            continue;
        AllapotIras(tr, Verziok, Uj);
        Jelzo = true;
        ++db;
    }
    tr.Commit();
    // The loop ends behind the last row, so the version that was current before is looked up again
    // by its key.
    Verziok->Locate(QStringLiteral("kod"), kod);
    return db;
}

}  // namespace

int MindetAtad(TDataSet* Verziok, bool& Atadva)
{
    if (!TervixQuestion(QStringLiteral("Valóban átadja az összes verziót?")))
        return 0;
    return Mindet(Verziok, AllapotFolyamatban, AllapotAtadva, Atadva);
}

int MindetJovahagy(TDataSet* Verziok, bool& Jovahagyva)
{
    if (!TervixQuestion(QStringLiteral("Valóban jóváhagyja az összes verziót?")))
        return 0;
    return Mindet(Verziok, AllapotAtadva, AllapotJovahagyva, Jovahagyva);
}

void LezarasValtas(TDataSet* Verziok)
{
    if (!VanSor(Verziok))
        return;
    TPgTransaction tr(GlobalPgConnection);
    Verziok->Edit();
    Fd(Verziok, "lezart")->SetAsBoolean(!Fd(Verziok, "lezart")->AsBoolean());
    // AllapotIras posts the pending lezart change together with the state; the other branch has to
    // post it itself.
    if (Fd(Verziok, "allapot")->AsInteger() != AllapotJovahagyva)
        AllapotIras(tr, Verziok, AllapotJovahagyva);
    else
        Verziok->Post();
    tr.Commit();
}

}  // namespace AjanlatVerziok
