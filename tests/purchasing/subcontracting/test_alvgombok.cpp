// The subcontracting windows' buttons that reach into the job bag and into
// the other layers, on the test server: the letter editor's operation
// lists, instructions, texts, die files and title; what "Létrehoz" does per
// installation; the task list's mail, message and received-quote buttons,
// its tabs, colours and cell styles; and the task list as the page of a
// real job-bag editor.

#include "purchasing/subcontracting/alvfo.h"
#include "purchasing/subcontracting/alvmegr.h"
#include "purchasing/subcontracting/alvmuvelet.h"
#include "purchasing/subcontracting/ujalvrend.h"

#include "communication/followup/feljegyzesek.h"
#include "costing/editor/kalklap.h"
#include "communication/kommunikacioinit.h"
#include "communication/mail/tervixemail.h"
#include "communication/messages/ujuzenet.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "jobbag/jobbaginit.h"
#include "jobbag/taska.h"
#include "partners/partner.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/report/quickrep.h"
#include "platform/gui/styles.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/rfq/kerolist.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"
#include "ui/cxtervixdbcombobox.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"
#include "ui/kxdevextools.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>
#include "platform/core/utf8.h"

namespace test_alvgombok {

namespace {

// Gives each test the same three orders: 30 and 31 belong to job 900 (T-2026/15), 32 belongs to
// job 901 (T-2026/16). Partner 5 has &, < and > in its name so that missing HTML escaping shows
// up. The expected texts of the tests are built from these rows, so a change of the seed has to be
// followed there.
class AlvGombok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The orders get fixed keys and the sequence is then set to 100, so the next order a test
        // creates is 101; the received-quote test looks it up by that number. The felhasznalo
        // table is not emptied here, which is why its row is inserted with "on conflict do
        // nothing".
        Db().Exec(L("truncate alvrend, alvmegr, alval, alvar, alvparamtag, autolog, szallit, uzenet, munka, tag,"
                    " tagktg, munkaktg, tagstanc, fileok, fajlok, stanca, termel, program, gridszinezes, feljegyzesek,"
                    " kero, kerofo, ajanlatok restart identity cascade;"
                    " delete from taska; delete from partner; delete from nev;"
                    "insert into partner (code, company, zip, city, street) values"
                    " (5, 'Kötő & Társa <Bt>', '1111', 'Budapest', 'Fő utca 1.'), (6, 'Stanc Kft.', '6720', 'Szeged', '');"
                    "insert into nev (kod, partner, nev, email) values (51, 5, 'Kiss Anna', 'anna@koto.hu'),"
                    " (61, 6, 'Nagy Béla', 'bela@stanc.hu');"
                    "insert into taska (szam, taskaszam, cim, partner, ceg, allapot, userkod, nyommemo, kotmemo) values"
                    " (900, 'T-2026/15', 'Katalógus', 5, 0, 10, 42, 'Pantone <485> & lakk', 'Cérnafűzve'),"
                    " (901, 'T-2026/16', 'Naptár', 6, 0, 10, 42, '', '');"
                    "insert into alvrend (kod, taska, partner, nev, megnevezes, igenyelt, igenyeltme, atadott,"
                    " atadottme, ar, allapot, megjegyzes, alvrend_token) values"
                    " (30, 'T-2026/15', 5, 51, 'Cérnafűzés', 500, 'db', 520, 'ív', 120, 10, '', 'tok-30'),"
                    " (31, 'T-2026/15', 6, 61, 'Stancolás', 0, 'db', 100, 'ív', 30, 0, '', ''),"
                    " (32, 'T-2026/16', 6, 61, 'Fóliázás', 100, 'db', 100, 'ív', 30, 0, '', '');"
                    "insert into munka (kod, taska, cim, pld) values (700, 900, 'Katalógus', 1000);"
                    "insert into tag (kod, munka) values (701, 700);"
                    "insert into tagktg (kod, nev, ar, mennyiseg, me, muvelet) values"
                    " (701, 'Fóliázás fényes', 12.5, 520, 'ív', 8), (701, 'Nyomás', 3, 520, 'ív', 1);"
                    "insert into munkaktg (kod, nev, ar, mennyiseg, me, muvelet) values"
                    " (700, 'Kötés', 40, 500, 'db', 8);"
                    "insert into stanca (kod, nev) values (77, 'Doboz kés'), (78, 'Más kés');"
                    "insert into tagstanc (tag, szerszam) values (701, 77);"
                    "insert into fajlok (kod, tipus, nev, file) values (77, 'STN', 'kés', 'kes.dxf'),"
                    " (78, 'STN', 'más', 'mas.dxf'), (77, 'AJ', 'ajánlat', 'ajanlat.pdf');"
                    "insert into fileok (taska, file) values (900, 'rajz.pdf'), (901, 'naptar.pdf');"
                    "insert into felhasznalo (kod, userkod, nev) values (42, 'teszt42', 'Teszt Elek')"
                    " on conflict do nothing;"
                    "select setval('alvrend_kod_seq', 100);"));
        // These two texts become the head and the end of a new letter. The test of the start and
        // end text compares against them literally after a cancelled change.
        GyekDataModule::AdmParam.alvstart = L("Kérjük az alábbi munka elvégzését.");
        GyekDataModule::AdmParam.alvend = L("Köszönjük.");
        KommunikacioInit::Initialization();
        // The windows reach the GUI data module through the global pointer, so it has to exist
        // before a test opens a form. FGui owns the object, GuiAdatmodul only points to it.
        FGui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = FGui.get();
    }
    void TearDown() override
    {
        // The global pointer is cleared before the object is destroyed, so nothing can reach a
        // half-destroyed module through it.
        GuiAdatmodul = nullptr;
        FGui.reset();
    }
    // Returns the value of a query as text. Numeric columns come with their scale, so a quantity
    // of 500 is compared as "500.00".
    static QString E(const QString& Sql) { return Db().QueryValue(Sql); }
    // A new letter of order 30 in the editor; Lepes runs on it, then it is
    // cancelled.
    static void Szerkesztoben(const std::function<void(TAlvMegrForm*)>& Lepes)
    {
        // The script has to be in place before the letter is opened, because the call below
        // returns only after the scripted form has been answered. That also makes the reference
        // capture of Lepes valid: the callback runs while this function is still on the stack.
        TDialogScript s;
        s.ExpectForm(L("TAlvMegrForm"), [&Lepes](TForm* w) {
            Lepes(static_cast<TAlvMegrForm*>(w));
            return mrCancel;
        });
        // A cancelled editor returns 0; the test of "Létrehoz" gets 2 for a letter that was
        // created. The arguments are the order, its partner, the contact person and the job.
        EXPECT_EQ(AlvMegr::UjAlvMegrendeles(30, 5, 51, 900), 0);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // Installation 100 is the default of all tests here. A test that needs another one declares
    // its own scope, which then holds for the rest of that block.
    tvxtest::TInstallationScope FNyomda{100};
    // The same 42 stands in userkod of both seeded jobs, and the message test expects it as the
    // recipient.
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;

private:
    std::unique_ptr<TGuiAdatmodul> FGui;
};

// Shortens the field comparisons below; the name is given in plain characters and the value comes
// back as text.
QString Mezo(TDataSet* d, const char* n) { return d->FieldByName(L(n))->AsString(); }

// ------------------------------------------------------------ letter editor

TEST_F(AlvGombok, TheOperationFieldOffersTheJobsCostLinesAndItsSortedNames)
{
    Szerkesztoben([](TAlvMegrForm* m) {
        EXPECT_TRUE(m->Muvelet->btnKoltseg->isEnabled());
        // Two of the three seeded cost lines have muvelet 8, "Kötés" on the job and "Fóliázás
        // fényes" on its part, and these are offered. "Nyomás" has muvelet 1 and is left out.
        EXPECT_EQ(m->Muvelet->KoltsegNevek(), (QStringList{L("Kötés"), L("Fóliázás fényes")}))
            << "outside work only, the job's own line first";
        EXPECT_EQ(m->edMuvelet->Items(), (QStringList{QString(), L("fóliázás"), L("stancolás")}));
        // The index counts from 0 in the list checked above, so 1 picks "Fóliázás fényes" with 520
        // ív at 12.5. One choice fills eight fields: the quantity goes into both the handed-over
        // and the job quantity, the unit into three unit fields, and the price unit is built from
        // it as "Ft/ív".
        m->Muvelet->KoltsegValasztas(1);
        TDataSet* d = m->Level->Alvmeg;
        EXPECT_EQ((QStringList{Mezo(d, "muvelet"), Mezo(d, "atadottpld"), Mezo(d, "munkapld"),
                               Mezo(d, "atadottegyseg"), Mezo(d, "rendeltegyseg"), Mezo(d, "pluszegyseg"),
                               Mezo(d, "ft"), QString::number(d->FieldByName(L("ar"))->AsFloat())}),
                  (QStringList{L("Fóliázás fényes"), L("520"), L("520"), L("ív"), L("ív"), L("ív"), L("Ft/ív"),
                               L("12.5")}));
    });
    // A job without outside work leaves the button off.
    Db().Exec("delete from munkaktg; update tagktg set muvelet = 1");
    // The update before this leaves no cost line with muvelet 8: the job's own line is deleted and
    // both lines of the part are set to 1. A fresh editor is opened because the one above has
    // already read its list.
    Szerkesztoben([](TAlvMegrForm* m) { EXPECT_FALSE(m->Muvelet->btnKoltseg->isEnabled()); });
}

TEST_F(AlvGombok, TheTaskDialogsCostLineGivesNameQuantitiesAndPrice)
{
    TDialogScript s;
    s.ExpectForm(L("TUjAlvrendForm"), [](TForm* w) {
        auto* d = static_cast<TUjAlvrendForm*>(w);
        EXPECT_EQ(d->Muvelet->KoltsegNevek(), (QStringList{L("Kötés"), L("Fóliázás fényes")}));
        // Index 0 is "Kötés" with 500 db at 40. Before this, order 31 holds "Stancolás", 100
        // handed over, 0 ordered and a price of 30, so each of the four values checked below has
        // to change.
        d->Muvelet->KoltsegValasztas(0);
        return mrOk;
    });
    // Accepting the dialog saves the order and returns 1. The dialog is opened on the existing
    // order 31, so the result is read back from that same row.
    EXPECT_EQ(UjAlvrend::AlvrendSzerkesztes(31, 900, -1), 1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E("select concat_ws('/', megnevezes, atadott, igenyelt, ar) from alvrend where kod = 31"),
              L("Kötés/500.00/500.00/40.00"));
}

TEST_F(AlvGombok, InstructionsTextsAndFilesOfTheJobBagGoIntoTheLetter)
{
    Szerkesztoben([](TAlvMegrForm* m) {
        TDataSet* d = m->Level->Alvmeg;
        QStringList fajlok;
        for (int i = 0; i < m->clbFajlok->Count(); ++i)
            fajlok << m->clbFajlok->ItemText(i);
        // kes.dxf comes through tagstanc, which ties die 77 to part 701 of job 900, and rajz.pdf
        // from the job's own files. Left out are mas.dxf of the unused die 78, naptar.pdf of job
        // 901, and ajanlat.pdf, which has the same key 77 but the type AJ instead of STN.
        EXPECT_EQ(fajlok, (QStringList{L("kes.dxf"), L("rajz.pdf")})) << "the job bag's files and its dies' drawings";

        // The button appends to the note, so its length before the click is kept and only the part
        // added after it is compared.
        const QString elotte = Mezo(d, "megjegyzes");
        m->btnUtasitasok->click();
        // The job's texts are plain and the note is HTML, so "<485> &" has to arrive as numeric
        // entities; unescaped, <485> would be read as a tag. The carriage returns are part of the
        // stored text and are compared too.
        EXPECT_EQ(Mezo(d, "megjegyzes").mid(elotte.size()),
                  L("\r<BR><P>\r<BR>Nyomás: Pantone &#060;485&#062; &#038; lakk<BR><BR>\r") +
                      TervixCommonTools::KoteszetFelirat + L(": Cérnafűzve<BR>\r</P>\r"));

        // "Kezdő/vége szöveg": cancelled, both texts are back as they were.
        for (const TModalResult v : {mrCancel, mrOk}) {
            SCOPED_TRACE(int(v));
            TDialogScript s;
            s.ExpectForm(L("TLevel2HTMLForm"), [v, d](TForm*) {
                // The script changes both fields in either round and differs only in its answer.
                // After mrCancel the old texts can therefore only come from the button's own
                // restoring of them.
                d->FieldByName(L("fej"))->SetAsString(L("Új fej"));
                d->FieldByName(L("vege"))->SetAsString(L("Új vége"));
                return v;
            });
            m->btnKezdoVege->click();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
            EXPECT_EQ(Mezo(d, "fej") + u'|' + Mezo(d, "vege"),
                      v == mrOk ? L("Új fej|Új vége") : L("Kérjük az alábbi munka elvégzését.|Köszönjük."));
        }
    });
    // Not for installation 325.
    tvxtest::TInstallationScope n{325};
    Szerkesztoben([](TAlvMegrForm* m) {
        const QString elotte = Mezo(m->Level->Alvmeg, "megjegyzes");
        m->btnUtasitasok->click();
        // In this installation the click leaves the note exactly as it was, although the job has
        // printing and binding texts to add.
        EXPECT_EQ(Mezo(m->Level->Alvmeg, "megjegyzes"), elotte);
    });
}

// "Kalklap" prints the costing sheet of the letter's job bag's work.
TEST_F(AlvGombok, TheCostingSheetButtonPrintsTheJobBagsWork)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("kalklap.pdf"));
    // The button prints through this same shared form, so the output file has to be set on it
    // before the letter is opened.
    RKalkLap::GetKalkLapForm()->Report->PrinterSettings.OutputFileName = pdf;
    Szerkesztoben([](TAlvMegrForm* m) { m->btnKalklap->click(); });
    // The sheet form carries the file name set above, so it is released here and does not take the
    // setting into a later test.
    RKalkLap::KalkLapFelszabaditas();
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess p;
    // Needs pdftotext on the search path. If it is not found, the process does not start, the text
    // stays empty and the check at the end fails. The last argument "-" sends the text to standard
    // output.
    p.start(QStandardPaths::findExecutable(L("pdftotext")), {L("-layout"), pdf, L("-")});
    p.waitForFinished(60000);
    // Runs of blanks and line breaks are reduced to single spaces, so the check does not depend on
    // where the sheet places its columns.
    const QString t = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(t.startsWith(L("Kalkulációs lap")) && t.contains(L("Katalógus")))
        << t.toStdString();
}

