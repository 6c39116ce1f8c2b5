/*
 * Sends outgoing invoices to the portal as e-invoices and takes back the signed PDF and the news
 * of downloads. ESzamlaBekuldes checks the invoice, stores the unsigned image and hands over to
 * QW_ESzamla_Feltoltes, which sends the partner, then the invoice, and saves the answer. Two
 * stored values steer the flow: allapot in szamfo, and feltoltes_kezdete in szamfopdf, which marks
 * an upload with an open outcome and stops a resend without confirmation.
 * ESzamlaAllapotokFrissitese settles that mark when the portal reports a download. IsmeteltFeladas
 * runs the same sending for a list of invoices.
 */
#include "portal/qw_eszamla.h"

#include "base/kxhtmltools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "invoicing/data/szdata.h"
#include "invoicing/output/eszamlaelado.h"
#include "invoicing/output/sajatszamlaxml.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "invoicing/registers/tvpx_fajl_letolto.h"
#include "platform/core/boundedread.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/fmtbcd.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "portal/qw_altalanos_ifacev1.h"
#include "portal/qw_hivaskezelo.h"
#include "portal/qw_urltipusok.h"
#include "ui/frmgetvalue.h"
#include "ui/progress_modal.h"

#include <QBuffer>
#include <QFile>
#include <QVariant>

#include <memory>

