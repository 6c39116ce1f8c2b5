/*
 * Switches dispatch instructions between ready and not ready to ship, and keeps the pallet states
 * that can trigger the switch. A pallet state stored by SetPalettaAllapot may lead to
 * DiszpoSzallithatosagEllenorzes, which compares the palletised quantity with the ordered one and
 * calls DiszpoSzallithatoValtas in the name of the system. That call flips the flag, logs it and
 * queues the messages in one transaction, then moves the job bag's state after the commit. The
 * remaining functions reopen an instruction for a further quantity, lock pallets, and compute the
 * unit weight and the message template.
 */
#include "dispatch/instructions/diszpoallapot.h"

#include "dispatch/notes/szallitdata.h"
#include "dispatch/instructions/tobbletpld.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/kxsimpletranstools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/kephtml.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace DiszpoAllapot {

namespace {

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

using TervixRovid::Tr;
using TervixRovid::CR;

// The statement must contain the :kod parameter. It may also be an update with a returning clause,
// as in DiszpoSzallithatoValtas; Open then carries out the change and the result holds the changed
// row.
std::unique_ptr<TTervixQuery> Sor(const QString& Sql, int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q->Open();
    return q;
}

using TervixRovid::S;
int I(TDataSet* D, const char* Mezo) { return D->FieldByName(QString::fromLatin1(Mezo))->AsInteger(); }
double F(TDataSet* D, const char* Mezo) { return D->FieldByName(QString::fromLatin1(Mezo))->AsFloat(); }

// A switch made by the system has nobody to answer a dialog, so its errors go to the log.
void Uzenet(const QString& Szoveg, bool Rendszer)
{
    if (Rendszer)
        NaplozHiba(Szoveg);
    else
        frmTervixMsgDialog::TervixShowMessage(Szoveg);
}

// The messages of an ordinary instruction that became ready to ship, queued
// inside the caller's transaction.
void SzallithatoUzenetek(TDataSet* D)
{
    const int taska = I(D, "taskaszam");
    // When the job bag does not exist, its title stays empty and the permit below counts as 0; the
    // messages are still sent.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(taska, true);
    const QString taskaSor = t->Letezik() ? t->daTaskaszamPartnerCim() : QString();
    QString m = Tr("Táska") + L(": ") + taskaSor + CR + Tr("Szállítási cím") + L(": ") + S(D, "isz") + L(" ") +
                S(D, "varos") + L(", ") + S(D, "utca") + CR + Tr("Határidő") + L(": ") +
                (D->FieldByName(QStringLiteral("datum"))->IsNull()
                     ? QString()
                     : DateTimeToStr(D->FieldByName(QStringLiteral("datum"))->AsDateTime())) +
                CR + Tr("Típus") + L(": ") + TervixDiszpoData::DiszpoTipusNev(I(D, "tipus"));
    // Stays empty unless the instruction points to an article line that is found. The trimmed call
    // below then removes the space left after the title.
    QString a;
    // The job-bag article lines are a table of their own installations.
    if (I(D, "taskacikk") > 0 && TervixQuery::TableExists(QStringLiteral("taskacikkek"))) {
        auto c = Sor(QStringLiteral("select cikkszam, nev from taskacikkek where kod = :kod"), I(D, "taskacikk"));
        if (!c->Eof())
            a = Tr("Cikk") + L(": ") + S(c.get(), "cikkszam") + L(" - ") + S(c.get(), "nev");
    }
    m += CR + CR + a;
    TervixCommonTools::TAutoUzenetRekord r;
    GuiDatamodule::AutoUzenetRekordTaskakodbol(r, taska);
    r.TaskaCim = L("T:") + (taskaSor + L(" ") + a).trimmed();
    const int engedely = t->Letezik() ? t->daEngedely() : 0;
    const bool sajat = D->FieldByName(QStringLiteral("sajat"))->AsBoolean();
    const int tipus = I(D, "tipus");

    r.Esemeny = 13;
    r.Relacio = L("<=");
    r.Feltetel = engedely;
    r.Uzenetszoveg = Tr("A diszpo sor szállítható") + L(": ") + CR + m + CR + Tr("Irány") + L(": ") + S(D, "ki") + CR +
                     Tr("Szállít") + L(": ") + (sajat ? Tr("nyomda") : Tr("megrendelő")) + CR + CR + Tr("Engedély") +
                     L(" = ") + dmKonstansok::EngedelyNev(engedely);
    KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
    // The same record is reused for all messages, so the order matters: the first is sent with the
    // permit and "<=", the later ones with 0 and "=".
    r.Feltetel = 0;
    r.Relacio = L("=");
    // The later messages depend on the row. A type 1 instruction with sajat false and permit 2
    // sends events 13, 20 and 402; a type 3 one with sajat true sends 13 and 403.
    if (sajat) {
        r.Esemeny = 403;
        r.Uzenetszoveg = Tr("A diszpo sor szállítható") + L(": ") + CR + m;
        KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
    }
    if (tipus < 3 && !sajat) {
        r.Esemeny = 20;
        r.Uzenetszoveg = Tr("A diszpo sor szállítható") + L(": ") + CR + m;
        // An empty result means there is no HTML template; the message then goes out with the HTML
        // flag off and only its plain text.
        QString h = TervixCommonTools::AutoUzenetHTML(r);
        if (!h.isEmpty())
            h = DiszpoSablonKitoltes(D, h);
        KommunikacioSzolgaltatas::AutoUzenetKuldes(r, h, !h.isEmpty());
    }
    if (tipus < 3 && engedely > 0) {
        r.Esemeny = 402;
        r.Uzenetszoveg = Tr("ENGEDÉLYKÖTELES diszpo sor szállítható lett") + L(": ") + CR + m + CR + Tr("Engedély") +
                         L(": ") + dmKonstansok::EngedelyNev(engedely);
        KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
    }
}

}  // namespace