TEST_F(AlvGombok, TheLetterTitleAndFscNoteByInstallation)
{
    // One row for each rule of the title. Installation 100 ignores both numbers of the job. In 237
    // a job with rendszam loses the "Tsz.:" prefix and shows that number before the title, and a
    // cikkszam is added as "KM:" at the end. The FSC note follows the job's flag in both
    // installations.
    struct TEset {
        int Nyomda;
        const char *Rendszam, *Cikkszam;
        bool Fsc;
        const char *Cim, *Megjegyzes;
    } esetek[] = {
        {100, "PO-7", "CK-1", true, "Tsz.: T-2026/15. Katalógus", "FSC MUNKA!"},
        {237, "PO-7", "CK-1", false, "T-2026/15. PO-7 Katalógus KM: CK-1", ""},
        {237, "", "CK-1", false, "Tsz.: T-2026/15. Katalógus KM: CK-1", ""},
        {237, "", "", true, "Tsz.: T-2026/15. Katalógus", "FSC MUNKA!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.Nyomda) + e.Rendszam + e.Cikkszam);
        tvxtest::TInstallationScope n{e.Nyomda};
        Db().Exec(QStringLiteral("update taska set rendszam = '%1', cikkszam = '%2', fsc = %3 where szam = 900")
                      .arg(L(e.Rendszam), L(e.Cikkszam), e.Fsc ? L("true") : L("false")));
        // The letter is built without its window here, so no dialog has to be scripted. The job
        // row must be updated first, because UjLevel reads title, numbers and flag from it.
        TAlvMegrLevel l;
        l.UjLevel(30, 5, 51, 900);
        EXPECT_EQ(Mezo(l.Alvmeg, "cim"), L(e.Cim));
        EXPECT_EQ(Mezo(l.Alvmeg, "megjegyzes"), L(e.Megjegyzes));
    }
}

TEST_F(AlvGombok, CreateShowsTheLetterIn237AndPrintsItIn1And111WithoutTheComposer)
{
    for (const int nyomda : {237, 1, 111}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope n{nyomda};
        QString mutatott;
        TDialogScript s;
        // The click sets the form's modal result, and the script hands that value back, so the
        // window closes with the answer of the button itself.
        s.ExpectForm(L("TAlvMegrForm"), [](TForm* f) {
            static_cast<TAlvMegrForm*>(f)->btnLetrehoz->click();
            return f->ModalResult();
        });
        // The composer is scripted for 237 alone. It is answered with cancel, yet the call still
        // returns 2: the letter has been saved by then.
        if (nyomda == 237)
            s.ExpectForm(L("THTMLEditorForm"), [&mutatott](TForm* f) {
                mutatott = static_cast<THTMLEditorForm*>(f)->FHTMLText;
                return mrCancel;
            });
        EXPECT_EQ(AlvMegr::UjAlvMegrendeles(30, 5, 51, 900), 2);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        QStringList ablakok;
        // Seen lists the windows that really came up, so a composer opening in 1 or 111 would make
        // this list differ.
        for (const TDialogRequest& r : s.Seen())
            ablakok << r.Text;
        const QStringList vart = nyomda == 237 ? QStringList{L("TAlvMegrForm"), L("THTMLEditorForm")}
                                               : QStringList{L("TAlvMegrForm")};
        EXPECT_EQ(ablakok, vart);
        if (nyomda == 237) {
            EXPECT_TRUE(mutatott.contains(L("Kötő &amp; Társa &lt;Bt&gt;")) && mutatott.contains(L("Tsz.: T-2026/15. Katalógus")))
                << mutatott.toStdString();
        }
    }
    // Three letters of the same order were saved, one per installation, and the highest version is
    // still 1: a new letter starts at 1, only a copy can carry a higher number.
    EXPECT_EQ(E("select count(*) || '/' || max(verzio) from alvmegr"), "3/1");
}

// ------------------------------------------------------------ task list

TEST_F(AlvGombok, MailAndMessageOfAnOrderReachTheComposerAndTheMessageWindow)
{
    {
        // Saves a letter for order 30 first, because the letter mail button sends a saved letter.
        // Its subject reappears at the end of the mail subject below.
        TAlvMegrLevel l;
        l.UjLevel(30, 5, 51, 900);
        l.Alvmeg->Edit();
        l.Alvmeg->FieldByName(L("targy"))->SetAsString(L("határidő változás"));
        l.Alvmeg->FieldByName(L("mellekletek"))->SetAsString(L("rajz.pdf\rkes.dxf"));
        l.Alvmeg->Post();
        l.Mentes();
    }
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(900);
    // The buttons act on the current row of the list, so the cursor has to stand on order 30
    // before the clicks.
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    QStringList levelEmail;
    {
        TDialogScript s;
        s.ExpectForm(L("TTervixEmailForm"), [&levelEmail](TForm* w) {
            auto* e = static_cast<TTervixEmailForm*>(w);
            // The values are copied inside the callback, while the window still exists. The last
            // one is reduced to "escaped" if the partner's name is encoded; otherwise the whole
            // HTML is kept, so that a failure shows it.
            levelEmail = {e->FTipus, QString::number(e->FKod), QString::number(e->FPartnerKod), e->teTargy->text(),
                          e->FHTML.contains(L("Kötő &amp; Társa &lt;Bt&gt;")) ? L("escaped") : e->FHTML};
            return mrCancel;
        });
        f->btnLevelEmail->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The blank after the opening bracket belongs to the expected subject; the plain order mail
    // further down has none there.
    EXPECT_EQ(levelEmail, (QStringList{L("ALV"), L("30"), L("5"),
                                       L("30. megrendelés ( T:T-2026/15. Katalógus) határidő változás"), L("escaped")}));
    QStringList level, uzenet;
    TDialogScript s;
    s.ExpectForm(L("TTervixEmailForm"), [&level](TForm* w) {
        auto* e = static_cast<TTervixEmailForm*>(w);
        level = {e->FHTML, e->FTipus, QString::number(e->FKod), QString::number(e->FPartnerKod), e->teTargy->text()};
        return mrCancel;
    });
    s.ExpectForm(L("TUjUzenetForm"), [&uzenet](TForm* w) {
        auto* u = static_cast<TUjUzenetForm*>(w);
        QStringList cimzettek;
        for (const TUjUzenetCimzett& c : u->Cimzett)
            cimzettek << QString::number(c.User);
        uzenet = {u->memo->toPlainText(), u->Uzenet.tipus, u->Uzenet.taskaszam, cimzettek.join(u',')};
        return mrCancel;
    });
    // The two clicks follow the order in which their windows were scripted above. This mail has an
    // empty paragraph as its body and no letter subject, even though a letter exists.
    f->btnEmail->click();
    f->btnUjUzenet->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(level, (QStringList{L("<P></P>"), L("ALV"), L("30"), L("5"), L("30. megrendelés (T:T-2026/15. Katalógus)")}));
    // Stops the test if the message window never filled the list, since the lines below index into
    // it.
    ASSERT_EQ(uzenet.size(), 4);
    // A message is plain text, so the partner's name is expected with its raw characters, unlike
    // in the letter mail.
    EXPECT_TRUE(uzenet[0].endsWith(L("30. alvállalkozói feladat: Kötő & Társa <Bt> - Cérnafűzés"))) << uzenet[0].toStdString();
    EXPECT_TRUE(uzenet[0].startsWith(L("T-2026/15"))) << uzenet[0].toStdString();
    EXPECT_EQ(uzenet.mid(1), (QStringList{L("TSK"), L("T-2026/15"), L("42")}));
}

TEST_F(AlvGombok, ATaskFromAReceivedQuoteNeedsTheJobBagsQuote)
{
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, true));
    f->SetTaskahoz(900);
    {
        TDialogScript s;
        // Job 900 has no quote number yet, so the button shows this message and opens no further
        // window. The update after this block sets the number.
        s.Expect(L("A táskához nincs ajánlat szám rögzítve."), L("OK"));
        f->btnKapottAjanlatbol->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    Db().Exec(L("update taska set ajanlat = 1 where szam = 900;"
                "insert into kero (kod, ajanlat, cim) values (71, 1, 'Katalógus kötése');"
                "insert into ajanlatok (kod, ajanlat, partner, ar, szam) values (81, 1, 6, 95, 'A-11'),"
                " (82, 1, 6, 97, 'A-12');"
                "insert into kerofo (kod, level, munkaszam, munkapld) values (91, 71, 81, 750), (92, 71, 82, 800);"));
    TDialogScript s;
    s.ExpectForm(L("TKerolistForm"), [](TForm* w) {
        auto* k = static_cast<TKerolistForm*>(w);
        // The second quote is chosen on purpose: its price 97, quantity 800 and number A-12 all
        // differ from those of 81, so a result taken from the first row would be noticed.
        EXPECT_TRUE(k->Ajanlatok->Locate(L("kod"), 82, {}));
        k->BitBtn4Click();
        return k->ModalResult();
    });
    s.ExpectForm(L("TPartnerForm"), [](TForm* w) {
        static_cast<TPartnerForm*>(w)->NevKod = 61;
        return mrOk;
    });
    // The order dialog is accepted unchanged, so the saved row shows what was filled in from the
    // quote.
    s.ExpectForm(L("TUjAlvrendForm"), L("OK"));
    f->btnKapottAjanlatbol->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Quote 82 gives partner 6 and the price 97, its row 92 in kerofo gives 800, and the name is
    // the request's title with the quote number added.
    EXPECT_EQ(E("select concat_ws('/', megnevezes, partner, igenyelt, ar, ajanlatok_kod) from alvrend where kod = 101"),
              L("Katalógus kötése (A-12 alapján)/6/800.00/97.00/82"));
    EXPECT_EQ(f->Alvrend->FieldByName(L("kod"))->AsInteger(), 101) << "the list goes to the new task";
}

TEST_F(AlvGombok, TheGeneralListsTabsColoursAndLateOrEmptyCells)
{
    // Order 30 gets an open dispatch two days ago and order 32 one two days ahead; the row with
    // rendkod 0 belongs to the job but to no order. The colour row for key 30 names another grid
    // and must not reach this list.
    Db().Exec(L("insert into program (kod, nev) values (1, 'SM74'), (2, 'GTO');"
                "insert into termel (taska, gep, idopont, ok, hossza_perc, hints, szin, fordulat) values"
                " (900, 1, '2026-12-10 08:00', false, 90, 'első', 255, 2),"
                " (900, 2, '2026-12-09 08:00', true, 60, 'kész', 255, 1),"
                " (901, 1, '2026-12-11 08:00', false, 30, 'más táska', 255, 1);"
                "insert into szallit (taskaszam, rendkod, datum, ok, pld) values"
                " (900, 30, now() - interval '2 days', false, 10), (900, 0, now() + interval '2 days', false, 20),"
                " (901, 32, now() + interval '2 days', false, 30);"
                "insert into gridszinezes (gridnev, kulcs, szin) values"
                " ('Application.Alvfoform.AlvRendGrid', '31', 255), ('Más.Grid', '30', 16711680);"
                "insert into feljegyzesek (tipus, kod, userkod, targy, memo) values ('ALV', 30, 42, 'Hívás', 'Ma.');"));
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFo::AlvFoFormLetrehozas(nullptr, false));
    f->cbAllapot->setCurrentIndex(0);
    f->SetSQL();
    ASSERT_EQ(f->Alvrend->RecordCount(), 3);
    QStringList szinek;
    for (f->Alvrend->First(); !f->Alvrend->Eof(); f->Alvrend->Next())
        szinek << Mezo(f->Alvrend, "kod") + u':' + Mezo(f->Alvrend, "gridszinezes_szin");
    EXPECT_EQ(szinek, (QStringList{L("30:"), L("31:255"), L("32:")})) << "the colours of this grid only";

    // A late next dispatch and an order of nothing stand out; the row colour
    // is under every cell.
    const auto stilus = [&f](int Sor, const char* Mezo) {
        // Calls the grid's style event directly, as it would be called for a cell. The pointer
        // starts as null, so null afterwards means that the cell keeps its normal look.
        TcxCustomGridRecord r = f->tvAlvrend->ViewData()->Rows(Sor);
        TcxStyle* s = nullptr;
        f->tvAlvrend->OnGetContentStyle(f->tvAlvrend, r, f->tvAlvrend->GetColumnByFieldName(L(Mezo)), s);
        return s;
    };
    // Row 0 is order 30 with the overdue dispatch, row 1 is order 31 with an ordered quantity of
    // 0, row 2 is order 32 whose dispatch is still ahead. Each mark is checked on one row that has
    // it and one that has not.
    EXPECT_NE(stilus(0, "kovszallitas"), nullptr);
    EXPECT_EQ(stilus(2, "kovszallitas"), nullptr);
    EXPECT_EQ(stilus(0, "igenyelt"), nullptr);
    EXPECT_NE(stilus(1, "igenyelt"), nullptr);
    ASSERT_NE(stilus(1, "megnevezes"), nullptr);
    // The style is compared by address, so this also relies on StyleByColor giving the same object
    // for the same colour.
    EXPECT_EQ(stilus(1, "megnevezes"), kxdevextools::StyleByColor(TColor(255)));

    // The detail tabs show the current order's data, and the loop above left the cursor at the end
    // of the list.
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    f->pcAlTablak->setCurrentWidget(f->tsProgram);
    QStringList program;
    for (f->ProgSQL->First(); !f->ProgSQL->Eof(); f->ProgSQL->Next())
        program << Mezo(f->ProgSQL, "gepnev") + u'|' + Mezo(f->ProgSQL, "szin") + u'|' + Mezo(f->ProgSQL, "allapot");
    // The finished GTO run gets a star and another colour than its stored 255, while the open SM74
    // run keeps its own. The row of job 901 is missing because order 30 belongs to job 900.
    EXPECT_EQ(program, (QStringList{L("*GTO|10921638|Kész"), L("SM74|255|Aktív")}));
    f->pcAlTablak->setCurrentWidget(f->tsFeljegyzesek);
    EXPECT_EQ(f->FFeljegyzesekForm->Feljegyzesek->RecordCount(), 1);
    EXPECT_EQ(Mezo(f->FFeljegyzesekForm->Feljegyzesek, "targy"), L("Hívás"));
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 31, {}));
    f->pcAlTablak->setCurrentWidget(f->tsUzenetek);
    EXPECT_FALSE(f->tsUzenetek->isEnabled()) << "no thread without a token";
    ASSERT_TRUE(f->Alvrend->Locate(L("kod"), 30, {}));
    EXPECT_TRUE(f->tsUzenetek->isEnabled());
}