namespace qw_eszamla {

namespace {

using TervixRovid::Nyit;

using TervixRovid::CR;

// Gives a connected default connection or throws, so callers use the pointer without a check. They
// do not own it.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c || !c->Connected())
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

QString Ido() { return DateTimeToStr(Now()); }

// Log of the upload in progress, at file scope because the interface writes to it through a plain
// function. ESzamlaFeltoltese empties it on entry and on leaving, so it serves one upload at a
// time.
QString FeltoltesNaplo;

void FeltoltesNaploSor(const QString& s) { FeltoltesNaplo += CR + s; }

void Lepes(QString& Naplo, const QString& s) { Naplo += CR + Ido() + QStringLiteral("> ") + s; }

void Szakasz(QString& Naplo, const QString& s) { Naplo += CR + Ido() + QStringLiteral("> ") + s + CR + QString(80, u'*'); }

// The upload has no known outcome: the portal may hold the invoice.
bool Kiserletben(int Kod)
{
    // Counts rows with a set mark, so a missing szamfopdf row and a null mark both give false.
    return Kapcsolat()->QueryValue(QStringLiteral("select count(*) from szamfopdf where kod = $1 and"
                                                  " feltoltes_kezdete is not null"),
                                   {Kod})
               .toInt()
           > 0;
}

}  // namespace

bool ESzamlazasBekapcsolva() { return szamlanyomtatas::ESzamlazasBekapcsolva(); }

// With e-invoicing switched off the flag does not count. Switched on, an e-invoice starts as
// AllapotVarakozo, the state the strict check requires for sending.
int ESzamlaKezdoAllapot(bool ESzamla)
{
    if (!ESzamlazasBekapcsolva())
        return AllapotAlap;
    return ESzamla ? AllapotVarakozo : AllapotNyomtatott;
}

// The field is read last, once the data set is known to exist, to be open and to have a row;
// otherwise the answer is false without an exception.
bool IsESzamla(bool Flag, TDataSet* Fej)
{
    return Flag && ESzamlazasBekapcsolva() && Fej != nullptr && Fej->Active() && !Fej->IsEmpty()
           && Fej->FieldByName(QStringLiteral("eszamla"))->AsBoolean();
}

bool IsESzamlaKod(int Kod) { return szamlanyomtatas::IsESzamlaKod(Kod); }

void AlcegKodEllenorzes(int CegIndex)
{
    if (CegIndex < 1)
        throw Exception(QStringLiteral("Érvénytelen nyomda alcég kód (%1)!").arg(CegIndex));
}

// Without Szigoru it returns true or false and looks at the eszamla flag, not at the state. With
// Szigoru it returns true or throws the reason, so callers can ignore the result; the sub-company
// code is then checked too, and AllapotVarakozo is the one state that passes.
bool ESzamlaFeltolthetoEllenorzes(TDataSet* Fej, bool Szigoru)
{
    if (!Szigoru)
        return Fej && !Fej->IsEmpty() && Fej->FieldByName(QStringLiteral("eszamla"))->AsBoolean();
    if (!Fej || Fej->IsEmpty())
        throw Exception(QStringLiteral("Érvénytelen számla fej adathalmaz!"));
    AlcegKodEllenorzes(Fej->FieldByName(QStringLiteral("cegkod"))->AsInteger());
    if (!Fej->FieldByName(QStringLiteral("eszamla"))->AsBoolean())
        throw Exception(QStringLiteral("Ez nem e-számla!"));
    const int allapot = Fej->FieldByName(QStringLiteral("allapot"))->AsInteger();
    if (allapot == AllapotAlap)
        throw Exception(QStringLiteral("A számla alapállapotban van (nem e-számla)!"));
    if (allapot != AllapotVarakozo)
        throw Exception(QStringLiteral("Az e-számla már fel lett töltve, vagy nem e-számla!"));
    return true;
}

// Both the head and the lines must have rows. The outputs are set to null first and filled at the
// very end, so after an exception the caller holds no half result.
void SzamlaFejEsTetelekMegnyitasa(int Kod, QObject* Owner, TDataSet*& Fej, TDataSet*& Tetelek)
{
    Fej = nullptr;
    Tetelek = nullptr;
    std::unique_ptr<TDataSet> f(Nyit(nullptr, QStringLiteral("select * from szamfo where kod = :kod"), Kod));
    if (f->IsEmpty())
        throw Exception(QStringLiteral("A számla (kód: %1) nem található!").arg(Kod));
    std::unique_ptr<TDataSet> t(
        Nyit(nullptr, QStringLiteral("select * from szamal where kod = :kod order by id"), Kod));
    if (t->IsEmpty())
        throw Exception(QStringLiteral("A számlának nincsenek tételei!"));
    // Until here the unique_ptrs free the data sets on a throw. From here Owner frees them, so Fej
    // and Tetelek are valid as long as Owner lives; with a null Owner the caller has to delete
    // them.
    f->setParent(Owner);
    t->setParent(Owner);
    Fej = f.release();
    Tetelek = t.release();
}

// Returns the partner's stored billing address if there is one, otherwise asks through Cimzett.
// Cancelling throws; without a Cimzett the address stays empty. Kotelezo governs an address
// obtained by asking: it must then be filled and well formed.
QString SzamlaEmailCim(int Partner, const TCimzettProc& Cimzett, bool Kotelezo)
{
    TPgConnection* c = Kapcsolat();
    if (c->QueryValue(QStringLiteral("select count(*) from partner where code = $1"), {Partner}).toInt() == 0)
        throw Exception(QStringLiteral("Nincs ilyen partner (kód: %1)!").arg(Partner));
    QString cim =
        c->QueryValue(QStringLiteral("select coalesce(szamlaemail, '') from partner where code = $1"), {Partner})
            .toString()
            .trimmed();
    if (!cim.isEmpty())
        return cim;
    if (Cimzett && !Cimzett(Partner, cim))
        throw Exception(QStringLiteral("Felhasználói megszakítás!"));
    cim = cim.trimmed();
    if (Kotelezo) {
        if (cim.isEmpty())
            throw Exception(QStringLiteral("A partnerhez tartozó email cím üres!"));
        if (!kxhtmltools::IsValidEMail(cim))
            throw Exception(QStringLiteral("A partnerhez tartozó email cím (\"%1\") érvénytelen!").arg(cim));
    }
    if (!cim.isEmpty()
        && frmTervixMsgDialog::TervixQuestion(QStringLiteral("El is tárolható a partnerhez, mint számlázási e-mail cím?")))
        c->ExecSQL(QStringLiteral("update partner set szamlaemail = $1 where code = $2"), {cim, Partner});
    return cim;
}

// An attachment goes whole, in Base64, into the upload's request.
constexpr qint64 CMellekletHatar = 64LL * 1024 * 1024;

// Builds the upload record from the current row of Fej, which must be open on the invoice. XML,
// PDF and local attachments travel as Base64 text inside the record, and delivery note links as
// URLs.
TQWKiSzamlaAPEHFeltoltesRekord SzamlaFeltoltesRekordKitoltese(TDataSet* Fej, const QString& Orszag,
                                                               const QString& Email, const QStringList& Mellekletek,
                                                               const QByteArray& XML, const QByteArray& PDF)
{
    auto mezo = [Fej](const char* n) { return Fej->FieldByName(QString::fromLatin1(n)); };
    TQWKiSzamlaAPEHFeltoltesRekord r;
    r.Szamla_Kod = mezo("kod")->AsInteger();
    r.Partner_Kod = mezo("partner")->AsInteger();
    r.Sorszam = mezo("szamlaszam")->AsString();
    r.Kelt = mezo("kelt")->AsDateTime();
    r.Fizetesi_Hatarido = mezo("fizetes")->AsDateTime();
    // Net and tax are added as decimals and converted once. As doubles, 0.1 + 0.2 would give
    // 0.30000000000000004; the decimal sum is exactly 0.3 before the conversion.
    r.BruttoDEV = (mezo("dnetto")->AsBCD() + mezo("dafa")->AsBCD()).ToDouble();
    r.FizetveDEV = mezo("dfizetett")->AsBCD().ToDouble();
    r.DevizaNem = mezo("dev")->AsString();
    const int ceg = mezo("cegkod")->AsInteger();
    AlcegKodEllenorzes(ceg);
    TTervixESzamlaEladoParameterObj elado;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(ceg, elado);
    r.Nyomda_Alceg_Adatok2 = {ceg, elado.CegNev};
    r.PDFSzamlaKepAsBase64 = QString::fromLatin1(PDF.toBase64());
    r.APEHXMLAsBase64 = QString::fromLatin1(XML.toBase64());
    for (const QString& m : Mellekletek) {
        if (TVPX_Fajl_Letolto::QWSzallitoLink(m)) {
            r.SzallitoLevelURLTomb << m;
            continue;
        }
        QFile f(m);
        // One unreadable attachment stops the upload, so the invoice does not go out without it.
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("A melléklet nem olvasható: %1 (%2)").arg(m, f.errorString()));
        // The limit holds for each file, not for their sum. Base64 turns 3 bytes into 4
        // characters, so a file of the full 67108864 bytes becomes 89478488 characters.
        r.MellekletBase64Tomb << QString::fromLatin1(ReadAllWithin(f, CMellekletHatar).toBase64());
    }
    // The head keeps the street address in cim.
    r.SzamlaCimzett = {mezo("nev")->AsString(), mezo("isz")->AsString(), mezo("varos")->AsString(),
                       mezo("cim")->AsString(), Orszag, Email, QString()};
    return r;
}