// The palletised quantity of an instruction, 0 when it has no matching pallet.
// DiszpoSzallithatosagEllenorzes uses the same two expressions with a state condition added, so
// the two sums stay comparable.
double Raklapozott(int Diszpo)
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select coalesce(sum(%1), 0) from palettak p where p.diszpokod = $1 and %2")
                         .arg(QLatin1String(RaklaponSQL),
                              QLatin1String(RaklapozottFeltetel)),  // sql-from-code: the fixed pallet expressions
                     {Diszpo})
        .toDouble();
}

// Flips the flag in either direction. True means that the flip was committed, not that the
// instruction is now ready. With Rendszer set there is no permission check and no surplus dialog.
bool DiszpoSzallithatoValtas(int Diszpo, bool Rendszer)
{
    if (!Rendszer && !TervixCommonTools::IsKliseProgram() && !TervixJogok::VanJogosultsag(1721)) {
        frmTervixMsgDialog::TervixShowMessage(L("Nincs jogosultsága diszpó sort szállíthatóra állítani!"));
        return false;
    }
    // Read before the transaction because the surplus dialog needs the job bag and the type, and
    // no row should stay locked while the user answers it.
    auto elso = Sor(QStringLiteral("select adattipus, tipus, taskaszam from szallit where kod = :kod"), Diszpo);
    if (elso->Eof()) {
        Uzenet(L("A diszpo sor nem található!"), Rendszer);
        return false;
    }
    // Only rows with adattipus 0 get the surplus check, the messages and the job bag state; for
    // the others the flag is flipped and logged.
    const bool rendes = I(elso.get(), "adattipus") == 0;
    // The surplus dialog is the user's: a switch made by the system asks nothing.
    if (rendes && !Rendszer && TervixCommonTools::Nyomda.TobbletKezeles)
        TobbletPld::TobbletEllenorzes(I(elso.get(), "taskaszam"), I(elso.get(), "tipus"));
    bool most = false;
    int tipus = 0, taska = 0;
    {
        const TervixRovid::THomokora homokora;
        TPgTransaction tr(GlobalPgConnection.data());
        // Relative: a switch made meanwhile by another workstation is not undone.
        auto d = Sor(QStringLiteral("update szallit set szallithato = not szallithato where kod = :kod returning *"),
                     Diszpo);
        // The row can have been deleted since the first read.
        if (d->Eof()) {
            Uzenet(L("A diszpo sor nem található!"), Rendszer);
            return false;
        }
        // The returned row holds the values after the update, so this is the new state. The
        // messages below read the same row and need no second query.
        most = d->FieldByName(QStringLiteral("szallithato"))->AsBoolean();
        tipus = I(d.get(), "tipus");
        taska = I(d.get(), "taskaszam");
        // Logged and queued before the commit, so that a failure in either also takes back the
        // flip.
        TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::DiszpoSzallithato, Diszpo, most ? 1 : 0);
        if (rendes && most)
            SzallithatoUzenetek(d.get());
        tr.Commit();
    }
    // Done after the commit and only when the flag was turned on; turning it off leaves the job
    // bag's state as it is.
    if (rendes && most && tipus < 3 && taska > 0 && !GuiAdatmodul.isNull())
        GuiAdatmodul->TaskaAllapotAllitas(taska, TervixCommonTools::Nyomda.SzallithatoAllapot, true, !Rendszer);
    return true;
}