// ------------------------------------------------------------ in the job-bag editor

class AlvLap : public AlvGombok {
public:
    // Runs once for the suite. The lock object needs its default parameters first, then the
    // connection opened with them, and last the user, who has to be the same 951 that is inserted
    // here.
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (951, 'alvteszt', 'Teszt Elek')"
                    " on conflict do nothing"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(951, QStringLiteral("alvteszt"));
    }
    static void TearDownTestSuite()
    {
        // The editor goes first, while the lock connection it works with is still open; then that
        // connection is closed, and the base suite ends last.
        Taska::TaskaSzerkesztoFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        // The base data comes first, because the editor pages are registered and opened on top of
        // those jobs. The user rights set below are global and are cleared again in TearDown.
        AlvGombok::SetUp();
        Db().Exec("truncate tvxdb_zarolasok, naplo");
        TervixJogok::FelhasznaloJogai() = {6, 85, 1858};
        GetGyekData();
        JobbagInit::Initialization();
        PurchasingInit::Initialization();
    }
    void TearDown() override
    {
        // The editor lives until the end of the suite, so each test has to leave it empty. A
        // pending edit is cancelled before the dataset is closed, then the job's lock is released
        // and the window hidden. The pointer is null if no editor was created.
        if (TTaskaForm* f = Taska::TaskaForm()) {
            if (f->Taska->Active() && f->Taska->State() != dsBrowse)
                f->Taska->Cancel();
            f->TablakBezarasa();
            f->Taska->Close();
            f->ZarFeloldas();
            f->hide();
        }
        TervixJogok::FelhasznaloJogai().clear();
        AlvGombok::TearDown();
    }
    // A derived member is constructed after those of the base class, so user 951 takes over from
    // user 42, and it is destroyed before the other one.
    tvxtest::TUserScope FLapUser{951, L("Teszt Elek")};
};