// Reports failures through the result: Ok is true when Hiba is empty, and Ismeretlen says that the
// portal may hold the invoice although Hiba is set. Storing AlairtPDF and URL is up to the caller.
TFeltoltesEredmeny ESzamlaFeltoltese(int Nyomda, TDataSet* Fej, const QString& Orszag, const QStringList& Mellekletek,
                                     const QByteArray& XML, const QByteArray& PDF, const QString& Email)
{
    TFeltoltesEredmeny e;
    FeltoltesNaplo.clear();
    try {
        ESzamlaFeltolthetoEllenorzes(Fej, true);
        FeltoltesNaploSor(Ido() + QStringLiteral("> Számla feltöltés rekord beállítása."));
        const TQWKiSzamlaAPEHFeltoltesRekord r =
            SzamlaFeltoltesRekordKitoltese(Fej, Orszag, Email, Mellekletek, XML, PDF);
        TQWAltalanosIFace_V1_Object o;
        FeltoltesNaplo.clear();
        o.Altalanos_Inicializalas(FeltoltesNaploSor);
        bool vanFigyelmeztetes = false;
        QString figyelmeztetes, pdf64;
        if (!o.Szamla_APEH_Feltoltese(Nyomda, r, vanFigyelmeztetes, figyelmeztetes, pdf64, e.URL)) {
            // A refusal is an answer of the portal; a request that left
            // without one may have been taken.
            // (-9999: the portal said yes, but its answer lacked a part).
            const bool elutasitva = (o.HTTPHibaKod() >= 400 && o.HTTPHibaKod() < 600)
                                    || (!o.EredmenyXMLString().isEmpty() && o.HTTPHibaKod() != -9999);
            // An empty last URL means that no request left, so the outcome is known. With a URL
            // set, code 503 counts as a refusal and gives false; an empty answer with a code
            // outside 400 to 599 gives true, and so does -9999, even with an answer present.
            e.Ismeretlen = !o.UtolsoURL().isEmpty() && !elutasitva;
            throw Exception(o.HibaSzoveg_Generalasa());
        }
        FeltoltesNaploSor(Ido() + QStringLiteral("> Válasz Base64 beolvasása."));
        // Only a PDF is a signed invoice: an empty or undecodable answer is
        // never stored, and the upload is looked for again.
        const auto pdf = QByteArray::fromBase64Encoding(pdf64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        // The result object tests false when decoding met an invalid character. The header test
        // also stops text that decodes well but is something other than a PDF.
        if (!pdf || pdf.decoded.isEmpty() || !pdf.decoded.startsWith("%PDF-")) {
            // The call itself succeeded, so the portal may have the invoice; a plain failure would
            // clear the mark and allow a second upload without a question.
            e.Ismeretlen = true;
            throw Exception(QStringLiteral("A portál válaszában a(z) %1 számla aláírt PDF-je üres vagy nem olvasható!")
                                .arg(r.Sorszam));
        }
        e.AlairtPDF = pdf.decoded;
        FeltoltesNaploSor(Ido() + QStringLiteral("> Kész."));
        if (vanFigyelmeztetes)
            frmTervixMsgDialog::TervixShowMessage(figyelmeztetes);
    } catch (const std::exception& x) {
        e.Hiba = QStringLiteral("Számla időbélyegzési/feltöltési hiba: ") + ExceptionMessage(x);
    }
    // Reached on success and after the catch alike, so a failed upload also hands over its log,
    // and the shared buffer is left empty for the next one.
    e.Naplo = FeltoltesNaplo;
    FeltoltesNaplo.clear();
    e.Ok = e.Hiba.isEmpty();
    return e;
}

// Asks until the address is valid or the user cancels. Email changes only on success; a new round
// starts from its original value, not from the rejected text. The unnamed int is there to match
// TCimzettProc.
bool ESzamlaCimzettBekerese(int, QString& Email)
{
    for (;;) {
        QString s = Email;
        if (!frmGetValue::GetStringValue(QStringLiteral("E-számla címzett"), QStringLiteral("Címzett email cím"), s))
            return false;
        if (kxhtmltools::IsValidEMail(s.trimmed())) {
            Email = s.trimmed();
            return true;
        }
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Érvénytelen email cím: \"%1\"!").arg(s));
    }
}