void DiszpoUjraSzallithatoMennyiseg(TPgTransaction& Tr, int Diszpo, double Mennyiseg)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    // A missing row gives -1, while an empty quantity counts as 0, so the two can be told apart.
    // The row lock keeps the quantity from changing between the check and the update.
    const QVariant pld = tr.Connection()->QueryValue(
        QStringLiteral("select coalesce((select coalesce(pld, 0) from szallit where kod = $1 for update), -1)"), {Diszpo});
    if (pld.toDouble() < 0)
        throw Exception(L("A diszpo sor nem található!"));
    // The limits are checked again here although the dialog has them, because the quantity may
    // have changed since it was shown.
    if (Mennyiseg < 0 || Mennyiseg > std::max(pld.toDouble(), 0.0))
        throw Exception(L("Az újra szállítható mennyiség 0 és ") + TervixUtils::EzresTagoltEgesz(pld.toDouble()) +
                        L(" között lehet!"));
    // The done quantity is set so that exactly Mennyiseg remains: with pld 1000 and 300 to ship
    // again, okdb becomes 700. The earlier okdb does not count.
    tr.Connection()->ExecSQL(QStringLiteral("update szallit set okdb = coalesce(pld, 0) - $2, ok = false where kod = $1"),
                             {Diszpo, Mennyiseg});
    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::Diszpo, Diszpo, SzallitAutolog::DiszpoUjranyitva);
}

bool DiszpoUjraSzallithato(int Diszpo)
{
    auto d = Sor(QStringLiteral("select coalesce(pld, 0) as pld from szallit where kod = :kod"), Diszpo);
    if (d->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(L("A diszpo sor nem található!"));
        return false;
    }
    const double pld = F(d.get(), "pld");
    // Whole pieces only: a quantity of 250.7 offers 250, both as the starting value and as the
    // upper limit.
    int q = static_cast<int>(pld);
    // Below one piece only 0 keeps okdb between 0 and the quantity.
    const bool ok = pld >= 1 ? frmGetValue::GetIntegerValue(L("Újra szállítható"), L("Újra szállítható mennyiség: "), q, false, 0,
                                                static_cast<int>(pld))
                             : frmGetValue::GetIntegerValue(L("Újra szállítható"), L("Újra szállítható mennyiség: "), q, true, 0, 0);
    Naploz(L("Ok: ") + (ok ? L("Igen") : L("Nem")));
    if (!ok)
        return false;
    // Opened after the dialog has closed, so that no lock is held while the user types.
    TPgTransaction tr(GlobalPgConnection.data());
    DiszpoUjraSzallithatoMennyiseg(tr, Diszpo, q);
    tr.Commit();
    return true;
}

void PalettaZarolasValtas(int Paletta)
{
    if (Paletta == 0)
        return;
    TPgTransaction tr(GlobalPgConnection.data());
    // Status 20 becomes 1, and any other status, null included, becomes 20. Unlocking therefore
    // gives 1 whatever the status was before locking. The outer select turns a missing pallet into
    // 0, which is not logged.
    const QVariant s = tr.Connection()->QueryValue(
        QStringLiteral("with u as (update palettak set statusz = case when statusz = 20 then 1 else 20 end where kod = $1"
                       " returning statusz) select coalesce((select statusz from u), 0)"),
        {Paletta});
    if (s.toInt() > 0)
        TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::PalettaStatusz, Paletta, s.toInt());
    tr.Commit();
}

// Makes an instruction ready once its pallets in the configured state cover its quantity; true
// when it was switched.
bool DiszpoSzallithatosagEllenorzes(int Diszpo)
{
    const int allapot = TervixCommonTools::Nyomda.PalettaSzallithato;
    auto d = Sor(QStringLiteral("select szallithato, coalesce(pld, 0) as pld from szallit where kod = :kod"), Diszpo);
    // An instruction already ready must stop here, because DiszpoSzallithatoValtas flips the flag
    // and would turn it off again.
    if (d->Eof() || d->FieldByName(QStringLiteral("szallithato"))->AsBoolean())
        return false;
    // The pallets that count are those of the palletised quantity: no surplus
    // and no locked pallet makes an instruction ready.
    const double osszes =
        GlobalPgConnection
            ->QueryValue(QStringLiteral("select coalesce(sum(%1), 0) from palettak p where p.diszpokod = $1 and"
                                        " %2 and p.allapot = $2")
                             .arg(QLatin1String(RaklaponSQL),
                                  QLatin1String(RaklapozottFeltetel)),  // sql-from-code: the fixed pallet expressions
                         {Diszpo, allapot})
            .toDouble();
    // With a quantity of 1000, pallets of 600 and 300 give 900 and nothing happens; a further 100
    // reaches the limit and switches. A quantity of 0 or null is already met by a sum of 0.
    if (osszes < F(d.get(), "pld"))
        return false;
    return DiszpoSzallithatoValtas(Diszpo, true);
}