TEST_F(AlvLap, ThePageShowsTheLoadedJobBagsOrdersAndFollowsTheNextOne)
{
    Taska::TaskaSzerkesztoLetrehozas();
    TTaskaForm* t = Taska::TaskaForm();
    QStringList rendelesek;
    // Both jobs are loaded into the same editor one after the other. The second round shows
    // whether the page lets go of the first job's orders.
    for (const char* szam : {"T-2026/15", "T-2026/16"}) {
        ASSERT_TRUE(t->GetTaska(L(szam)));
        ASSERT_TRUE(t->ValasztNode(L("alvrend")));
        auto* lap = t->findChild<TAlvFoForm*>();
        ASSERT_NE(lap, nullptr);
        EXPECT_EQ(t->findChildren<TAlvFoForm*>().size(), 1) << "one list, bound again";
        EXPECT_TRUE(lap->pnlUjRendeles->isVisibleTo(lap));
        QStringList kodok;
        for (lap->Alvrend->First(); !lap->Alvrend->Eof(); lap->Alvrend->Next())
            kodok << Mezo(lap->Alvrend, "kod");
        rendelesek << kodok.join(u',');
        // The page has to have received the editor's save-and-check callback; an empty one would
        // fail here.
        ASSERT_TRUE(lap->FTaskaMentesEsEllenorzes);
    }
    EXPECT_EQ(rendelesek, (QStringList{L("30,31"), L("32")}));
}

}  // namespace

}  // namespace test_alvgombok