namespace {

// The upload of a prepared invoice; the step log goes to Naplo, the first
// failure to Hiba.
bool QW_ESzamla_Feltoltes(int Kod, const QByteArray& PDF, QString& Naplo, QString& Hiba, bool& Ismeretlen,
                          bool UjraMegerositve)
{
    TPgConnection* c = Kapcsolat();
    const int nyomda = TNyomdaProfil::Aktualis().Kod();
    try {
        Szakasz(Naplo, QStringLiteral("> Számla rekord nyitása: ") + QString::number(Kod));
        QObject tulaj;
        TDataSet *fej = nullptr, *tetelek = nullptr;
        SzamlaFejEsTetelekMegnyitasa(Kod, &tulaj, fej, tetelek);
        Szakasz(Naplo, QStringLiteral("> Számla mellékletek lekérése."));
        QStringList mellekletek;
        {
            std::unique_ptr<TDataSet> m(
                Nyit(nullptr, QStringLiteral("select file from fajlok where tipus = 'KSZ' and kod = :kod order by id"),
                     Kod));
            for (m->First(); !m->Eof(); m->Next())
                mellekletek << m->FieldByName(QStringLiteral("file"))->AsString();
        }
        Szakasz(Naplo, QStringLiteral("> Előellenőrzés."));
        ESzamlaFeltolthetoEllenorzes(fej, true);
        // The mark and the signed PDF are written by updates, which would change nothing without
        // this row.
        if (c->QueryValue(QStringLiteral("select count(*) from szamfopdf where kod = $1"), {Kod}).toInt() == 0)
            throw Exception(QStringLiteral("A számla pdf rekord (kód: %1) nem található!").arg(Kod));
        // A set mark means that an earlier upload ended without a known result. Ismeretlen lets
        // the caller tell this stop from an ordinary failure.
        if (!UjraMegerositve && Kiserletben(Kod)) {
            Ismeretlen = true;
            throw Exception(QStringLiteral("Az e-számla előző feltöltésének eredménye ismeretlen: a portál már "
                                           "átvehette. Újraküldés előtt frissítse az e-számla állapotokat, vagy "
                                           "erősítse meg az újraküldést!"));
        }
        Szakasz(Naplo, QStringLiteral("> APEH XML előállítása."));
        QBuffer xml;
        xml.open(QIODevice::WriteOnly);
        sajatszamlaxml::SajatSzamlaXMLStreambe(fej, tetelek, xml);
        const int partner = fej->FieldByName(QStringLiteral("partner"))->AsInteger();
        Naplo += CR + QStringLiteral("Partner kód: ") + QString::number(partner);
        const QString email = SzamlaEmailCim(partner, ESzamlaCimzettBekerese, true);
        Naplo += CR + QStringLiteral("Címzett email címe: ") + email;

        Szakasz(Naplo, QStringLiteral("> AddPartner hívás."));
        // The partner goes to the portal before the invoice. The result is fetched before Clear,
        // and an error returns at once: this run has not written its mark yet, and Hiba and Naplo
        // go back to ESzamlaBekuldes, which logs them.
        TAltalanos_QW_Hivas_Kezelo* k = GetPortalHivasKezelo();
        k->Init(nyomda);
        k->Partner_HozzaAdasa_Rekord_Beallitasa(PortalPartnerRekordFeltoltes(partner));
        k->Futtatas(3, false);
        QString hivasNaplo;
        k->Eredmeny_Lekeres(hivasNaplo, Hiba);
        k->Clear();
        Naplo += CR + hivasNaplo;
        if (!Hiba.isEmpty())
            return false;

        Szakasz(Naplo, QStringLiteral("> Időbélyegzés és feltöltés"));
        // Marked before the request leaves; cleared once the outcome is known.
        c->ExecSQL(QStringLiteral("update szamfopdf set feltoltes_kezdete = clock_timestamp() where kod = $1"), {Kod});
        // The mark is written outside the transaction below. If the program ends during this call,
        // it stays in the table, and the next attempt has to be confirmed.
        const TFeltoltesEredmeny e =
            ESzamlaFeltoltese(nyomda, fej, QStringLiteral("HU"), mellekletek, xml.data(), PDF, email);
        Naplo += CR + e.Naplo;
        if (!e.Ok) {
            Hiba = e.Hiba;
            Ismeretlen = e.Ismeretlen;
            // A known refusal frees the invoice for another try without a question; an unknown
            // outcome keeps the mark.
            if (!Ismeretlen)
                c->ExecSQL(QStringLiteral("update szamfopdf set feltoltes_kezdete = null where kod = $1"), {Kod});
            return false;
        }
        Naplo += CR + QStringLiteral(" - kész.");
        Szakasz(Naplo, QStringLiteral("> A számla pdf mentése az adatbázisba."));
        {
            // The signed PDF, the cleared mark and the new state belong together. If one of the
            // updates does not hit exactly one row, the throw comes before Commit and the mark
            // stays set, as the portal already has the invoice. feltoltes_ideje, set here, later
            // keeps the unsigned image from overwriting the signed one.
            TPgTransaction tr(c, TPgTransactionMode::New);
            if (c->ExecSQL(QStringLiteral("update szamfopdf set pdf = decode($1, 'base64'), eszamla_url = $2,"
                                          " feltoltes_ideje = now(), feltoltes_kezdete = null where kod = $3"),
                           {QString::fromLatin1(e.AlairtPDF.toBase64()), e.URL, Kod})
                != 1)
                throw Exception(QStringLiteral("A számla pdf rekord (kód: %1) nem található!").arg(Kod));
            Naplo += CR + QStringLiteral(" - kész.");
            Szakasz(Naplo, QStringLiteral("> Számla állapot bejegyzése."));
            if (c->ExecSQL(QStringLiteral("update szamfo set allapot = $1, eszamla_url = $2 where kod = $3"),
                           {AllapotFeltoltott, e.URL, Kod})
                != 1)
                throw Exception(QStringLiteral("Nem található számla %1 kóddal!").arg(Kod));
            tr.Commit();
        }
        Naplo += CR + QStringLiteral(" - rendben.");
    } catch (const std::exception& x) {
        Hiba = QStringLiteral("E-Számla előállítási hiba! A hibaüzenet:") + CR + ExceptionMessage(x);
        Naplo += CR + Hiba;
    }
    if (!Hiba.isEmpty())
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(TervixCommonTools::AktUserKod, QStringLiteral("QW - ESzámla hiba"),
                                                        QString::number(Kod), Naplo);
    return Hiba.isEmpty();
}

}  // namespace