// Returns the pallet's instruction, 0 when it belongs to none, or -1 when nothing was changed. It
// joins the caller's transaction, so the caller has to commit its own as well.
int SetPalettaAllapot(TPgTransaction& Tr, int Paletta, int Allapot)
{
    TPgTransaction tr(Tr, TPgNesting::Join);
    // "is distinct from" also lets a null state be replaced, which a plain "<>" would not. A
    // pallet already in the wanted state is not updated and gives -1, just like a missing one.
    const QVariant d = tr.Connection()->QueryValue(
        QStringLiteral("with u as (update palettak set allapot = $2 where kod = $1 and allapot is distinct from"
                       " $2 returning diszpokod) select coalesce((select coalesce(diszpokod, 0) from u), -1)"),
        {Paletta, Allapot});
    if (d.toInt() < 0) {
        NaplozHiba(L("  Sikertelen állapot állítás"));
        return -1;
    }
    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::PalettaAllapot, Paletta, Allapot);
    tr.Commit();
    return d.toInt();
}

// The form for callers without a transaction. Errors of type Exception are logged and not passed
// on, so the caller does not learn whether the state was stored.
void SetPalettaAllapot(int Paletta, int Allapot)
{
    TervixNaplo::NaplozFmt(L("SetPalettaAllapot(kod, allapot): %d, %d"), {Paletta, Allapot});
    try {
        int diszpo = 0;
        {
            TPgTransaction tr(GlobalPgConnection.data());
            diszpo = SetPalettaAllapot(tr, Paletta, Allapot);
            // Nothing changed, so the readiness of the instruction need not be checked again.
            if (diszpo < 0)
                return;
            tr.Commit();
        }
        // Runs after the commit, so an error in the check leaves the new pallet state stored. A
        // setting of 0 switches the automatic check off, even for a pallet set to state 0.
        const int kesz = TervixCommonTools::Nyomda.PalettaSzallithato;
        if (kesz > 0 && kesz == Allapot && diszpo > 0)
            DiszpoSzallithatosagEllenorzes(diszpo);
    } catch (const Exception& E) {
        NaplozHiba(L("SetPalettaAllapot: ") + E.Message());
    }
}

// An instruction's own weight wins over the computed one. Otherwise the job bag's weight is used
// when positive, or else MunkaSuly, divided by the number of copies; 0 copies give 0 instead of a
// division by zero.
double DiszpoEgysegsuly(double MunkaPld, double MunkaSuly, double TaskaSuly, double DiszpoSuly)
{
    if (DiszpoSuly != 0)
        return DiszpoSuly;
    if (MunkaPld == 0)
        return 0;
    const double x = TaskaSuly > 0 ? TaskaSuly : MunkaSuly;
    // Cuts to three decimals without rounding up: a weight of 12.5 for 3000 copies gives 4166.67
    // before the cut, then 4166, so 4.166.
    return TervixUtils::BiztonsagosTrunc(x * 1000 / MunkaPld * 1000) / 1000.0;
}

QString DiszpoSablonKitoltes(TDataSet* R, const QString& Sablon)
{
    // A field that the dataset lacks or that is null counts as 0, so rows of different queries can
    // fill the template.
    auto szam = [R](const char* m) {
        TField* f = R->FindField(QString::fromLatin1(m));
        return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
    };
    // More done than ordered leaves 0, not a negative quantity.
    const double hatra = std::max(szam("pld") - szam("okdb"), 0.0);
    const double raklapon = szam("koteg") * szam("alap") * szam("raklapsor");
    // Started pallets count as whole: 50 * 4 * 10 is 2000 per pallet, so 5000 left need 3. A
    // missing factor makes the product 0, which is caught before the division. The small
    // subtraction keeps a floating-point excess such as 3.0000000001 from becoming 4.
    const double raklap = raklapon < 1 ? 0.0 : std::ceil(hatra / raklapon - 1e-9);
    QString qr;
    QString azo;
    // If no identifier can be made, qr stays empty and its placeholder is simply removed from the
    // text.
    if (kephtml::HexAzonositoOsszeggel(TervixCommonTools::Nyomda.kod, 2, static_cast<int>(szam("kod")), azo))
        qr = kephtml::QRKodHTMLKep(azo, 200, 200);
    QString r = Sablon;
    // Placeholders are matched in any letter case and at each occurrence; other text in braces
    // stays untouched.
    r.replace(QRegularExpression(QStringLiteral("\\{mennyiseg\\}"), QRegularExpression::CaseInsensitiveOption),
              TervixUtils::EzresTagoltEgesz(hatra));
    r.replace(QRegularExpression(QStringLiteral("\\{raklapszam\\}"), QRegularExpression::CaseInsensitiveOption),
              TervixUtils::EzresTagoltEgesz(raklap));
    r.replace(QRegularExpression(QStringLiteral("\\{qr\\}"), QRegularExpression::CaseInsensitiveOption), qr);
    return r;
}

}  // namespace DiszpoAllapot