// Runs the whole sending of one invoice and puts failures into the result. Uzenetek controls the
// closing message box, not the logging; UjraMegerositve means that the user accepted a resend
// despite an open attempt.
TESzamla_Bekuldesi_Eredmenyek ESzamlaBekuldes(int Kod, bool Uzenetek, bool UjraMegerositve)
{
    TESzamla_Bekuldesi_Eredmenyek r;
    QString naplo;
    try {
        TPgConnection* c = Kapcsolat();
        // Lifts a state of 0 or null to AllapotVarakozo, the state the strict check below accepts.
        // Other states are left alone, so an uploaded invoice is not reopened.
        c->ExecSQL(QStringLiteral("update szamfo set allapot = $1 where kod = $2 and coalesce(allapot, 0) = 0"),
                   {AllapotVarakozo, Kod});
        {
            // These data sets serve the check alone and close with the block. A refused invoice
            // gets no szamfopdf row and no image here; QW_ESzamla_Feltoltes opens the invoice
            // anew.
            QObject tulaj;
            TDataSet *fej = nullptr, *tetelek = nullptr;
            SzamlaFejEsTetelekMegnyitasa(Kod, &tulaj, fej, tetelek);
            ESzamlaFeltolthetoEllenorzes(fej, true);
        }
        // On a resend the row exists already and is left as it is, including the mark of an open
        // attempt.
        c->ExecSQL(QStringLiteral("insert into szamfopdf (kod) values ($1) on conflict (kod) do nothing"), {Kod});
        naplo += QStringLiteral("E-számla küldés funkció kezdete.") + CR + QStringLiteral("Kimenő számlakép előállítása.");
        Lepes(naplo, QStringLiteral("A számla betöltése: ") + QString::number(Kod));
        Lepes(naplo, QStringLiteral("PDF generálása."));
        const QByteArray pdf = szamlanyomtatas::SzamlaPDF(Kod, false, 1);
        Lepes(naplo, QStringLiteral("PDF mentés adatbázisba."));
        // The unsigned image; never over a signed one.
        c->ExecSQL(QStringLiteral("update szamfopdf set pdf = decode($1, 'base64') where kod = $2 and"
                                  " feltoltes_ideje is null"),
                   {QString::fromLatin1(pdf.toBase64()), Kod});
        naplo += CR + QStringLiteral(" - mentve.");
        QString hiba;
        r.Sikeres_Volt = QW_ESzamla_Feltoltes(Kod, pdf, naplo, hiba, r.Ismeretlen, UjraMegerositve);
        r.HibaUzenet = hiba;
    } catch (const std::exception& x) {
        r.Sikeres_Volt = false;
        r.HibaUzenet = ExceptionMessage(x);
    }
    if (r.Sikeres_Volt) {
        if (qw_urltipusok::GetQWURLTipus() == TQWURLTipus::tqwut_Testing)
            TervixNaplo::Naploz(CR + CR + naplo + CR + CR);
        if (Uzenetek)
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Sikeres feltöltés!"));
    } else {
        TervixNaplo::NaplozHiba(CR + CR + naplo + CR + CR);
        if (Uzenetek)
            frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("E-számla feltöltési hiba: ") + r.HibaUzenet);
    }
    return r;
}

// Sends a saved invoice if it is waiting. The result is dropped, so a failure shows in the log
// and, with Uzenetek, in a message.
void ESzamlaBekuldesMentesUtan(int Kod, bool Uzenetek)
{
    if (!ESzamlazasBekapcsolva())
        return;
    if (Kapcsolat()->QueryValue(QStringLiteral("select coalesce(allapot, 0) from szamfo where kod = $1"), {Kod}).toInt()
        == AllapotVarakozo)
        ESzamlaBekuldes(Kod, Uzenetek);
}

// E-invoices are left out because ESzamlaBekuldes stores their PDF. The image is passed as a
// function, so it is made when SaveSzamlaPDFtoDb calls it, not here.
void NormalSzamlaPDFTarolas(int Kod)
{
    if (Kapcsolat()->QueryValue(QStringLiteral("select eszamla from szamfo where kod = $1"), {Kod}).toBool())
        return;
    SzData::SaveSzamlaPDFtoDb(Kod, [Kod] { return szamlanyomtatas::SzamlaPDF(Kod, false, 1); });
}

// Returns true if at least one invoice failed; false means no failure, but also an empty list or a
// declined question, when nothing was sent.
bool IsmeteltFeladas(const QList<int>& Kodok, QStringList& Naplo)
{
    TPgConnection* c = Kapcsolat();
    if (Kodok.isEmpty())
        return false;
    QStringList kodok;
    for (int k : Kodok)
        kodok << QString::number(k);
    // PostgreSQL array text, so the whole list fits into one parameter: codes 12 and 15 give
    // {12,15}.
    const QString lista = QLatin1Char('{') + kodok.join(QLatin1Char(',')) + QLatin1Char('}');
    if (c->QueryValue(QStringLiteral("select count(*) from szamfo where kod = any(cast($1 as integer[])) and"
                                     " coalesce(allapot, 0) <> 10"),
                      {lista})
                .toInt()
            > 0
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A tételek között van a várakozótól eltérő állapotú. Mégis feladja?")))
        return false;
    bool voltHiba = false;
    auto hiba = [&](const QString& s) {
        voltHiba = true;
        Naplo << QStringLiteral("### HIBA TÖRTÉNT: ") + s;
    };
    for (int kod : Kodok) {
        // Fetches three columns as one text divided by tabs: number A-12, flag true and state 10
        // arrive as A-12, 1 and 10. A missing invoice gives an empty text, which splits into a
        // single part and fails the size test; so does a null eszamla, because it makes the whole
        // concatenation null.
        const QVariant sor = c->QueryValue(
            QStringLiteral("select coalesce((select coalesce(szamlaszam, '') || chr(9) || eszamla::integer || chr(9) ||"
                           " coalesce(allapot, 0) from szamfo where kod = $1), '')"),
            {kod});
        const QStringList m = sor.toString().split(QLatin1Char('\t'));
        if (m.size() < 3) {
            hiba(QStringLiteral("Nem található az adott számla!"));
            continue;
        }
        Naplo << QStringLiteral("Számlaszám: ") + m[0];
        const int allapot = m[2].toInt();
        // Passing this filter does not yet allow the sending: ESzamlaBekuldes makes its own strict
        // check, and its refusal is logged as an error of this item.
        if (m[1] != QLatin1String("1") || !(allapot == 10 || allapot == 20 || allapot == 30)) {
            hiba(QStringLiteral("Az adott számla nem e-számla!"));
            continue;
        }
        // Asked only when an open attempt exists. A no does not skip the item: it goes on
        // unconfirmed, ESzamlaBekuldes refuses it, and the reason is logged.
        const bool megerositve =
            Kiserletben(kod)
            && frmTervixMsgDialog::TervixQuestion(QStringLiteral("A(z) %1 számú e-számla előző feltöltésének eredménye "
                                                                 "ismeretlen, a portál már átvehette. Mégis újraküldi?")
                                                      .arg(m[0]));
        const TESzamla_Bekuldesi_Eredmenyek r = ESzamlaBekuldes(kod, false, megerositve);
        if (r.Sikeres_Volt)
            Naplo << QStringLiteral(" - sikeresen feltöltve.");
        else
            hiba(QStringLiteral("E-számla feladási hiba: ") + r.HibaUzenet);
    }
    if (voltHiba)
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A feladás során hiba v. hibák fordultak elő! Kérem, hogy nézze meg a naplót!"));
    return voltHiba;
}

// Asks the portal which invoices were downloaded, records that locally and confirms the items. The
// returned text is filled when the run as a whole fails; an item's own error goes to Naplo and the
// program log. Jelzo may be empty; when it returns true the run stops without an error.
QString ESzamlaAllapotokFrissitese(const TAllapotJelzo& Jelzo, QStringList& Naplo)
{
    auto allj = [&](const QString& s) { return Jelzo && Jelzo(s); };
    const int nyomda = TNyomdaProfil::Aktualis().Kod();
    auto naplo = [&](const QString& s) {
        Naplo << s;
        TervixNaplo::Naploz(s);
    };
    QString hiba;
    naplo(QStringLiteral("E-számla letöltés kezelés kezdete."));
    try {
        naplo(QStringLiteral("Lekérés indítása: \"Miket töltöttek le?\""));
        if (allj(QStringLiteral("Adatlekérés az e-számlák állapotáról.")))
            return QString();
        QList<TQWLetoltottSzamlaListaTetel> lista;
        {
            TQWAltalanosIFace_V1_Object o;
            o.Altalanos_Inicializalas([](const QString& s) { TervixNaplo::Naploz(s); });
            if (!o.Szamla_Letoltottek_Listaja(nyomda, lista))
                throw Exception(o.HibaSzoveg_Generalasa());
        }
        if (!lista.isEmpty()) {
            if (allj(QStringLiteral("Változott elemek száma: ") + QString::number(lista.size())))
                return QString();
            naplo(QStringLiteral("Összesen: ") + QString::number(lista.size()));
        }
        TPgConnection* c = Kapcsolat();
        for (int i = 0; i < lista.size(); ++i) {
            const TQWLetoltottSzamlaListaTetel& t = lista[i];
            if (allj(QStringLiteral("Számla feldolgozása: %1./%2").arg(i + 1).arg(lista.size())))
                break;
            naplo(QStringLiteral("Kód: ") + QString::number(t.Kod));
            naplo(QStringLiteral("Letöltés dátum: ")
                  + DateTimeToQDateTime(t.LetoltesDatum).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
            naplo(QStringLiteral("Felhasználó: ") + t.Felhasznalo);
            naplo(QStringLiteral("IP: ") + t.IPCim);
            try {
                naplo(QStringLiteral("Számla rekord megnyitása."));
                TPgTransaction tr(c, TPgTransactionMode::New);
                // The join needs both rows; if one is missing, max over no rows is null and the
                // result is -1, while a null state counts as 0. PostgreSQL does not allow for
                // update beside an aggregate, hence the inner select. The lock on the szamfo row
                // holds until the transaction ends, so the state cannot change between the test
                // and the update.
                const QVariant allapot = c->QueryValue(
                    QStringLiteral("select coalesce(max(a), -1) from (select coalesce(f.allapot, 0) as a from szamfo f"
                                   " join szamfopdf p on p.kod = f.kod where f.kod = $1 for update of f) t"),
                    {t.Kod});
                if (allapot.toInt() < 0) {
                    naplo(QStringLiteral("Nem található az adott számla vagy pdf rekord!"));
                    continue;
                }
                // An item already in AllapotLetoltve keeps its stored download data but is still
                // confirmed below, which settles a confirmation that failed earlier.
                if (allapot.toInt() != AllapotLetoltve) {
                    naplo(QStringLiteral("Számla PDF rekord módosítása."));
                    // The portal holds the invoice: an upload without a known outcome is settled.
                    c->ExecSQL(QStringLiteral("update szamfopdf set letoltes_ideje = $1, letolto_felh = $2,"
                                              " letolto_ip = $3, feltoltes_kezdete = null where kod = $4"),
                               {t.LetoltesDatum == 0 ? QVariant() : QVariant(DateTimeToQDateTime(t.LetoltesDatum)),
                                t.Felhasznalo, t.IPCim, t.Kod});
                    naplo(QStringLiteral(" - mentve."));
                    naplo(QStringLiteral("Számla rekord módosítása."));
                    c->ExecSQL(QStringLiteral("update szamfo set allapot = $1 where kod = $2"), {AllapotLetoltve, t.Kod});
                    naplo(QStringLiteral(" - mentve."));
                }
                tr.Commit();
                naplo(QStringLiteral("Visszaszinkron jelzés küldése."));
                // Confirmed after the commit: if this call fails, the local state is already
                // right, and a repeated item changes nothing. Confirming first could lose the
                // download if the commit then failed.
                TQWAltalanosIFace_V1_Object o;
                o.Altalanos_Inicializalas([](const QString& s) { TervixNaplo::Naploz(s); });
                if (!o.Szamla_Letoltott_Tetel_Szinkronban_Van(nyomda, t.Kod))
                    throw Exception(o.HibaSzoveg_Generalasa());
                naplo(QStringLiteral(" - sikerült."));
            } catch (const std::exception& x) {
                Naplo << QStringLiteral("Tétel kezelési hiba:") + CR + ExceptionMessage(x);
                TervixNaplo::NaplozHiba(Naplo.last());
            }
        }
    } catch (const Exception& x) {
        hiba = QStringLiteral("Hiba történt: ") + x.Message();
        Naplo << hiba;
        TervixNaplo::NaplozHiba(hiba);
        return hiba;
    }
    naplo(QStringLiteral("E-számla letöltés kezelés vége."));
    return hiba;
}

// Runs the refresh in a progress window whose Stop flag ends it. The collected lines are dropped
// here, as they are in the program log too; the caller gets the error text, empty on success or
// after a stop.
QString ESzamlaAllapotokFrissiteseAblakban()
{
    QString hiba, ablakHiba;
    bool hibaVolt = false;
    Progress_Modal::FolyamatFuttatas(
        QStringLiteral("E-számla állapotok frissítése"), true, false,
        [&hiba](QObject* Sender) {
            auto* ablak = qobject_cast<Tfrm_Progress_Modal*>(Sender);
            QStringList naplo;
            hiba = ESzamlaAllapotokFrissitese(
                [ablak](const QString& s) {
                    if (!ablak)
                        return false;
                    ablak->Statusz(s, true);
                    return ablak->Stop;
                },
                naplo);
        },
        hibaVolt, ablakHiba, true);
    // An error reported by the window's run takes precedence, since hiba may not have been set
    // then.
    return hibaVolt ? ablakHiba : hiba;
}

}  // namespace qw_eszamla
